// The tubes and balls as the program shows them: the pack's scene with the two situations painted, the
// counts chosen with a click or a digit key, and, once completed, the correction browsed with its
// buttons; the scores the three questions make.
#include <QQuickItem>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/textual_answer.h"
#include "core/questions/question.h"
#include "core/statements/previous_next_buttons_statement.h"
#include "core/statements/sequential_statement.h"
#include "models/test_variant.h"
#include "support/candidate.h"
#include "support/find_item.h"
#include "support/kind_scene_test.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "tests/reasoning/tubes_and_balls/statement.h"
#include "tests/reasoning/tubes_and_balls/test.h"

using namespace Qt::StringLiterals;
using Tests::Reasoning::TubesAndBalls::Test;
using TestSupport::QuestionTree;

namespace {

// The count of the option asked for: the right one, or the first wrong one.
QString countToChoose(Core::Questions::Question *question, bool right)
{
    for (const auto *option : QuestionTree::collect<Core::Answers::CheckableAnswer>(question)) {
        if (option->childAnswer()->verified() == right)
            return qobject_cast<const Core::Answers::TextualAnswer *>(option->childAnswer())->text();
    }
    return {};
}

// The painted start: the second member of the first situation's composite, which owns it.
QQuickItem *startItem(QQuickItem *scene, Core::Questions::Question *question)
{
    const auto *painted = QuestionTree::collect<Tests::Reasoning::TubesAndBalls::Statement>(question).value(0);
    QQuickItem *situation = painted ? TestSupport::findItemShowing(scene, painted->parent()) : nullptr;
    return situation ? TestSupport::findItem(situation, u"statement1"_s) : nullptr;
}

// The item of the option of that count.
QQuickItem *optionItem(QQuickItem *scene, Core::Questions::Question *question, const QString &count)
{
    for (const auto *option : QuestionTree::collect<Core::Answers::CheckableAnswer>(question)) {
        if (qobject_cast<const Core::Answers::TextualAnswer *>(option->childAnswer())->text() == count)
            return TestSupport::findItemShowing(scene, option);
    }
    return nullptr;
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
        QTest::addColumn<int>("innerScore");
        QTest::newRow("the fewest moves") << true << 3;
        QTest::newRow("other counts") << false << 0;
    }

    // The first two answered with a click, the last with its digit key.
    void takesThreeQuestions()
    {
        QFETCH(bool, right);
        QFETCH(int, innerScore);
        const QVariantMap parameters { { u"tube_sizes"_s, u"[3;2;1]"_s }, { u"ball_count"_s, 3 },
            { u"move_count"_s, u"2;6"_s } };
        TestSupport::KindRunner runner(*m_kind, 17, parameters, 3);
        runner.variant()->setAllottedTimeMs(90000);
        TestSupport::SceneHost scene({ 900, 800 });
        QVERIFY(scene.show());
        int inner = 0;
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *question = runner.next();
            QQuickItem *item = scene.showQuestion(QuestionTree::innermost(question));
            QVERIFY(item);
            QQuickItem *start = startItem(item, question);
            QVERIFY(start);
            QCOMPARE(start->size(), QSizeF(260, 228));
            const auto *steps = QuestionTree::collect<Core::Statements::SequentialStatement>(question).value(0);
            const auto shown = [item](const QObject *object) {
                const QQuickItem *found = TestSupport::findItemShowing(item, object);
                return found && found->isVisible();
            };
            QVERIFY(!shown(steps));
            QVERIFY(!TestSupport::findShownText(item, u"Correction"_s));
            const QString count = countToChoose(question, right);
            if (i < 2) {
                clickItem(scene.window.get(), optionItem(item, question, count));
            } else {
                item->forceActiveFocus();
                QTest::keyClick(scene.window.get(), char(u'0' + count.toInt()));
            }
            QCOMPARE(countToChoose(question, true) == count, right);
            const auto chosen = QuestionTree::collect<Core::Answers::CheckableAnswer>(question);
            QCOMPARE(std::count_if(chosen.cbegin(), chosen.cend(),
                         [](const auto *option) { return option->checkState() == Qt::Checked; }),
                1);
            const auto result = TestSupport::Candidate::complete(question);
            inner += QuestionTree::innermost(question)->score();
            total += result.score;

            // The correction appears and its buttons step through the way.
            QTRY_VERIFY(shown(steps));
            QVERIFY(TestSupport::findShownText(item, u"Correction"_s));
            auto *browse = QuestionTree::collect<Core::Statements::PreviousNextButtonsStatement>(question).value(0);
            QQuickItem *buttons = TestSupport::findItemShowing(item, browse);
            QVERIFY(buttons && buttons->isVisible());
            const QString last = browse->centerText().section(u'/', 1);
            QCOMPARE(browse->centerText(), u"Step 0/"_s + last);
            clickItem(scene.window.get(), buttons->childItems().value(2));
            QCOMPARE(browse->centerText(), u"Step 1/"_s + last);
            clickItem(scene.window.get(), buttons->childItems().value(0));
            QCOMPARE(browse->centerText(), u"Step 0/"_s + last);
            delete item;
        }
        QCOMPARE(inner, innerScore);
        QCOMPARE(total > 0, right);
    }

    // The painted situation: the tubes' outline, the balls in their colours at the places of three
    // tubes, and nothing above the balls a tube holds.
    void paintsTheBallsInTheirColours()
    {
        const QVariantMap parameters { { u"tube_sizes"_s, u"[3;2;1]"_s }, { u"ball_count"_s, 3 },
            { u"move_count"_s, u"0;6"_s } };
        TestSupport::KindRunner runner(*m_kind, 4, parameters, 1);
        TestSupport::SceneHost scene({ 900, 800 });
        QVERIFY(scene.show());
        Core::Questions::Question *question = runner.next();
        QQuickItem *item = scene.showQuestion(QuestionTree::innermost(question));
        QQuickItem *start = startItem(item, question);
        QVERIFY(start);
        const auto &situation
            = QuestionTree::collect<Tests::Reasoning::TubesAndBalls::Statement>(question).value(0)->situation();
        waitForLayout(scene.window.get());
        const QImage image = scene.grab();
        const QPointF origin = start->mapToScene(QPointF(0, 0));
        for (std::size_t tube = 0; tube < situation.size(); ++tube) {
            for (std::size_t k = 0; k < 3; ++k) {
                // Near the edge of the ball, clear of its number.
                const QPoint probe = (origin + QPointF(96.0 * tube + 34, 224 - (k + 1) * 70 + 8)).toPoint();
                const QColor expected = k < situation[tube].balls.size()
                    ? Tests::Reasoning::TubesAndBalls::Statement::ballColor(situation[tube].balls[k])
                    : QColor(Qt::white);
                QVERIFY2(TestSupport::near(image.pixelColor(probe), expected),
                    qPrintable(u"tube %1, place %2: %3"_s.arg(tube).arg(k).arg(image.pixelColor(probe).name())));
            }
        }
        delete item;
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
