/*
 * Checks the generated circle points questions by their geometry, without drawing them. A seeded
 * runner makes a question from a parameter map, and its tree is then read back into two panels and
 * the lettered options. The circles are compared by index, because their order in each panel tells
 * the role they play. Runs that share a seed but differ in one parameter show what that parameter
 * may change. The last cases cover scoring and the parameter sets that must be refused with a
 * warning and no question.
 */
#include "tests/reasoning/circle_points/test.h"

#include <cmath>

#include <QRegularExpression>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/textual_answer.h"
#include "core/questions/question.h"
#include "core/statements/circle_shapes_statement.h"
#include "core/statements/shapes/circle.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Core::Statements::CircleShapesStatement;
using Core::Statements::Shapes::Circle;
using Tests::Reasoning::CirclePoints::Test;
using TestSupport::KindRunner;
using TestSupport::QuestionTree;

namespace {

// The default rotation "0;0" leaves the search panel unturned, so coordinates in both panels can
// be compared directly.
QVariantMap parameters(qint64 references, qint64 spuriousPoints, qint64 shared, qint64 spuriousDiscs,
    const QString &rotation = u"0;0"_s, bool closeColors = false)
{
    return { { u"reference_point_count"_s, references }, { u"spurious_point_count"_s, spuriousPoints },
        { u"reference_circle_count"_s, shared }, { u"spurious_circle_count"_s, spuriousDiscs },
        { u"close_colors"_s, closeColors }, { u"rotation_range"_s, rotation } };
}

// The pointers are borrowed from the question's tree and must not be used once the question is
// gone.
struct Panels
{
    CircleShapesStatement *reference = nullptr;
    CircleShapesStatement *search = nullptr;
    QStringList letters;
    QString verified;
};

// Relies on tree order: the first circle statement is the reference panel and the second the
// search panel. A missing one is left null.
Panels panels(Core::Questions::Question *question)
{
    const auto found = QuestionTree::collect<CircleShapesStatement>(question);
    Panels seen { found.value(0), found.value(1), {}, {} };
    for (const auto *option : QuestionTree::collect<Core::Answers::CheckableAnswer>(question)) {
        const QString letter = qobject_cast<const Core::Answers::TextualAnswer *>(option->childAnswer())->text();
        seen.letters.append(letter);
        if (option->childAnswer()->verified())
            seen.verified = letter;
    }
    return seen;
}

double distance(const Circle &a, const Circle &b)
{
    return std::hypot(a.centreX - b.centreX, a.centreY - b.centreY);
}

// Discs can have radii from 12 up to 24, which includes 20, so the border width is tested as well.
bool isPoint(const Circle &circle)
{
    return circle.radius == 20 && circle.borderWidth == 3;
}

// The value is in ARGB order, so the leading ff is full opacity.
const QColor red = QColor::fromRgba(0xffdd1a20);

} // namespace

class CirclePointsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Unturned: the lettered points in one cluster, the answer's twin where it stands, every other
    // point clear of the reference points, the discs of both panels clear of everything at their
    // placing, in the order the rules place them.
    void placesThePanelsByTheRules()
    {
        Test kind;
        for (quint64 seed = 1; seed <= 40; ++seed) {
            KindRunner runner(kind, seed, parameters(5, 3, 8, 4), 1);
            const Panels seen = panels(runner.next());
            const auto &reference = seen.reference->circles();
            const auto &search = seen.search->circles();
            QCOMPARE(seen.reference->width, 350.0);
            QCOMPARE(seen.search->height, 350.0);
            QCOMPARE(reference.size(), std::size_t(5 + 8));
            // The search panel holds, in this order, the answer's twin at 0, the spurious points
            // at 1 to 3, the shared discs at 4 to 11 and the spurious discs at 12 to 15. The index
            // tests below depend on it.
            QCOMPARE(search.size(), std::size_t(3 + 1 + 8 + 4));
            QCOMPARE(seen.letters, (QStringList { u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s }));
            int answers = 0;
            for (std::size_t i = 0; i < 5; ++i) {
                const Circle &point = *reference[i];
                QVERIFY(isPoint(point));
                QCOMPARE(point.text, QString(QChar(u'A' + int(i))));
                // With a radius of 20, a centre at 26 leaves 6 units to the edge, and 324 is the
                // same distance from the far side of 350.
                QVERIFY(point.centreX >= 26 && point.centreX < 324 && point.centreY >= 26 && point.centreY < 324);
                // Larger than any distance inside the panel, whose diagonal is about 495, so the
                // first comparison replaces it.
                double nearest = 1000;
                for (std::size_t j = 0; j < i; ++j) {
                    // Two radii of 20 and a gap of 2 make 42, so no two lettered points touch.
                    QVERIFY(distance(point, *reference[j]) >= 42);
                    nearest = std::min(nearest, distance(point, *reference[j]));
                }
                // Each point after the first lies within 88 of an earlier one, which links them
                // all back to the first and makes a single cluster.
                QVERIFY(i == 0 || nearest < 88);
                // A completed border colour marks the answer's point, and it must agree with the
                // option that is verified.
                if (point.borderColorWhenCompleted.isValid()) {
                    ++answers;
                    QCOMPARE(point.borderColorWhenCompleted, red);
                    QCOMPARE(point.text, seen.verified);
                    QCOMPARE(search[0]->centreX, point.centreX);
                    QCOMPARE(search[0]->centreY, point.centreY);
                }
            }
            QCOMPARE(answers, 1);
            QCOMPARE(search[0]->borderColorWhenCompleted, red);
            QVERIFY(!search[0]->semiTransparentWhenCompleted);
            for (std::size_t i = 0; i < search.size(); ++i) {
                const Circle &circle = *search[i];
                const bool spuriousPoint = i >= 1 && i < 4;
                const bool sharedDisc = i >= 4 && i < 12;
                QCOMPARE(isPoint(circle), i < 4);
                // Points in the search panel carry a single space instead of a letter, while discs
                // have no text at all.
                QCOMPARE(circle.text, QString(i < 4 ? u" "_s : QString()));
                // On completion the circles without a counterpart in the reference panel fade, so
                // the twin and the shared discs stand out.
                QCOMPARE(circle.semiTransparentWhenCompleted, spuriousPoint || i >= 12);
                // A spurious point overlapping the place of a lettered point could pass for a
                // second answer.
                if (spuriousPoint) {
                    for (std::size_t j = 0; j < 5; ++j)
                        QVERIFY(distance(circle, *reference[j]) >= 42);
                }
                if (sharedDisc) {
                    // The reference panel has five points before its discs and the search panel
                    // four, so the shared discs are one index apart: search 4 matches reference 5.
                    const Circle &original = *reference[i + 1];
                    QCOMPARE(circle.centreX, original.centreX);
                    QCOMPARE(circle.radius, original.radius);
                    QCOMPARE(circle.backgroundColor, original.backgroundColor);
                    QVERIFY(circle.radius >= 12 && circle.radius < 24);
                }
                // Nothing overlaps what the search panel held before it.
                for (std::size_t j = 0; j < i; ++j)
                    QVERIFY(distance(circle, *search[j]) >= circle.radius + search[j]->radius + 2);
            }
        }
    }

    // The turn moves every circle of the search panel about the centre, clockwise on the screen, and
    // nothing else: the same seed draws the same panels at 0° and a quarter turn on, past a whole turn
    // or not.
    void turnsTheSearchPanelAboutItsCentre_data()
    {
        QTest::addColumn<QString>("rotation");
        QTest::newRow("a quarter turn") << u"90;90"_s;
        // 450 degrees is 360 and 90, so it must end where the plain quarter turn does.
        QTest::newRow("a turn and a quarter") << u"450;450"_s;
    }

    void turnsTheSearchPanelAboutItsCentre()
    {
        QFETCH(QString, rotation);
        Test kind;
        for (quint64 seed = 1; seed <= 10; ++seed) {
            // Both runners have the same seed and differ only in rotation, so any other difference
            // would come from the turn.
            KindRunner still(kind, seed, parameters(4, 3, 6, 3, u"0;0"_s), 1);
            KindRunner turned(kind, seed, parameters(4, 3, 6, 3, rotation), 1);
            const Panels before = panels(still.next());
            const Panels after = panels(turned.next());
            QCOMPARE(after.verified, before.verified);
            // The reference panel stays as it is, since turning it too would leave nothing to work
            // out.
            for (std::size_t i = 0; i < before.reference->circles().size(); ++i)
                QCOMPARE(after.reference->circles()[i]->centreX, before.reference->circles()[i]->centreX);
            const auto &unturned = before.search->circles();
            for (std::size_t i = 0; i < unturned.size(); ++i) {
                const Circle &moved = *after.search->circles()[i];
                // A quarter turn about the centre (175, 175) takes (275, 175) to (175, 275), from
                // the right to the bottom. That is clockwise, as y grows downwards. The tolerance
                // allows for rounding in the trigonometry.
                QVERIFY(qAbs(moved.centreX - (175 - (unturned[i]->centreY - 175))) < 1e-3);
                QVERIFY(qAbs(moved.centreY - (175 + (unturned[i]->centreX - 175))) < 1e-3);
            }
            // Equal next numbers show that both runs made the same number of draws, whatever the
            // angle.
            QCOMPARE(turned.random()(), still.random()());
        }
    }

    // Close colours change the hues alone: within 0.4 of one another round the circle.
    void closeColoursChangeOnlyTheHues()
    {
        Test kind;
        for (quint64 seed = 1; seed <= 10; ++seed) {
            KindRunner close(kind, seed, parameters(3, 2, 10, 4, u"0;90"_s, true), 1);
            KindRunner spread(kind, seed, parameters(3, 2, 10, 4, u"0;90"_s, false), 1);
            // The Panels value is temporary, but the circles belong to the question's statement,
            // so the reference outlives it.
            const auto &closeCircles = panels(close.next()).search->circles();
            const auto &spreadCircles = panels(spread.next()).search->circles();
            QList<float> hues;
            for (std::size_t i = 0; i < closeCircles.size(); ++i) {
                QCOMPARE(closeCircles[i]->centreX, spreadCircles[i]->centreX);
                QCOMPARE(closeCircles[i]->radius, spreadCircles[i]->radius);
                // The lettered kind of circle is left out because only discs take part in the hue
                // comparison.
                if (!isPoint(*closeCircles[i]))
                    hues.append(closeCircles[i]->backgroundColor.hsvHueF());
            }
            // Ten shared and four spurious discs.
            QCOMPARE(hues.size(), 14);
            for (const float a : hues) {
                for (const float b : hues) {
                    const float apart = std::fabs(a - b);
                    // Hues run from 0 to 1 and meet at the ends, so the shorter way round counts:
                    // 0.95 and 0.05 are 0.1 apart, not 0.9.
                    QVERIFY2(std::min(apart, 1 - apart) <= 0.4f + 1e-3f, qPrintable(u"%1 %2"_s.arg(a).arg(b)));
                }
            }
        }
    }

    // As full as a variant may be: the first draw places everything.
    void fillsTheFullestPanels_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::newRow("lettered points") << parameters(20, 2, 0, 0, u"0;360"_s);
        // The search panel then holds 64 circles: the twin, 3 spurious points, 30 shared and 30
        // spurious discs.
        QTest::newRow("discs") << parameters(3, 3, 30, 30, u"0;360"_s);
    }

    void fillsTheFullestPanels()
    {
        QFETCH(QVariantMap, parameters);
        Test kind;
        for (quint64 seed = 1; seed <= 10; ++seed) {
            KindRunner runner(kind, seed, parameters, 1);
            // A null question would mean that the placing gave up or the parameters were refused.
            QVERIFY(runner.next());
        }
    }

    // The smallest count allowed leaves a single option, which has to be the right one.
    void oneReferencePointIsTheAnswer()
    {
        Test kind;
        KindRunner runner(kind, 6, parameters(1, 2, 3, 1, u"10;350"_s), 1);
        const Panels seen = panels(runner.next());
        QCOMPARE(seen.letters, QStringList { u"A"_s });
        QCOMPARE(seen.verified, u"A"_s);
    }

    void scoresTheLetterOfThePoint()
    {
        Test kind;
        KindRunner runner(kind, 2, parameters(4, 3, 8, 3, u"30;330"_s), 2);
        const auto questions = runner.next(2);
        // The question may be left before anything has been chosen.
        QVERIFY(questions[0]->userCanGoToNext());
        QVERIFY(TestSupport::Candidate::answerRightly(questions[0]));
        QCOMPARE(TestSupport::Candidate::complete(questions[0]).score, 1);
        QVERIFY(TestSupport::Candidate::answerWrongly(questions[1]));
        QCOMPARE(TestSupport::Candidate::complete(questions[1]).score, 0);
    }

    // The count rows step just outside the limits, such as 21 points where 20 are accepted. The
    // reason must quote the value given, so the text shows which check refused it.
    void refusesWhatCannotBeAsked_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no reference point") << parameters(0, 3, 8, 3) << u"The reference point count 0"_s;
        QTest::newRow("negative points") << parameters(-4, 3, 8, 3) << u"The reference point count -4"_s;
        QTest::newRow("too many points") << parameters(21, 3, 8, 3) << u"The reference point count 21"_s;
        // The largest 64-bit value must appear in full, which shows that it is not narrowed before
        // the check.
        QTest::newRow("huge") << parameters(9223372036854775807LL, 3, 8, 3)
                              << u"The reference point count 9223372036854775807"_s;
        QTest::newRow("negative spurious points") << parameters(4, -1, 8, 3) << u"The spurious point count -1"_s;
        QTest::newRow("too many spurious points") << parameters(4, 21, 8, 3) << u"The spurious point count 21"_s;
        QTest::newRow("negative circles") << parameters(4, 3, -8, 3) << u"The circle counts -8 and 3"_s;
        QTest::newRow("too many circles") << parameters(4, 3, 8, 41) << u"The circle counts 8 and 41"_s;
        // Each count here is within its own limit, and it is the panel as a whole that cannot hold
        // them.
        QTest::newRow("overfull reference") << parameters(20, 0, 40, 0) << u"overfill the panels"_s;
        QTest::newRow("overfull search") << parameters(2, 20, 20, 40) << u"overfill the panels"_s;
        // Points alone can be too many, even without a single disc.
        QTest::newRow("points crowding each other") << parameters(20, 20, 0, 0) << u"overfill the panels"_s;
        QTest::newRow("reversed rotation")
            << parameters(4, 3, 8, 3, u"30;10"_s) << u"The rotation range 30;10 is reversed"_s;
    }

    void refusesWhatCannotBeAsked()
    {
        QFETCH(QVariantMap, parameters);
        QFETCH(QString, reason);
        Test kind;
        KindRunner runner(kind, 3, parameters, 5);
        // Registered before the question is requested, because the warning comes during that call.
        // The reason is escaped to be matched as plain text.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
        QCOMPARE(runner.next(), nullptr);
    }
};

QTEST_GUILESS_MAIN(CirclePointsTest)
#include "test_test.moc"
