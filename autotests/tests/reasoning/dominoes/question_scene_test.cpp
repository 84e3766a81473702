// The dominoes as the program shows them: the pack's grid with its blank domino, halves chosen with
// clicks or with the arrow keys and the space bar, the explanation revealed once completed, and the
// scores the three questions make.
#include <QQuickItem>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/questions/question.h"
#include "misc/shapes_image_provider.h"
#include "models/test_variant.h"
#include "support/candidate.h"
#include "support/find_item.h"
#include "support/kind_scene_test.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "support/spoiler_check.h"
#include "core/statements/textual_statement.h"
#include "tests/reasoning/dominoes/question.h"
#include "tests/reasoning/dominoes/test.h"

using namespace Qt::StringLiterals;
using Core::Answers::CheckableAnswer;
using Core::Answers::CompositeAnswer;
using Tests::Reasoning::Dominoes::Test;

namespace {

// The place of the right half in each set, or of a wrong one.
int chosenHalf(const CompositeAnswer *set, bool right)
{
    const auto &choices = set->answers();
    for (int i = 0; i < choices.size(); ++i) {
        if (qobject_cast<CheckableAnswer *>(choices[i])->childAnswer()->verified() == right)
            return i;
    }
    return -1;
}

} // namespace

class QuestionSceneTest : public TestSupport::KindSceneTestOf<Test>
{
    Q_OBJECT

private slots:
    void takesThreeQuestions_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("keys");
        QTest::addColumn<int>("innerScore");
        QTest::newRow("right halves clicked") << true << false << 3;
        QTest::newRow("wrong halves clicked") << false << false << 0;
        QTest::newRow("right halves keyed") << true << true << 3;
    }

    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(bool, keys);
        QFETCH(int, innerScore);
        TestSupport::KindRunner runner(*m_kind, 21, QVariantMap {}, 3);
        runner.variant()->setAllottedTimeMs(90000);
        TestSupport::SceneHost scene({ 800, 900 });
        // The engine owns the provider.
        scene.engine.addImageProvider(u"shapes"_s, new Misc::ShapesImageProvider);
        QVERIFY(scene.show());
        int inner = 0;
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *question = runner.next();
            Core::Questions::Question *shown = TestSupport::QuestionTree::innermost(question);
            QQuickItem *item = scene.showQuestion(shown);
            QVERIFY(item);
            // How to answer is on screen, in the words of the other kinds.
            QVERIFY(TestSupport::findShownText(item,
                u"Tick the top half, then the bottom half, of the missing domino: click it or press its digit; Up "
                u"and Down go from one row to the other."_s));
            const auto &sets = qobject_cast<CompositeAnswer *>(shown->property("answer").value<QObject *>())->answers();
            // The keys start on the first top half, and keep their place from one set to the other.
            int keyed = 0;
            for (int set = 0; set < 2; ++set) {
                const int half = chosenHalf(qobject_cast<CompositeAnswer *>(sets[set]), right);
                if (keys) {
                    scene.keepKeys();
                    if (set == 1)
                        QTest::keyClick(scene.window.get(), Qt::Key_Down);
                    for (; keyed != half; keyed = (keyed + 1) % 7)
                        QTest::keyClick(scene.window.get(), Qt::Key_Right);
                    QTest::keyClick(scene.window.get(), Qt::Key_Space);
                } else {
                    clickItem(scene.window.get(),
                        TestSupport::findItemShowing(
                            item, qobject_cast<CompositeAnswer *>(sets[set])->answers().at(half)));
                }
                QCOMPARE(qobject_cast<CheckableAnswer *>(qobject_cast<CompositeAnswer *>(sets[set])->answers().at(half))
                             ->checkState(),
                    Qt::Checked);
            }
            QVERIFY(shown->userCanGoToNext());
            const auto result = TestSupport::Candidate::complete(question);
            inner += shown->score();
            total += result.score;
            // The explanation shows once asked for.
            const auto *explanation = dynamic_cast<const Tests::Reasoning::Dominoes::Question *>(shown)->explanation();
            TestSupport::revealsTheExplanation(scene.window.get(), item, explanation);
            const QString text
                = qobject_cast<const Core::Statements::TextualStatement *>(explanation->statementToSpoil())->text();
            QVERIFY(text.contains(u"Missing domino"_s) || text.contains(u"Mirror"_s));
            delete item;
        }
        QCOMPARE(inner, innerScore);
        QCOMPARE(total > 0, right);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
