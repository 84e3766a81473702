// Syllogisms as the program shows them: the pack's scene of the kind, a conclusion chosen with the
// mouse or its digit key, and the score of three questions; with the matrix, its page on the test
// clock, the syllogism, then the matrix rebuilt by clicks on its cells.
#include <chrono>

#include <QTest>

#include "core/questions/composite_question.h"
#include "support/manual_clock.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/logical_deduction/matrix_pages.h"
#include "tests/reasoning/logical_deduction/test.h"
#include "tests/verbal/verbal_scene.h"

using namespace Qt::StringLiterals;
using namespace Tests::Reasoning::LogicalDeduction;

class QuestionSceneTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before all tests; if a check fails here, Qt Test skips them all, so m_kind needs
    // no further check.
    void initTestCase()
    {
        QVERIFY(m_environment.packsRegistered());
        m_kind = dynamic_cast<Test *>(m_environment.find(Test::staticUuid()));
        QVERIFY(m_kind);
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // answerRows() has to supply the right, withKeys and score columns that the test fetches.
    void takesThreeQuestions_data() { VerbalScene::answerRows(1, 0); }

    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(bool, withKeys);
        QFETCH(int, score);
        TestSupport::KindRunner runner(*m_kind, 17, parameters(false), 3);
        QCOMPARE(VerbalScene::takeThreeQuestions(runner, right, withKeys), score);
    }

    void takesThreeQuestionsWithTheMatrix_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("score");
        // Each question is worth two points, one for the syllogism and one for the matrix, so
        // three make six.
        QTest::newRow("right") << true << 6;
        QTest::newRow("wrong") << false << 0;
    }

    void takesThreeQuestionsWithTheMatrix()
    {
        QFETCH(bool, right);
        QFETCH(int, score);
        TestSupport::ManualClock clock;
        TestSupport::KindRunner runner(*m_kind, 29, parameters(true), 3);
        TestSupport::SceneHost scene({ 840, 700 });
        QVERIFY(scene.show());
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            auto *question = qobject_cast<Core::Questions::CompositeQuestion *>(runner.next());
            QVERIFY(question);
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            question->start();
            auto *answer = TestSupport::QuestionTree::collect<MatrixAnswer>(question).value(0);
            // Read before any click: it is both what the page must show and what is to be rebuilt.
            const QList<int> memorised = answer->referenceMatrix()->cells();
            for (int cell = 0; cell < 9; ++cell) {
                // Items are named by row and column: cell 5 is shown_1_2.
                const QQuickItem *shown = TestSupport::findItem(item, u"shown_%1_%2"_s.arg(cell / 3).arg(cell % 3));
                QVERIFY(shown);
                QCOMPARE(shown->property("shape").toInt(), memorised[cell]);
            }
            // The page stays until its time is up.
            QVERIFY(!question->canGoNext());
            // The page's whole time, in one step of the test clock, so nothing waits ten real
            // seconds.
            clock.advance(std::chrono::milliseconds(10000));
            // The change of page may need the event loop, so it is awaited rather than checked at
            // once.
            QTRY_COMPARE(question->currentIndex(), std::size_t(1));

            QVERIFY(VerbalScene::answerOnScreen(scene.window.get(), item, question->currentChild(), right, false));
            question->goNext();
            QCOMPARE(question->currentIndex(), std::size_t(2));

            // Each click gives the cell the next shape: as many as the shape's number.
            for (int cell = 0; cell < 9; ++cell) {
                // The matrix to rebuild starts empty, so a shape numbered 3 takes three clicks.
                // For a wrong answer each empty cell gets one click and each filled one none,
                // which makes all nine cells differ.
                const int clicks = right ? memorised[cell] : (memorised[cell] == 0 ? 1 : 0);
                for (int click = 0; click < clicks; ++click)
                    clickItem(
                        scene.window.get(), TestSupport::findItem(item, u"cell_%1_%2"_s.arg(cell / 3).arg(cell % 3)));
            }
            QCOMPARE(answer->verified(), right);
            total += TestSupport::Candidate::complete(question).score;
            // Removed before the next question is shown in the same window.
            delete item;
        }
        QCOMPARE(total, score);
    }

private:
    static QVariantMap parameters(bool withMatrix) { return { { u"memorize_matrix_question"_s, withMatrix } }; }

    TestSupport::KindEnvironment m_environment;
    // Belongs to the environment, so it is never deleted here.
    Test *m_kind = nullptr;
};

// Needs a full GUI application, as it opens a window and clicks in it.
QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
