// The calculations-and-letters test as the program shows it, through the engine's scenes: each
// calculation typed into its field, each letter on screen for its time, then the letters ticked in their
// order with clicks, and the score of three questions.
#include <QDir>
#include <QQuickItem>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/answers/input_answer.h"
#include "core/answers/textual_answer.h"
#include "core/questions/composite_question.h"
#include "core/statements/textual_statement.h"
#include "support/candidate.h"
#include "support/find_item.h"
#include "support/kind_runner.h"
#include "support/kind_scene_test.h"
#include "support/manual_clock.h"
#include "support/question_tree.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "tests/multitasking/calculations_and_letters/test.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Core::Answers::CheckableAnswer;
using Tests::Multitasking::CalculationsAndLetters::Test;
using TestSupport::QuestionTree;

class QuestionSceneTest : public TestSupport::KindSceneTest
{
    Q_OBJECT

public:
    // m_kind comes from the base class, which is given the uuid of the kind to test.
    QuestionSceneTest()
        : KindSceneTest(Test::staticUuid())
    { }

private slots:
    void takesThreeQuestions_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("inOrder");
        QTest::addColumn<int>("score");
        // 1, 2 and 2 pairs: each calculation and each recall in its order counts.
        QTest::newRow("1280x800, in order") << QSize(1280, 800) << true << 8;
        QTest::newRow("800x600, in order") << QSize(800, 600) << true << 8;
        // The first question shows one letter, so nothing can be swapped and it keeps its 2
        // points. The other two lose the recall alone: 8 − 2 = 6.
        QTest::newRow("800x600, the first two swapped") << QSize(800, 600) << false << 6;
    }

    void takesThreeQuestions()
    {
        QFETCH(QSize, size);
        QFETCH(bool, inOrder);
        QFETCH(int, score);
        TestSupport::ManualClock clock;
        // The range 1;3 over three questions makes the 1, 2 and 2 pairs behind the expected
        // scores. The two durations are those by which the clock is advanced below.
        const QVariantMap parameters { { u"calculation_count_range"_s, u"1;3"_s },
            { u"calculation_display_duration"_s, 5000 }, { u"letter_display_duration"_s, 1000 },
            { u"spurious_letter_count"_s, 3 } };
        TestSupport::KindRunner runner(*m_kind, 37, parameters, 3);
        TestSupport::SceneHost scene(size);
        QVERIFY(scene.show());
        QQuickWindow *window = scene.window.get();
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            auto *question = qobject_cast<Core::Questions::CompositeQuestion *>(runner.next());
            QVERIFY(question);
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            question->start();
            QStringList letters;
            const auto inputs = QuestionTree::collect<Core::Answers::InputAnswer>(question);
            for (const Core::Answers::InputAnswer *input : inputs) {
                // The field of this calculation can appear some time after the page change, so the
                // test waits for it before the click that gives it the focus.
                QTRY_VERIFY(TestSupport::findItem(item, u"answerField"_s));
                clickItem(window, TestSupport::findItem(item, u"answerField"_s));
                const QString result = input->trueAnswers().constFirst();
                for (const QChar digit : result)
                    QTest::keyClick(window, digit.toLatin1());
                QCOMPARE(input->userInput(), result);
                // Read before the clock moves. A pair takes two places, the calculation and then
                // its letter, so the second pair goes from 2 to 3 and then to 4, where the next
                // calculation or the recall stands.
                const std::size_t calculation = question->currentIndex();
                clock.advance(5000ms);
                QTRY_COMPARE(question->currentIndex(), calculation + 1);
                const QString letter
                    = QuestionTree::collect<Core::Statements::TextualStatement>(question->currentChild())
                          .constFirst()
                          ->text();
                QTRY_VERIFY2(TestSupport::findShownText(item, letter), qPrintable(letter));
                letters.append(letter);
                clock.advance(1000ms);
                QTRY_COMPARE(question->currentIndex(), calculation + 2);
            }
            QTRY_VERIFY(TestSupport::findShownText(item, u"Check the letters that appeared, in the right order"_s));
            // Swapping the clicks to come leaves the same letters ticked, so the order alone can
            // cost the point.
            if (!inOrder && letters.size() > 1)
                letters.swapItemsAt(0, 1);
            // The recall comes last, so the last composite answer holds its boxes: the shown
            // letters and the 3 decoys of spurious_letter_count.
            const auto *options = QuestionTree::collect<Core::Answers::CompositeAnswer>(question).constLast();
            QCOMPARE(options->answers().size(), letters.size() + 3);
            // Clicks are aimed at where the items lie, so the layout must have settled first.
            waitForLayout(window);
            for (qsizetype l = 0; l < letters.size(); ++l) {
                // The boxes need not stand in the order of the letters, so the box is found by its
                // text. Its place in answers() also names its item, option0 for the first.
                qsizetype index = -1;
                for (qsizetype o = 0; o < options->answers().size(); ++o) {
                    const auto *box = static_cast<const CheckableAnswer *>(options->answers()[o]);
                    if (static_cast<const Core::Answers::TextualAnswer *>(box->childAnswer())->text() == letters[l])
                        index = o;
                }
                QVERIFY(index >= 0);
                clickItem(window, TestSupport::findItem(item, u"option%1"_s.arg(index)));
                // Ticks are scored by their order, so each one must have arrived before the next
                // click.
                QTRY_COMPARE(
                    static_cast<const CheckableAnswer *>(options->answers()[index])->checkState(), Qt::Checked);
            }
            if (i == 2) {
                // The recall, kept for a person to look at.
                const QImage image = scene.grab();
                QVERIFY(!image.isNull());
                // A failed save does not fail the test. The name carries the size, as in
                // calculations_and_letters_800x600.png.
                image.save(QDir::temp().filePath(
                    u"calculations_and_letters_%1x%2.png"_s.arg(size.width()).arg(size.height())));
            }
            // The question is completed while its item still exists; the item is then deleted
            // before the next question is shown.
            total += TestSupport::Candidate::complete(question).score;
            delete item;
        }
        qInfo() << "Score of the three questions:" << total;
        QCOMPARE(total, score);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
