// The general efficiency as the program shows it: the pack's board, each option ticked with a click, the
// scores the three questions make, and the law revealed once a question is completed.
#include <QQuickItem>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/questions/question.h"
#include "support/candidate.h"
#include "support/find_item.h"
#include "support/kind_scene_test.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "support/spoiler_check.h"
#include "tests/reasoning/general_efficiency/question.h"
#include "tests/reasoning/general_efficiency/test.h"
#include "tests/reasoning/laws/law.h"

using namespace Qt::StringLiterals;
using Tests::Reasoning::GeneralEfficiency::Test;

// Goes through whole questions in a real window, with clicks in place of direct calls, so the
// items and the answers behind them are tested together.
class QuestionSceneTest : public TestSupport::KindSceneTestOf<Test>
{
    Q_OBJECT

private slots:
    void takesThreeQuestions_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("score");
        // Each question completed with just the right options ticked is worth one point, and with
        // just the wrong ones none.
        QTest::newRow("the following ones ticked") << true << 3;
        QTest::newRow("the breaking ones ticked") << false << 0;
    }

    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(int, score);
        // A seed whose three questions show words, numbers and figures.
        TestSupport::KindRunner runner(*m_kind, 1, QVariantMap {}, 3);
        TestSupport::SceneHost scene({ 1000, 800 });
        QVERIFY(scene.show());
        int total = 0;
        // Collects the law family of each question; a set, so that a repeated family shows as a
        // smaller size at the end.
        QSet<int> families;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *question = runner.next();
            families.insert(Tests::Reasoning::Laws::Law::familyOf(
                dynamic_cast<Tests::Reasoning::GeneralEfficiency::Question *>(question)->lawType));
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            const auto options = TestSupport::QuestionTree::collect<Core::Answers::CheckableAnswer>(question);
            QCOMPARE(options.size(), 6);
            for (int option = 0; option < options.size(); ++option) {
                // One condition serves both rows: it picks the options that are right in the first
                // row and those that are wrong in the second.
                if (options[option]->childAnswer()->verified() == right) {
                    clickItem(scene.window.get(), TestSupport::findItem(item, u"option%1"_s.arg(option)));
                    QCOMPARE(options[option]->checkState(), Qt::Checked);
                }
            }
            // The question is completed after the clicks, so the score comes from what they
            // ticked, and before the explanation is looked for.
            total += TestSupport::Candidate::complete(question).score;
            TestSupport::revealsTheExplanation(scene.window.get(), item,
                dynamic_cast<Tests::Reasoning::GeneralEfficiency::Question *>(question)->explanation());
            // Removes this question's item before the next one is shown in the same window.
            delete item;
        }
        QCOMPARE(total, score);
        // Three questions and three families mean that no family came twice, which depends on the
        // seed given to the runner.
        QCOMPARE(families.size(), 3);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
