// The interrupted counting as the program shows it: the kind made by its start-up hook, its phases in
// the test pack's scene on the test clock, the colour words selected by clicks and by their numbers on
// the keyboard, and the count typed into the field, once clicked.
#include <chrono>
#include <memory>

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/answers/input_answer.h"
#include "core/statements/sequential_timed_statement.h"
#include "support/find_item.h"
#include "support/kind_scene_test.h"
#include "support/kind_runner.h"
#include "support/manual_clock.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "tests/attention/interrupted_symbol_counting/question.h"
#include "tests/attention/interrupted_symbol_counting/test.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Tests::Attention::InterruptedSymbolCounting::Question;
using Tests::Attention::InterruptedSymbolCounting::Test;

namespace {

// Counting takes phases 0, 2 and 4 at 1000 ms each, the distractions phases 1 and 3 at 4000 ms,
// and the answer phase 5. The distraction board has 2 × 3 = 6 words, few enough for each to have a
// single digit key.
const QVariantMap shortRun { { u"similar_symbols"_s, false }, { u"counting_duration_ms"_s, 1000 },
    { u"distraction_duration_ms"_s, 4000 }, { u"answer_duration_ms"_s, 4000 }, { u"counting_rows"_s, 4 },
    { u"counting_columns"_s, 10 }, { u"distraction_rows"_s, 2 }, { u"distraction_columns"_s, 3 },
    { u"distraction_colors"_s, 3 } };

} // namespace

class QuestionSceneTest : public TestSupport::KindSceneTest
{
    Q_OBJECT

public:
    QuestionSceneTest()
        : KindSceneTest(Test::staticUuid())
    { }

private slots:
    void takesThreeQuestions_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("score");
        // 300 over three questions is 100 each on average. Two boards with exactly the right words
        // give 25 each, which leaves 50 for the count.
        QTest::newRow("right counts and words") << true << 300;
        // Selecting just the wrong words scores 0 on a board, and the typed count is one too high,
        // so nothing is earned anywhere.
        QTest::newRow("one too many and the other words") << false << 0;
    }

    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(int, score);
        TestSupport::ManualClock clock;
        TestSupport::KindRunner runner(*m_kind, 31, shortRun, 3);
        TestSupport::SceneHost scene({ 1100, 800 });
        QVERIFY(scene.show());
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            auto *question = dynamic_cast<Question *>(runner.next());
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            // The spy must exist before the start, or a start signal sent at once would be missed.
            QSignalSpy phasesStarted(question->phases(), &Core::Statements::Statement::started);
            question->start();
            // The first phase runs from the board's first frame on.
            QTRY_COMPARE(phasesStarted.count(), 1);
            QVERIFY(TestSupport::findItem(item, u"countingText"_s)->isVisible());
            // Interruption 0 is phase 1 and interruption 1 is phase 3. Each pass first runs out
            // the counting before it and ends by running out the distraction.
            for (const int interruption : { 0, 1 }) {
                clock.advance(1000ms);
                QCOMPARE(question->phase(), 1 + 2 * interruption);
                const auto words = question->distractionAnswer()->answers();
                for (qsizetype w = 0; w < words.size(); ++w) {
                    auto *word = static_cast<Core::Answers::CheckableAnswer *>(words[w]);
                    // With right set this leaves the words to select; otherwise it leaves the
                    // others.
                    if (word->childAnswer()->verified() != right)
                        continue;
                    // The first board by clicks, the second by the words' numbers.
                    if (interruption == 0)
                        clickItem(scene.window.get(), TestSupport::findItem(item, u"word%1"_s.arg(w)));
                    else
                        QTest::keyClick(scene.window.get(), char('1' + w));
                    // Checked straight after each click or key, so a word that did not react is
                    // found before the clock ends the phase.
                    QCOMPARE(word->checkState(), Qt::Checked);
                }
                clock.advance(4000ms);
            }
            // The third counting follows the second distraction, and its end opens the answer.
            clock.advance(1000ms);
            QCOMPARE(question->phase(), 5);
            // The field has the keyboard at once; the last question's is clicked all the same.
            if (i == 2)
                clickItem(scene.window.get(), TestSupport::findItem(item, u"countField"_s));
            const QString typed = QString::number(question->expectedCount() + (right ? 0 : 1));
            for (const QChar key : typed)
                QTest::keyClick(scene.window.get(), key.toLatin1());
            // Compared before time runs out, to tell keys that went astray from a fault in the
            // scoring.
            QCOMPARE(question->countAnswer()->userInput(), typed);
            clock.advance(4000ms);
            question->complete();
            QVERIFY(TestSupport::findItem(item, u"scoreText"_s)->isVisible());
            total += question->score();
            // The item goes before the next question is shown in the same scene; the score has
            // been read from the question by then.
            delete item;
        }
        QCOMPARE(total, score);
    }

    void countsFromTheBoardsFirstFrame_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("pausedBeforeTheFrame");
        QTest::newRow("without a scene, from the start") << false << false;
        QTest::newRow("from the scene's first frame") << true << false;
        QTest::newRow("paused before that frame, from the resume") << true << true;
    }

    // The time that the first frame of the board takes, with its pictures, is not taken from the count.
    void countsFromTheBoardsFirstFrame()
    {
        QFETCH(bool, shown);
        QFETCH(bool, pausedBeforeTheFrame);
        TestSupport::ManualClock clock;
        TestSupport::KindRunner runner(*m_kind, 31, shortRun, 1);
        TestSupport::SceneHost scene({ 1100, 800 });
        QVERIFY(scene.show());
        auto *question = dynamic_cast<Question *>(runner.next());
        QVERIFY(question);
        QSignalSpy phasesStarted(question->phases(), &Core::Statements::Statement::started);
        // Empty when the row has no scene. Declared after the scene, the item is destroyed before
        // it.
        const std::unique_ptr<QQuickItem> item(shown ? scene.showQuestion(question) : nullptr);
        question->start();
        if (pausedBeforeTheFrame)
            question->pause();
        if (shown) {
            // A whole counting time passes on the test clock before a frame is drawn, yet the
            // phase stays 0 with its full 1000 ms left.
            clock.advance(1000ms);
            QCOMPARE(question->phase(), 0);
            QCOMPARE(question->remainingTime(), 1000);
            // Frames come from the event loop and not from the test clock, so the test has to wait
            // for them here.
            QTRY_COMPARE(item->property("framesShown").toInt(), 2);
            // A paused question must not start its phases when the frame arrives; it starts them
            // on the resume below.
            QCOMPARE(phasesStarted.count(), pausedBeforeTheFrame ? 0 : 1);
            if (pausedBeforeTheFrame)
                question->resume();
        }
        // By now the phases have started exactly once in each row: at the start, at the frame or
        // at the resume.
        QCOMPARE(phasesStarted.count(), 1);
        // One full counting time from that point leads to phase 1, so the time spent waiting was
        // not charged to the count.
        clock.advance(1000ms);
        QCOMPARE(question->phase(), 1);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
