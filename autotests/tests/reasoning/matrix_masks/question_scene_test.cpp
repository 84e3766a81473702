// The matrix masks as the program shows them: the pack's letter matrix and masks, a string of each
// mask chosen with a click or with its number on the keyboard, and the scores of three questions.
#include <QQuickItem>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/questions/statements_answers_question.h"
#include "support/candidate.h"
#include "support/find_item.h"
#include "support/kind_scene_test.h"
#include "support/kind_runner.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "tests/reasoning/matrix_masks/test.h"

using namespace Qt::StringLiterals;
using Core::Answers::CompositeAnswer;
using Tests::Reasoning::MatrixMasks::Test;

namespace {

// The option of the group that is right, or the first that is not.
int optionOf(const CompositeAnswer *group, bool right)
{
    for (qsizetype i = 0; i < group->answers().size(); ++i) {
        const auto *option = qobject_cast<const Core::Answers::CheckableAnswer *>(group->answers()[i]);
        if (option->childAnswer()->verified() == right)
            return int(i);
    }
    return -1;
}

} // namespace

class QuestionSceneTest : public TestSupport::KindSceneTest
{
    Q_OBJECT

public:
    QuestionSceneTest()
        : KindSceneTest(Test::staticUuid())
    { }

private slots:
    // The first question right by clicks, the second right by keys, the third with a wrong string
    // for its second mask.
    void takesThreeQuestions()
    {
        constexpr int masks = 2;
        TestSupport::KindRunner runner(*m_kind, 23,
            QVariantMap { { u"matrix_size"_s, 5 }, { u"mask_matrix_count"_s, masks },
                { u"mask_matrix_item_count"_s, 4 }, { u"answer_count"_s, 4 } },
            3);
        TestSupport::SceneHost scene({ 900, 520 });
        QVERIFY(scene.show());
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            auto *question = dynamic_cast<Core::Questions::StatementsAnswersQuestion *>(runner.next());
            QVERIFY(question);
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            // The letter matrix, then the masks.
            QVERIFY(TestSupport::findItem(item, u"statement%1"_s.arg(masks)));
            const auto *outer = qobject_cast<CompositeAnswer *>(question->answer());
            // The keyboard's cursor starts on the first string of the first group and keeps its place
            // from one group to the next.
            int keyed = 0;
            for (int m = 0; m < masks; ++m) {
                const auto *group = qobject_cast<CompositeAnswer *>(outer->answers()[m]);
                const int option = optionOf(group, i < 2 || m == 0);
                if (i == 1) {
                    item->forceActiveFocus();
                    if (m > 0)
                        QTest::keyClick(scene.window.get(), Qt::Key_Down);
                    for (; keyed != option; keyed = (keyed + 1) % 4)
                        QTest::keyClick(scene.window.get(), Qt::Key_Right);
                    QTest::keyClick(scene.window.get(), Qt::Key_Space);
                } else {
                    // Another string first: the group keeps one choice.
                    clickItem(
                        scene.window.get(), TestSupport::findItemShowing(item, group->answers()[(option + 1) % 4]));
                    clickItem(scene.window.get(), TestSupport::findItemShowing(item, group->answers()[option]));
                }
                for (int o = 0; o < 4; ++o) {
                    const auto *checkable = qobject_cast<const Core::Answers::CheckableAnswer *>(group->answers()[o]);
                    QCOMPARE(checkable->checkState() == Qt::Checked, o == option);
                }
            }
            total += TestSupport::Candidate::complete(question).score;
            delete item;
        }
        QCOMPARE(total, 2);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
