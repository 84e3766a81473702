// The series as the program shows them: the pack's scene, an option chosen with a click or a digit key,
// the rule revealed once answered, and the scores the three questions make.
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
#include "support/spoiler_check.h"
#include "tests/reasoning/series/question.h"
#include "tests/reasoning/series/test.h"

using namespace Qt::StringLiterals;
using Tests::Reasoning::Series::Test;

class QuestionSceneTest : public TestSupport::KindSceneTestOf<Test>
{
    Q_OBJECT

private slots:
    void takesThreeQuestions_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("byKey");
        // A right inner question scores 1, so three right answers make 3 and three wrong ones make
        // 0.
        QTest::addColumn<int>("innerScore");
        QTest::newRow("the right option clicked") << true << false << 3;
        QTest::newRow("the right option keyed") << true << true << 3;
        QTest::newRow("a wrong option clicked") << false << false << 0;
    }

    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(bool, byKey);
        QFETCH(int, innerScore);
        TestSupport::KindRunner runner(*m_kind, 21, QVariantMap {}, 3);
        // Set before the first question is drawn, while the variant can still shape all three.
        runner.variant()->setAllottedTimeMs(90000);
        TestSupport::SceneHost scene({ 840, 700 });
        QVERIFY(scene.show());
        int inner = 0;
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *question = runner.next();
            QQuickItem *item = scene.showQuestion(TestSupport::QuestionTree::innermost(question));
            QVERIFY(item);
            const auto options = TestSupport::QuestionTree::collect<Core::Answers::CheckableAnswer>(question);
            QCOMPARE(options.size(), 5);
            int chosen = 0;
            // Stops at the first option whose verdict equals the wanted one. With the right option
            // at index 0, a right row keeps 0 and a wrong row moves on to 1. It needs both a right
            // and a wrong option among the five.
            while (options[chosen]->childAnswer()->verified() != right)
                ++chosen;
            if (byKey) {
                item->forceActiveFocus();
                // The key goes to the item with active focus, hence the call before. Keys count
                // from 1 and indices from 0: option 0 is Key_1, option 4 is Key_5.
                QTest::keyClick(scene.window.get(), Qt::Key(Qt::Key_1 + chosen));
            } else {
                // The object names count from 0, unlike the keys, so the index goes in unchanged.
                clickItem(scene.window.get(), TestSupport::findItem(item, u"option%1"_s.arg(chosen)));
            }
            QCOMPARE(options[chosen]->checkState(), Qt::Checked);
            const auto result = TestSupport::Candidate::complete(question);
            TestSupport::revealsTheExplanation(scene.window.get(), item,
                dynamic_cast<Tests::Reasoning::Series::Question *>(TestSupport::QuestionTree::innermost(question))
                    ->explanation());
            // Both scores are read after completion: the inner one counts right answers, the other
            // comes from the completed result.
            inner += TestSupport::QuestionTree::innermost(question)->score();
            total += result.score;
            // The test deletes the item itself, so the next round starts with a fresh one.
            delete item;
        }
        QCOMPARE(inner, innerScore);
        // Just the sign is compared: right answers must earn something, wrong ones nothing above
        // zero.
        QCOMPARE(total > 0, right);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
