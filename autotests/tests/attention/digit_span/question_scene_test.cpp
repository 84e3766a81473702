// The digit span as the program shows it: the kind made by its start-up hook, its questions in the
// test pack's scene, the digits and filler signs on screen in turn on the test clock, and the digits
// typed back on the keyboard into the field, once clicked.
#include <chrono>

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include "core/answers/input_answer.h"
#include "core/statements/sequential_timed_statement.h"
#include "support/find_item.h"
#include "support/kind_scene_test.h"
#include "support/kind_runner.h"
#include "support/manual_clock.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "tests/attention/digit_span/question.h"
#include "tests/attention/digit_span/test.h"

using namespace Qt::StringLiterals;
using Tests::Attention::DigitSpan::Question;
using Tests::Attention::DigitSpan::Test;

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
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<int>("score");
        QTest::newRow("typed back") << true << 3;
        // A total of 0 also needs digits that do not read the same both ways, since such a
        // question would score in this row too. The fixed seed 51 keeps the digits the same from
        // run to run.
        QTest::newRow("typed in the order shown") << false << 0;
    }

    void takesThreeQuestions()
    {
        QFETCH(bool, reversed);
        QFETCH(int, score);
        TestSupport::ManualClock clock;
        // The range 2;4 has three counts for three questions, so the questions ask for 2, 3 and 4
        // digits, which the size check against 2 + i relies on.
        const QVariantMap parameters { { u"digit_count_range"_s, u"2;4"_s }, { u"digit_duration_ms"_s, 700 },
            { u"pause_duration_ms"_s, 300 }, { u"answer_duration_ms"_s, 5000 } };
        TestSupport::KindRunner runner(*m_kind, 51, parameters, 3);
        TestSupport::SceneHost scene({ 640, 480 });
        QVERIFY(scene.show());
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            auto *question = dynamic_cast<Question *>(runner.next());
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            // The spy is set up before the start, so the single timeout expected at the end also
            // rules out one sent while the digits were showing.
            QSignalSpy timeout(question, &Core::Base::TimeableVisualizable::timeout);
            question->start();
            // Each text is looked for before the clock moves, and the step is the current phase's
            // own time, so it brings up the next text. After the last step the sequence is over
            // and the answer is visible.
            for (const QString &text : question->shownTexts()) {
                QVERIFY2(TestSupport::findShownText(item, text), qPrintable(text));
                clock.advance(std::chrono::milliseconds(question->sequence()->currentStatement()->allottedTime()));
            }
            QVERIFY(question->answerVisible());
            QCOMPARE(question->expectedText().size(), qsizetype(2 + i));

            // The field does not take the focus by itself, so without this click the keys would
            // not reach it.
            clickItem(scene.window.get(), TestSupport::findItem(item, u"answerField"_s));
            QString typed = question->expectedText();
            // The expected text is already the reversed series; reversing it again restores the
            // order shown.
            if (!reversed)
                std::reverse(typed.begin(), typed.end());
            for (const QChar digit : std::as_const(typed))
                QTest::keyClick(scene.window.get(), digit.toLatin1());
            const auto *input = qobject_cast<const Core::Answers::InputAnswer *>(question->input());
            QCOMPARE(input->userInput(), typed);
            // The answer's time ends the question.
            clock.advance(std::chrono::milliseconds(5000));
            QCOMPARE(timeout.count(), 1);
            // Completing comes after the timeout and before the score is read.
            question->complete();
            total += question->score();
            // The item is deleted here before the next question is shown in the same scene.
            delete item;
        }
        QCOMPARE(total, score);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
