/*
 * Checks the shape properties kind in layers: the rule's verdict and wording, the picture's URL,
 * then whole questions drawn by a KindRunner. A rule looks at one property of the shape to pick
 * which of two others decides between X and N. Drawn questions come wrapped in a timed question,
 * which is started, completed and scored, while the inner one holds the rule, the shape and both
 * answers. The timed tests move a ManualClock by hand, so a phase ends exactly when they say. Keys
 * are tested by sending them to a bare object and seeing whether they get through.
 */
#include "tests/reasoning/shape_properties/test.h"

#include <chrono>

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include "core/answers/checkable_answer.h"
#include "core/questions/rated_timed_question.h"
#include "core/statements/sequential_timed_statement.h"
#include "core/tests/random_source.h"
#include "support/kind_runner.h"
#include "support/manual_clock.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/shape_properties/question.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Tests::Reasoning::ShapeProperties::Property;
using Tests::Reasoning::ShapeProperties::Question;
using Tests::Reasoning::ShapeProperties::Rule;
using Tests::Reasoning::ShapeProperties::Shape;
using Tests::Reasoning::ShapeProperties::Test;

namespace {

// Colours and forms are plain indices. The picture rows below also use colour 3, pink, colour 4,
// purple, and form 1, triangle.
constexpr auto blue = 0;
constexpr auto green = 2;
constexpr auto square = 0;
constexpr auto diamond = 2;

Shape shape(qint32 color, qint32 filled, qint32 form)
{
    // Each property holds its kind, its value and the opposite value. Filling is 0 or 1, so its
    // opposite is 1 - filled: a filled shape gets { 1, 0 }. Colour and form have no single
    // opposite in a lone shape and take 0 here.
    return { { Property { Property::Color, color, 0 }, Property { Property::Filling, filled, 1 - filled },
        Property { Property::Form, form, 0 } } };
}

// Blue and green, squares and diamonds.
Rule rule(Property condition, Property whenTrue, Property whenFalse)
{
    // The pairs are fixed at { 0, 2 } for both colour and form, so the properties passed in should
    // use these values.
    return { { blue, green }, { square, diamond }, condition, whenTrue, whenFalse };
}

// Passes null on for a missing question and also gives null for another inner type, so one check
// by the caller covers both.
Question *shapeQuestion(Core::Questions::Question *made)
{
    return made ? dynamic_cast<Question *>(made->innerQuestion()) : nullptr;
}

// Whether the key reached the object it was sent to.
bool delivered(Qt::Key key, bool autoRepeat = false)
{
    // A bare receiver that does nothing with keys, so the outcome depends on what stops the event
    // on its way.
    class Target : public QObject
    {
    public:
        bool event(QEvent *event) override
        {
            // Stays true once set, so later events of other types cannot clear it.
            reached = reached || event->type() == QEvent::KeyPress;
            return QObject::event(event);
        }
        bool reached = false;
    } target;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    // Delivery is synchronous and passes the application's event filters first. A filter that
    // swallows the key leaves reached false, and the answer is final when the call returns.
    QCoreApplication::sendEvent(&target, &press);
    return target.reached;
}

} // namespace

class ShapePropertiesTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // The condition's value picks the judged property: X when the shape has that property's value.
    void judgesByTheRule_data()
    {
        QTest::addColumn<Rule>("judging");
        QTest::addColumn<Shape>("shown");
        QTest::addColumn<bool>("x");
        // Blue shapes are judged by form, with X for a square. Green ones are judged by filling,
        // with X for a filled shape.
        const Rule byColor
            = rule({ Property::Color, blue, green }, { Property::Form, square, diamond }, { Property::Filling, 1, 0 });
        QTest::newRow("blue: a square") << byColor << shape(blue, 0, square) << true;
        // The shape is filled, which would mean X for a green one. The expected N shows that the
        // filling is ignored when the colour is blue.
        QTest::newRow("blue: a diamond") << byColor << shape(blue, 1, diamond) << false;
        QTest::newRow("green: filled") << byColor << shape(green, 1, square) << true;
        QTest::newRow("green: empty") << byColor << shape(green, 0, diamond) << false;
        // Here an empty shape is judged by colour, with X for green, and a filled one by form,
        // with X for a diamond.
        const Rule byFilling
            = rule({ Property::Filling, 0, 1 }, { Property::Color, green, blue }, { Property::Form, diamond, square });
        // Green decides. The form is a square, which would give N if the shape were filled.
        QTest::newRow("empty: green") << byFilling << shape(green, 0, square) << true;
        QTest::newRow("empty: blue") << byFilling << shape(blue, 0, diamond) << false;
        // The diamond decides. Its blue colour would give N if the shape were empty.
        QTest::newRow("filled: a diamond") << byFilling << shape(blue, 1, diamond) << true;
        QTest::newRow("filled: a square") << byFilling << shape(green, 1, square) << false;
    }

    void judgesByTheRule()
    {
        QFETCH(Rule, judging);
        QFETCH(Shape, shown);
        QFETCH(bool, x);
        QCOMPARE(judging.callsForX(shown), x);
    }

    void writesTheRule()
    {
        const Rule byColor
            = rule({ Property::Color, blue, green }, { Property::Form, square, diamond }, { Property::Filling, 1, 0 });
        // The first line is for the condition's value and the second for its opposite. On each, X
        // goes with the judged property's value and N with its opposite: { Form, square, diamond }
        // reads "X if square, N if diamond".
        QCOMPARE(
            byColor.instruction(), u"blue shape: X if square, N if diamond\ngreen shape: X if filled, N if empty"_s);
        const Rule byFilling
            = rule({ Property::Filling, 0, 1 }, { Property::Color, green, blue }, { Property::Form, diamond, square });
        QCOMPARE(
            byFilling.instruction(), u"empty shape: X if green, N if blue\nfilled shape: X if diamond, N if square"_s);
    }

    void namesTheShapesPicture_data()
    {
        QTest::addColumn<Shape>("shown");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("color");
        QTest::addColumn<bool>("brush");
        // The brush column tells whether a fill colour is expected, so it is true just for the
        // filled shapes.
        QTest::newRow("an empty blue square") << shape(blue, 0, square) << u"square"_s << u"#0091d9"_s << false;
        QTest::newRow("a filled green diamond") << shape(green, 1, diamond) << u"diamond"_s << u"#32cd32"_s << true;
        QTest::newRow("a filled pink triangle") << shape(3, 1, 1) << u"triangle"_s << u"#e400ab"_s << true;
        QTest::newRow("an empty purple square") << shape(4, 0, square) << u"square"_s << u"#9900ff"_s << false;
    }

    void namesTheShapesPicture()
    {
        QFETCH(Shape, shown);
        QFETCH(QString, form);
        QFETCH(QString, color);
        QFETCH(bool, brush);
        const QUrl url = Tests::Reasoning::ShapeProperties::shapeImageUrl(shown);
        QCOMPARE(url.scheme(), u"image"_s);
        QCOMPARE(url.host(), u"shapes"_s);
        QCOMPARE(url.path(), u'/' + form);
        const QUrlQuery query(url);
        // A bare # would begin the URL's fragment, so the colour is percent-encoded in the query
        // and has to be read fully decoded to compare with the plain text.
        QCOMPARE(query.queryItemValue(u"penColor"_s, QUrl::FullyDecoded), color);
        QCOMPARE(query.queryItemValue(u"penWidth"_s), u"10"_s);
        // An empty shape must have no brushColor item at all, while a filled one repeats the pen's
        // colour.
        QCOMPARE(query.hasQueryItem(u"brushColor"_s), brush);
        if (brush)
            QCOMPARE(query.queryItemValue(u"brushColor"_s, QUrl::FullyDecoded), color);
    }

    // Over many seeds: one rule a run, of three kinds, with colour pairs that tell apart; the rule
    // shown first; shapes of its pairs, never twice the same in a row; X right as the rule says; the
    // first question timed for reading, the others for the flash, each with 2.5 s to answer.
    void drawsOneRuleAndChangingShapes()
    {
        Test kind;
        // 60 seeds of 12 questions give 720 draws, enough variety for rules that hold for every
        // draw.
        for (quint64 seed = 1; seed <= 60; ++seed) {
            TestSupport::KindRunner runner(kind, seed, QVariantMap {}, 12);
            const Question *previous = nullptr;
            for (int i = 0; i < 12; ++i) {
                Core::Questions::Question *made = runner.next();
                Question *question = shapeQuestion(made);
                QVERIFY(question);
                const Rule &drawn = *question->rule();
                // The timing belongs to the outer question, so the cast is on the made question
                // and not on the inner one.
                const auto *timed = dynamic_cast<Core::Questions::RatedTimedQuestion *>(made);
                QVERIFY(timed);
                // The first question lasts 10500 + 2500 = 13000 ms, the later ones 500 + 2500 =
                // 3000 ms.
                QCOMPARE(timed->allottedTime(), (i == 0 ? 10500 : 500) + 2500);
                QCOMPARE(question->minimumTime(), i == 0 ? 10500 : 500);
                // Null just for the first question of a run. Later ones are compared with the one
                // before, which must therefore still exist after the next is drawn.
                if (previous) {
                    QCOMPARE(question->rule(), previous->rule());
                    QVERIFY(!(question->shape() == previous->shape()));
                    // Later questions have no sequential statement, as the rule is not shown
                    // again, but they do carry the result of the last answer.
                    QVERIFY(!dynamic_cast<Core::Statements::SequentialTimedStatement *>(question->statement()));
                    QVERIFY(!question->lastResult().isEmpty());
                } else {
                    // Three different kinds in the set mean that the condition never judges itself
                    // and that the two branches look at different properties.
                    QCOMPARE(QSet<int>({ drawn.condition.kind, drawn.whenTrue.kind, drawn.whenFalse.kind }).size(), 3);
                    // The lower index comes first, so each pair has one spelling and the two
                    // exclusions below need not be checked in reverse.
                    QVERIFY(drawn.colorPair[0] < drawn.colorPair[1]);
                    QVERIFY(drawn.colorPair != (std::array<qint32, 2> { 0, 4 }));
                    QVERIFY(drawn.colorPair != (std::array<qint32, 2> { 3, 4 }));
                    // Forms need only differ. Unlike colours, they may come in either order.
                    QVERIFY(drawn.formPair[0] != drawn.formPair[1]);
                    const QStringList lines = question->rule()->instruction().split(u'\n');
                    QCOMPARE(lines.size(), 2);
                    QVERIFY(lines[0].startsWith(drawn.condition.description() + u':'));
                    QVERIFY(lines[1].startsWith(drawn.condition.opposite().description() + u':'));
                }
                const Shape &shown = question->shape();
                // A count of zero fails, so the shape's colour has to be one of the rule's two.
                // The form is held to the same below.
                QVERIFY(
                    std::count(drawn.colorPair.begin(), drawn.colorPair.end(), shown.property(Property::Color).value));
                QVERIFY(std::count(drawn.formPair.begin(), drawn.formPair.end(), shown.property(Property::Form).value));
                const bool x = drawn.callsForX(shown);
                // The verdicts of X and N are opposites, so exactly one of the two answers is
                // right.
                QCOMPARE(question->xAnswer()->childAnswer()->verified(), x);
                QCOMPARE(question->nAnswer()->childAnswer()->verified(), !x);
                previous = question;
            }
        }
    }

    // Keys before the flash is over are swallowed and change nothing; after it, the first of X and N
    // answers once and ends the question, held or pressed again it does nothing more, and other keys
    // pass. Once completed, the question listens no more.
    void answersOnceByKey()
    {
        TestSupport::ManualClock clock;
        Test kind;
        TestSupport::KindRunner runner(kind, 8, QVariantMap {}, 1);
        Core::Questions::Question *made = runner.next();
        Question *question = shapeQuestion(made);
        QSignalSpy timeout(made, &Core::Base::TimeableVisualizable::timeout);
        QSignalSpy checked(question->xAnswer(), &Core::Answers::CheckableAnswer::checkStateChanged);
        // Before start() the question does not listen yet, so even X passes through.
        QVERIFY(delivered(Qt::Key_X));
        made->start();
        QVERIFY(!delivered(Qt::Key_X));
        QVERIFY(!delivered(Qt::Key_N));
        // 10400 ms is 100 ms short of the first question's 10500 ms of reading and flash. The next
        // advance lands exactly on the limit, where the answers must already be visible.
        clock.advance(10400ms);
        QVERIFY(!delivered(Qt::Key_X));
        QCOMPARE(checked.count(), 0);
        clock.advance(100ms);
        QVERIFY(question->answerVisible());
        // An auto-repeated press is swallowed without answering, so a key held down since before
        // the flash does not count as a choice.
        QVERIFY(!delivered(Qt::Key_X, true));
        QCOMPARE(checked.count(), 0);
        QVERIFY(delivered(Qt::Key_Space));
        // This first fresh press is the answer. The presses after it are still swallowed but leave
        // the count of state changes at 1, and N stays unchecked.
        QVERIFY(!delivered(Qt::Key_X));
        QVERIFY(!delivered(Qt::Key_X));
        QVERIFY(!delivered(Qt::Key_N));
        QCOMPARE(checked.count(), 1);
        QCOMPARE(question->xAnswer()->checkState(), Qt::Checked);
        QCOMPARE(question->nAnswer()->checkState(), Qt::Unchecked);
        // Waits with the event loop running, as the signal may come after the key call has
        // returned.
        QTRY_COMPARE(timeout.count(), 1);
        made->complete();
        // N reaches the target again after completion and no longer alters the answer.
        QVERIFY(delivered(Qt::Key_N));
        QCOMPARE(question->nAnswer()->checkState(), Qt::Unchecked);
    }

    // A right answer at once is worth the whole 2.5 s, one at the last moment half of it, a wrong one
    // nothing; the next question tells how the last one went.
    void scoresTheTimeLeft_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("waited");
        QTest::addColumn<int>("score");
        QTest::newRow("right at once") << true << 0 << 2500;
        // The score falls evenly from 2500 to 1250 over the 2500 ms, half a point for each ms:
        // after 2400 ms it is 2500 - 1200 = 1300.
        QTest::newRow("right late") << true << 2400 << 1300;
        QTest::newRow("wrong at once") << false << 0 << 0;
    }

    void scoresTheTimeLeft()
    {
        QFETCH(bool, right);
        QFETCH(int, waited);
        QFETCH(int, score);
        TestSupport::ManualClock clock;
        Test kind;
        TestSupport::KindRunner runner(kind, 15, QVariantMap {}, 2);
        Core::Questions::Question *made = runner.next();
        Question *question = shapeQuestion(made);
        made->start();
        // Skips the first question's 10500 ms before the wait begins. The late row stops at 12900
        // ms, inside the 13000 ms allowed.
        clock.advance(std::chrono::milliseconds(10500 + waited));
        // X is picked when its verdict equals the wanted outcome, and N otherwise. If X is wrong
        // and a wrong answer is wanted, the two are equal and X is checked.
        const bool x = question->xAnswer()->childAnswer()->verified();
        (x == right ? question->xAnswer() : question->nAnswer())->setCheckState(Qt::Checked);
        made->complete();
        QCOMPARE(made->score(), score);
        QCOMPARE(made->maxScore(), 2500U);
        // Drawn after the first question is completed, since its text reports that question's
        // result.
        const Question *next = shapeQuestion(runner.next());
        QCOMPARE(next->lastResult(), right ? u"Last question: right"_s : u"Last question: wrong"_s);
    }
};

QTEST_MAIN(ShapePropertiesTest)
#include "test_test.moc"
