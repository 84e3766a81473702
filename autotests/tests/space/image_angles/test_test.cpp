/*
 * Checks the image angles without a window, from the arithmetic of the turn up to whole questions
 * drawn from seeded runners. A runner hands out questions one by one; the helpers pick the
 * picture, the dial and the input answer out of each question's tree, and the cases compare these
 * three with one another. Each kind is built without a pack, so it has neither photographs nor
 * objects, and the cases that reach for one expect a null question and a logged reason. Any
 * warning not announced beforehand fails the case.
 */
#include "tests/space/image_angles/test.h"

#include <QRegularExpression>
#include <QTest>

#include "core/answers/input_answer.h"
#include "core/questions/question.h"
#include "core/tests/random_source.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/unexpected_warnings.h"
#include "tests/space/clock_dial/clock_dial_statement.h"
#include "tests/space/image_angles/statements.h"

using namespace Qt::StringLiterals;
using namespace Tests::Space::ImageAngles;
using Tests::Space::ClockDialStatement;
using TestSupport::KindRunner;
using TestSupport::QuestionTree;

namespace {

// Builds the variant's parameters under the keys the kind reads. The object count may be left out
// by the caller because it limits nothing: objects follow once the other three groups are used up.
QVariantMap counts(qint64 parasites, qint64 arrows, qint64 crosses, qint64 objects = 0)
{
    return { { u"parasite_image_count"_s, parasites }, { u"point_and_arrow_count"_s, arrows },
        { u"points_and_cross_count"_s, crosses }, { u"straighten_object_count"_s, objects } };
}

// Finds the picture by its base class, so it works for points and arrows as well as for points and
// crosses. The result is null if the tree holds no such statement.
const AngleStatement *pictureOf(Core::Questions::Question *question)
{
    return QuestionTree::collect<AngleStatement>(question).value(0);
}

const ClockDialStatement *dialOf(Core::Questions::Question *question)
{
    return QuestionTree::collect<ClockDialStatement>(question).value(0);
}

Core::Answers::InputAnswer *inputOf(Core::Questions::Question *question)
{
    return QuestionTree::collect<Core::Answers::InputAnswer>(question).value(0);
}

} // namespace

class ImageAnglesTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every data row, so a case that provokes a warning has to call
    // QTest::ignoreMessage() before the call that logs it.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void writesTheTurnBothWays_data()
    {
        QTest::addColumn<bool>("clockwise");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QStringList>("texts");
        // Counter-clockwise the turn is second minus first, clockwise first minus second, brought
        // into the range up to 360. Here 30 - 120 = -90 becomes 270, and the second writing is 270
        // - 360 = -90. The next row has the same angles the other way: 120 - 30 = 90, and 90 - 360
        // = -270.
        QTest::newRow("a quarter turn up, clockwise") << true << 30 << 120 << QStringList { u"270"_s, u"-90"_s };
        QTest::newRow("a quarter turn up, counter-clockwise")
            << false << 30 << 120 << QStringList { u"90"_s, u"-270"_s };
        // The turn passes through zero: 10 - 350 = -340, and adding 360 gives 20.
        QTest::newRow("the least turn") << false << 350 << 10 << QStringList { u"20"_s, u"-340"_s };
        QTest::newRow("the greatest turn") << false << 10 << 350 << QStringList { u"340"_s, u"-20"_s };
        // At half a turn both directions give the same pair, 180 and -180.
        QTest::newRow("half a turn") << true << 200 << 20 << QStringList { u"180"_s, u"-180"_s };
    }

    void writesTheTurnBothWays()
    {
        QFETCH(bool, clockwise);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QStringList, texts);
        QCOMPARE(Tests::Space::rotationAnswerTexts(clockwise, first, second), texts);
    }

    // Two different multiples of 10 from 10 to 350, lengths in [0.5, 1], drawn in that order.
    void drawsTheLayouts()
    {
        for (quint64 seed = 1; seed <= 300; ++seed) {
            Core::Tests::RandomSource random(seed);
            // A second source with the same seed repeats the same draws, so the first angle can be
            // predicted: if the twin draws 7, the layout must start at 70. It also pins the order,
            // since any draw made before the first angle would shift the sequence.
            Core::Tests::RandomSource twin(seed);
            const AngleLayout layout = randomLayout(random);
            QCOMPARE(layout.firstAngle, 10 * twin.uniformInt(1, 35));
            QVERIFY(layout.firstAngle % 10 == 0 && layout.firstAngle >= 10 && layout.firstAngle <= 350);
            QVERIFY(layout.secondAngle % 10 == 0 && layout.secondAngle >= 10 && layout.secondAngle <= 350);
            // Equal angles would make a turn of 0, which the smallest accepted answer, 10, rules
            // out.
            QVERIFY(layout.secondAngle != layout.firstAngle);
            QVERIFY(layout.firstLength >= 0.5 && layout.firstLength <= 1);
            QVERIFY(layout.secondLength >= 0.5 && layout.secondLength <= 1);
        }
    }

    // Parasite images, then points and arrows, then points and crosses, as many as the variant says,
    // then objects for ever; here without a pack, so an object is refused.
    void takesTheKindsInTurn()
    {
        Test kind;
        // Three arrows and four crosses make seven questions: indices 0 to 2 are arrows, 3 to 6
        // are crosses, and the eighth call moves on to the objects.
        KindRunner runner(kind, 5, counts(0, 3, 4, 1));
        QSet<bool> directions;
        for (int i = 0; i < 7; ++i) {
            Core::Questions::Question *question = runner.next();
            QVERIFY(question);
            const AngleStatement *picture = pictureOf(question);
            if (i < 3)
                QVERIFY(dynamic_cast<const PointAndArrowStatement *>(picture));
            else
                QVERIFY(dynamic_cast<const PointsAndCrossStatement *>(picture));
            const ClockDialStatement *dial = dialOf(question);
            QVERIFY(QList<int>({ 3, 6, 9, 12 }).contains(dial->firstNumber));
            directions.insert(dial->clockwise);
            // The expected texts are worked out again from the direction the dial shows and the
            // angles the picture shows, so an answer that disagrees with what the candidate sees
            // fails here.
            const QStringList texts = Tests::Space::rotationAnswerTexts(
                dial->clockwise, picture->layout.firstAngle, picture->layout.secondAngle);
            QCOMPARE(inputOf(question)->trueAnswers(), texts);
            const int turn = texts[0].toInt();
            QVERIFY(turn >= 10 && turn <= 350 && turn % 10 == 0);
            // The second writing is the same position reached the other way round, so it lies
            // between -350 and -10.
            QCOMPARE(texts[1].toInt(), turn - 360);
        }
        // This is the eighth call. The message has to be announced before the call, or init()'s
        // check would fail the case.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"no object to draw"_s));
        QCOMPARE(runner.next(), nullptr);
    }

    // Counts of any size only say where each group ends; the object count is not read.
    void takesCountsOfAnySize_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<bool>("arrows");
        // Only the first five questions are taken, so a group of 10001 shows that a large count is
        // accepted without asking them all.
        QTest::newRow("many points and arrows") << counts(0, 10001, 0) << true;
        // The low 32 bits of 2^40 are all zero. A count cut to 32 bits would read as 0, and the
        // first question would already fall through to the objects, which are refused here.
        QTest::newRow("points and crosses past 32 bits") << counts(0, 0, Q_INT64_C(1) << 40, 0) << false;
        QTest::newRow("a negative object count") << counts(0, 5, 0, -5) << true;
        // The key is absent here, not zero, so a missing object count must not lead to a refusal.
        QTest::newRow("no object count") << QVariantMap { { u"parasite_image_count"_s, 0 },
            { u"point_and_arrow_count"_s, 0 }, { u"points_and_cross_count"_s, 10 } }
                                         << false;
    }

    void takesCountsOfAnySize()
    {
        QFETCH(QVariantMap, parameters);
        QFETCH(bool, arrows);
        Test kind;
        KindRunner runner(kind, 5, parameters);
        for (Core::Questions::Question *question : runner.next(5)) {
            const AngleStatement *picture = pictureOf(question);
            QCOMPARE(dynamic_cast<const PointAndArrowStatement *>(picture) != nullptr, arrows);
        }
    }

    // Either direction at even odds for the pictures without a photograph.
    void turnsTheDialEitherWay()
    {
        Test kind;
        int clockwise = 0;
        constexpr int questions = 400;
        KindRunner runner(kind, 9, counts(0, questions, 0));
        for (auto *question : runner.next(questions))
            clockwise += dialOf(question)->clockwise ? 1 : 0;
        // Of 400 questions, 161 to 239 may turn clockwise. The seed is fixed, so the number does
        // not vary from run to run.
        QVERIFY2(
            clockwise > questions * 4 / 10 && clockwise < questions * 6 / 10, qPrintable(QString::number(clockwise)));
    }

    void scoresTheTypedTextExactly_data()
    {
        QTest::addColumn<int>("written");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("unicodeMinus");
        QTest::addColumn<int>("score");
        // The pattern wraps the writing picked by index: with a turn of 270, "%1" gives 270 and "
        // %1" gives the same digits after a space, which no longer match.
        QTest::newRow("the turn") << 0 << u"%1"_s << false << 1;
        QTest::newRow("the turn minus 360") << 1 << u"%1"_s << false << 1;
        QTest::newRow("with a degree sign") << 0 << u"%1\u00B0"_s << false << 0;
        QTest::newRow("with a space") << 0 << u" %1"_s << false << 0;
        // Uses the second writing because it is the one that contains a minus to replace.
        QTest::newRow("with a minus sign") << 1 << u"%1"_s << true << 0;
    }

    // The typed text against the two writings, exactly; a U+2212 minus is another character.
    void scoresTheTypedTextExactly()
    {
        QFETCH(int, written);
        QFETCH(QString, pattern);
        QFETCH(bool, unicodeMinus);
        QFETCH(int, score);
        Test kind;
        KindRunner runner(kind, 13, counts(0, 1, 0));
        Core::Questions::Question *question = runner.next();
        QString text = pattern.arg(inputOf(question)->trueAnswers().at(written));
        if (unicodeMinus)
            text.replace(u'-', u'\u2212');
        // Sets the text on the answer directly, so nothing a field might do to typed characters
        // affects the comparison.
        inputOf(question)->setUserInput(text);
        const auto result = TestSupport::Candidate::complete(question);
        QCOMPARE(result.score, score);
        QCOMPARE(result.maxScore, 1u);
    }

    // Going back is allowed from the start, and leaving does not complete a question.
    void letsTheCandidateComeBack()
    {
        Test kind;
        KindRunner runner(kind, 2, counts(0, 0, 2));
        Core::Questions::Question *question = runner.next();
        QVERIFY(question->userCanGoToPrevious());
        QVERIFY(question->userCanGoToNext());
        // Left without any answer given, so the check below concerns leaving alone.
        question->leave();
        QVERIFY(!question->completed());
    }

    void refusesWhatCannotBeAsked_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<QString>("reason");
        QTest::newRow("negative photographs") << counts(-1, 2, 2) << u"parasite_image_count of -1"_s;
        // The lowest 64-bit value has no positive counterpart, so code that negates it would
        // overflow. Only the start of the number is matched.
        QTest::newRow("lowest") << counts(std::numeric_limits<qint64>::min(), 0, 0) << u"parasite_image_count of -"_s;
        // Without a pack both lists are empty.
        QTest::newRow("no photograph") << counts(3, 0, 0) << u"no photograph to draw"_s;
        // With all groups empty the very first question is already an object.
        QTest::newRow("no object") << counts(0, 0, 0) << u"no object to draw"_s;
    }

    void refusesWhatCannotBeAsked()
    {
        QFETCH(QVariantMap, parameters);
        QFETCH(QString, reason);
        Test kind;
        KindRunner runner(kind, 3, parameters);
        // The reason is escaped to be matched literally, and it may stand anywhere in the message,
        // so the rows give only a telling part of it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
        QCOMPARE(runner.next(), nullptr);
    }
};

QTEST_GUILESS_MAIN(ImageAnglesTest)
#include "test_test.moc"
