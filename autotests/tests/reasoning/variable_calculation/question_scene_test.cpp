// Variable calculations as the program shows them: the pack's scene of the kind, its phases one at a
// time on the test clock, "Correct" or "Incorrect" chosen with a click or its digit key once they are
// over, the score of three questions, and the calculation shown again with its correction.
#include <chrono>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/statements/sequential_timed_statement.h"
#include "support/find_item.h"
#include "support/kind_scene_test.h"
#include "support/kind_runner.h"
#include "support/manual_clock.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "tests/reasoning/variable_calculation/question.h"
#include "tests/reasoning/variable_calculation/test.h"

using namespace Qt::StringLiterals;
using Tests::Reasoning::VariableCalculation::Question;
using Tests::Reasoning::VariableCalculation::Test;

namespace {

const QVariantMap parameters { { u"literal_value_range"_s, u"1;9"_s }, { u"variables"_s, u"AB"_s },
    { u"variable_duration_ms"_s, 1200 }, { u"calculation_duration_ms"_s, 1000 }, { u"pause_duration_ms"_s, 300 },
    { u"answer_duration_ms"_s, 1500 }, { u"literal_count"_s, 3 }, { u"literal_multiple"_s, 1 } };

QString shownText(QQuickItem *scene, const QString &name)
{
    const QQuickItem *text = TestSupport::findItem(scene, name);
    return text && text->isVisible() ? text->property("text").toString() : QString();
}

Core::Answers::CheckableAnswer *option(Question *question, int index)
{
    return qobject_cast<Core::Answers::CheckableAnswer *>(
        qobject_cast<Core::Answers::CompositeAnswer *>(question->choice())->answers()[index]);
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
    void takesThreeQuestions_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("withKeys");
        QTest::addColumn<int>("score");
        QTest::newRow("right, by clicks") << true << false << 3;
        QTest::newRow("wrong, by clicks") << false << false << 0;
        QTest::newRow("right, by keys") << true << true << 3;
    }

    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(bool, withKeys);
        QFETCH(int, score);
        TestSupport::ManualClock clock;
        TestSupport::KindRunner runner(*m_kind, 23, parameters, 3);
        TestSupport::SceneHost scene({ 720, 480 });
        QVERIFY(scene.show());
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            auto *question = dynamic_cast<Question *>(runner.next());
            QVERIFY(question);
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            QSignalSpy timeout(question, &Core::Base::TimeableVisualizable::timeout);
            question->start();
            const auto phases = question->sequence()->statements();
            for (std::size_t phase = 0; phase < phases.size(); ++phase) {
                QCOMPARE(question->phaseIndex(), int(phase));
                const QVariantMap shown = question->phases()[qsizetype(phase)].toMap();
                QCOMPARE(shownText(item, u"phaseLead"_s), shown.value(u"lead"_s).toString());
                QCOMPARE(shownText(item, u"phaseHeading"_s), shown.value(u"heading"_s).toString());
                clock.advance(std::chrono::milliseconds(phases[phase]->allottedTime()));
            }
            QVERIFY(question->answerVisible());
            const int chosen = option(question, 0)->childAnswer()->verified() == right ? 0 : 1;
            if (withKeys) {
                // The keys go to the scene's focused item, whichever window of the display is active.
                item->forceActiveFocus();
                waitForLayout(scene.window.get());
                QTest::keyClick(scene.window.get(), Qt::Key(Qt::Key_1 + chosen));
            } else {
                clickItem(scene.window.get(), TestSupport::findItem(item, u"option%1"_s.arg(chosen)));
            }
            QCOMPARE(option(question, chosen)->checkState(), Qt::Checked);
            // The answer's time ends the question.
            clock.advance(std::chrono::milliseconds(1500));
            QCOMPARE(timeout.count(), 1);
            question->complete();
            total += question->score();
            // Reviewed, it shows its calculation again, with the result and the rule.
            const QVariantMap calculation = question->phases()[question->phaseIndex()].toMap();
            QCOMPARE(question->phaseIndex(), int(phases.size()) - 2);
            QCOMPARE(shownText(item, u"phaseLead"_s), calculation.value(u"lead"_s).toString());
            QCOMPARE(shownText(item, u"correction0"_s), calculation.value(u"result"_s).toString());
            QCOMPARE(shownText(item, u"correction1"_s), calculation.value(u"rule"_s).toString());
            delete item;
        }
        QCOMPARE(total, score);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
