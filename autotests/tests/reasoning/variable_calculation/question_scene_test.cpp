// Variable calculations as the program shows them: the engine's question scene, its phases one at a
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
#include "core/statements/textual_statement.h"
#include "core/statements/visible_when_completed_statement.h"
#include "support/find_item.h"
#include "support/kind_scene_test.h"
#include "support/kind_runner.h"
#include "support/manual_clock.h"
#include "support/question_tree.h"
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

using TestSupport::QuestionTree;

// The texts of the statement that are not blank, those under the corrections apart.
QStringList textsOf(Core::Statements::Statement *statement, bool corrections)
{
    QStringList texts;
    const auto hidden = QuestionTree::collect<Core::Statements::VisibleWhenCompletedStatement>(statement);
    for (auto *correction : hidden) {
        for (const auto *text : QuestionTree::collect<Core::Statements::TextualStatement>(correction))
            texts.append(text->text());
    }
    if (corrections)
        return texts;
    QStringList shown;
    for (const auto *text : QuestionTree::collect<Core::Statements::TextualStatement>(statement)) {
        if (!text->text().isEmpty() && !texts.contains(text->text()))
            shown.append(text->text());
    }
    return shown;
}

// Whether the scene shows all of the texts, or none of them.
bool shows(QQuickItem *scene, const QStringList &texts, bool all = true)
{
    for (const QString &text : texts) {
        if (bool(TestSupport::findShownText(scene, text)) != all)
            return false;
    }
    return true;
}

Core::Answers::CheckableAnswer *option(Question *question, int index)
{
    return qobject_cast<Core::Answers::CheckableAnswer *>(question->choice()->answers()[index]);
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
            const std::size_t calculation = phases.size() - 2;
            for (std::size_t phase = 0; phase < phases.size(); ++phase) {
                QCOMPARE(question->sequence()->currentIndex(), phase);
                QTRY_VERIFY(shows(item, textsOf(phases[phase], false)));
                if (phase > 0)
                    QTRY_VERIFY(shows(item, textsOf(phases[phase - 1], false), false));
                // The announcement shows the rule too: the corrections are hidden in their own phase.
                if (phase == calculation)
                    QVERIFY(shows(item, textsOf(phases[calculation], true), false));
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
                QQuickItem *choice = TestSupport::findItemShowing(item, option(question, chosen));
                QTRY_VERIFY(choice && choice->isVisible());
                clickItem(scene.window.get(), choice);
            }
            QCOMPARE(option(question, chosen)->checkState(), Qt::Checked);
            // The answer's time ends the question.
            clock.advance(std::chrono::milliseconds(1500));
            QCOMPARE(timeout.count(), 1);
            question->complete();
            total += question->score();
            // Reviewed, it shows its calculation again, with the result and the rule, and stays.
            QCOMPARE(question->sequence()->currentIndex(), calculation);
            QTRY_VERIFY(shows(item, textsOf(phases[calculation], false)));
            QTRY_VERIFY(shows(item, textsOf(phases[calculation], true)));
            QCOMPARE(textsOf(phases[calculation], true).size(), 2);
            // Fully shown: the review is not faded in and out again.
            QQuickItem *sequence = TestSupport::findItemShowing(item, question->sequence());
            QVERIFY(sequence);
            QVERIFY(!sequence->property("fading").toBool());
            qreal opacity = 1;
            for (QQuickItem *at = TestSupport::findShownText(item, textsOf(phases[calculation], true).constFirst()); at;
                 at = at->parentItem())
                opacity *= at->opacity();
            QCOMPARE(opacity, 1.0);
            delete item;
        }
        QCOMPARE(total, score);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
