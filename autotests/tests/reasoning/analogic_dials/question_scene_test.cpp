// The analogue dials as the program shows them: the pack's panel of painted gauges and the values
// below it, ticked with clicks or keys, and the scores the three questions make.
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
#include "tests/reasoning/analogic_dials/statement.h"
#include "tests/reasoning/analogic_dials/test.h"
#include "tests/reasoning/gauges/gauge_item.h"

using namespace Qt::StringLiterals;
using Core::Answers::CheckableAnswer;
using Core::Answers::CompositeAnswer;
using Tests::Reasoning::AnalogicDials::Test;

namespace {

// The groups keep the order of the answer, so an index here is also the place of the quantity on
// the panel. The question must be a StatementsAnswersQuestion with a composite answer, since the
// casts are used unchecked.
QList<CompositeAnswer *> groupsOf(Core::Questions::Question *question)
{
    QList<CompositeAnswer *> groups;
    const auto *answer = qobject_cast<CompositeAnswer *>(
        qobject_cast<Core::Questions::StatementsAnswersQuestion *>(question)->answer());
    for (auto *group : answer->answers())
        groups.append(qobject_cast<CompositeAnswer *>(group));
    return groups;
}

// The option of the group that the candidate ticks: the right one, or none in a group of "0"; wrongly,
// the first wrong one.
int chosen(const CompositeAnswer *group, bool right)
{
    // The child of the box tells whether the option is right, whatever is ticked. In a group of
    // "0" no option is right: asked for a right one this gives -1, asked for a wrong one it gives
    // 0.
    const auto &options = group->answers();
    for (qsizetype i = 0; i < options.size(); ++i)
        if (qobject_cast<const CheckableAnswer *>(options[i])->childAnswer()->verified() == right)
            return int(i);
    return -1;
}

} // namespace

// Shows the questions in a window and works them by mouse or by keys; the kind, m_kind, comes from
// the base class.
class QuestionSceneTest : public TestSupport::KindSceneTestOf<Test>
{
    Q_OBJECT

private slots:
    void takesThreeQuestions_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("score");
        // One point for each question taken without a mistake; wrong ticks bring 0 and take
        // nothing away.
        QTest::newRow("the shown values ticked") << true << 3;
        QTest::newRow("wrong values ticked") << false << 0;
    }

    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(int, score);
        TestSupport::KindRunner runner(*m_kind, 21, QVariantMap {}, 3);
        TestSupport::SceneHost scene({ 1280, 900 });
        QVERIFY(scene.show());
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *question = runner.next();
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            // The scene names its gauges statement0 to statement7. The cast makes sure that a
            // painted gauge stands there, and the width that the layout did not scale it.
            for (int gauge = 0; gauge < 8; ++gauge) {
                const auto *drawn = dynamic_cast<Tests::Reasoning::Gauges::GaugeItem *>(
                    TestSupport::findItem(item, u"statement%1"_s.arg(gauge)));
                QVERIFY(drawn);
                QCOMPARE(drawn->width(), double(Tests::Reasoning::AnalogicDials::Statement::side));
            }
            const auto groups = groupsOf(question);
            for (int group = 0; group < groups.size(); ++group) {
                const int option = chosen(groups[group], right);
                // A group of "0" is answered rightly by leaving it alone.
                if (option < 0)
                    continue;
                clickItem(scene.window.get(), TestSupport::findItemShowing(item, groups[group]->answers()[option]));
                // Checked in the answer and not in the picture, so the click must have gone
                // through the scene to the model.
                QCOMPARE(qobject_cast<CheckableAnswer *>(groups[group]->answers()[option])->checkState(), Qt::Checked);
            }
            total += TestSupport::Candidate::complete(question).score;
            // The item of this question goes before the next one is shown, so a search finds only
            // the current boxes.
            delete item;
        }
        QCOMPARE(total, score);
    }

    // Down and up choose the quantity, a digit ticks its value, and the same digit again unticks it.
    void ticksWithTheKeys()
    {
        TestSupport::KindRunner runner(*m_kind, 4, QVariantMap {}, 1);
        TestSupport::SceneHost scene({ 1280, 900 });
        QVERIFY(scene.show());
        Core::Questions::Question *question = runner.next();
        QQuickItem *item = scene.showQuestion(question);
        QVERIFY(item);
        scene.keepKeys();
        const auto groups = groupsOf(question);
        // Both indexes count from 0, while the digit keys count from 1.
        const auto checkState = [&groups](int group, int option) {
            return qobject_cast<CheckableAnswer *>(groups[group]->answers()[option])->checkState();
        };
        // The first quantity is the current one at the start, so a single Down leads to group 1,
        // and the digit 3 ticks its option 2.
        QTest::keyClick(scene.window.get(), Qt::Key_Down);
        QTest::keyClick(scene.window.get(), Qt::Key_3);
        QCOMPARE(checkState(1, 2), Qt::Checked);
        // Only one value can be ticked in a group, so the 5 also takes away the 3.
        QTest::keyClick(scene.window.get(), Qt::Key_5);
        QCOMPARE(checkState(1, 2), Qt::Unchecked);
        QCOMPARE(checkState(1, 4), Qt::Checked);
        QTest::keyClick(scene.window.get(), Qt::Key_5);
        QCOMPARE(checkState(1, 4), Qt::Unchecked);
        // The first Up leads from group 1 to group 0, the second wraps round to the last one,
        // group 7.
        QTest::keyClick(scene.window.get(), Qt::Key_Up);
        QTest::keyClick(scene.window.get(), Qt::Key_Up);
        QTest::keyClick(scene.window.get(), Qt::Key_1);
        QCOMPARE(checkState(7, 0), Qt::Checked);
        delete item;
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
