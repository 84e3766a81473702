// The false equations as the program shows them: the pack's grid, each cell ticked with a click, and
// the scores the three questions make.
#include <QQuickItem>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/questions/question.h"
#include "models/test_variant.h"
#include "support/candidate.h"
#include "support/find_item.h"
#include "support/kind_scene_test.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "tests/reasoning/false_equations/test.h"

using namespace Qt::StringLiterals;
using Tests::Reasoning::FalseEquations::Test;

// Both tests' scores rest on one fixed seed, so the two data rows see the same equations and
// differ only in the cells they tick.
class QuestionSceneTest : public TestSupport::KindSceneTestOf<Test>
{
    Q_OBJECT

private slots:
    void takesThreeQuestions_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("innerScore");
        QTest::newRow("the false ones ticked") << true << 3;
        QTest::newRow("the true ones ticked") << false << 0;
    }

    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(int, innerScore);
        constexpr int rows = 4;
        constexpr int columns = 3;
        TestSupport::KindRunner runner(
            *m_kind, 12, QVariantMap { { u"row_count"_s, rows }, { u"column_count"_s, columns } }, 3);
        // Set before the first question is drawn, as the time is shared among the three questions:
        // 90000 ms makes 30000 ms each.
        runner.variant()->setAllottedTimeMs(90000);
        TestSupport::SceneHost scene({ 840, 700 });
        QVERIFY(scene.show());
        int inner = 0;
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *question = runner.next();
            QQuickItem *item = scene.showQuestion(TestSupport::QuestionTree::innermost(question));
            QVERIFY(item);
            const auto cells = TestSupport::QuestionTree::collect<Core::Answers::CheckableAnswer>(question);
            // 4 x 3 makes 12 cells. Without this check an empty list would skip the clicks, and
            // the row that expects 0 could pass with nothing ticked.
            QCOMPARE(cells.size(), rows * columns);
            for (int cell = 0; cell < cells.size(); ++cell) {
                // The child answer is verified when its equation is false, so the clicks go to the
                // false equations when right is true and to the true ones otherwise.
                if (cells[cell]->childAnswer()->verified() == right) {
                    clickItem(scene.window.get(), TestSupport::findItemShowing(item, cells[cell]));
                    // Checked after each click, so that a click that misses its cell fails here
                    // and not as a puzzling score at the end.
                    QCOMPARE(cells[cell]->checkState(), Qt::Checked);
                }
            }
            const auto result = TestSupport::Candidate::complete(question);
            inner += TestSupport::QuestionTree::innermost(question)->score();
            total += result.score;
            delete item;
        }
        QCOMPARE(inner, innerScore);
        // Only the sign of the completed results is compared; the exact sum is checked on the
        // innermost questions, where three right grids make 3.
        QCOMPARE(total > 0, right);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
