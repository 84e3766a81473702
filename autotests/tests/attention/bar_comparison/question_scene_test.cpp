// The bar comparison as the program shows it: the kind made by its start-up hook, its questions in the
// test pack's scene, the bars drawn to their lengths, and the ratio set with the mouse or the keys.
#include <cmath>

#include <QQuickItem>
#include <QTest>

#include "support/find_item.h"
#include "support/kind_scene_test.h"
#include "support/kind_runner.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "tests/attention/bar_comparison/bars.h"
#include "tests/attention/bar_comparison/test.h"

using namespace Qt::StringLiterals;
using Tests::Attention::BarComparison::Answer;
using Tests::Attention::BarComparison::Statement;
using Tests::Attention::BarComparison::Test;

namespace {

// How the ratio is set in a row of the table, if at all.
enum class Setting {
    ClickRight,
    KeysRight,
    ClickWrong,
    Untouched,
};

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
        QTest::addColumn<Setting>("setting");
        QTest::addColumn<int>("score");
        // Each question is worth one point, so a row scores all three or none.
        QTest::newRow("right, by clicks") << Setting::ClickRight << 3;
        QTest::newRow("right, by keys") << Setting::KeysRight << 3;
        QTest::newRow("wrong, by clicks") << Setting::ClickWrong << 0;
        QTest::newRow("untouched") << Setting::Untouched << 0;
    }

    void takesThreeQuestions()
    {
        QFETCH(Setting, setting);
        QFETCH(int, score);
        // The same seed in each row, so all four ways of answering meet the same three questions.
        TestSupport::KindRunner runner(*m_kind, 61, QVariantMap(), 3);
        TestSupport::SceneHost scene({ 640, 520 });
        QVERIFY(scene.show());
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            auto *question = dynamic_cast<Core::Questions::StatementsAnswersQuestion *>(runner.next());
            QQuickItem *item = scene.showQuestion(question);
            QVERIFY(item);
            const auto *bars = qobject_cast<const Statement *>(question->statement());
            auto *ratio = qobject_cast<Answer *>(question->answer());
            QQuickItem *left = TestSupport::findItem(item, u"leftBar"_s);
            QQuickItem *right = TestSupport::findItem(item, u"rightBar"_s);
            QVERIFY(left && right);
            // Compares proportions, not pixels, so the scale of the drawing does not matter.
            QCOMPARE(left->height() / right->height(), bars->leftBarValue() / bars->rightBarValue());
            QVERIFY(!TestSupport::findItem(item, u"ratioHandle"_s)->isVisible());

            QQuickItem *track = TestSupport::findItem(item, u"ratioTrack"_s);
            // Clicks at a fraction of the track's width, half way up: 0.25 is a quarter of the way
            // along. The layout has to settle first, or the track could be mapped to a place that
            // it then leaves.
            const auto clickAt = [&](double value) {
                waitForLayout(scene.window.get());
                QTest::mouseClick(scene.window.get(), Qt::LeftButton, {},
                    track->mapToScene(QPointF(track->width() * value, track->height() / 2)).toPoint());
            };
            const double target = ratio->rightRatio();
            switch (setting) {
            case Setting::ClickRight:
                clickAt(target);
                // The click falls on a whole pixel, so the ratio can be slightly off the target.
                QVERIFY(std::abs(ratio->userRatio() - target) <= 0.01);
                break;
            case Setting::KeysRight: {
                // Key events go to the item with the focus.
                item->forceActiveFocus();
                QTest::keyClick(scene.window.get(), Qt::Key_Right);
                // The first key press on an unset ratio puts it in the middle, from where the
                // steps below are counted.
                QCOMPARE(ratio->userRatio(), 0.5);
                // Each page key moves by a tenth: for a target of 0.3 this is -2, hence two
                // presses of Page Down. Rounding matters, as a difference just short of a whole
                // number would be cut down to one step too few.
                const int tenths = int(std::lround((target - 0.5) * 10));
                for (int step = 0; step < std::abs(tenths); ++step)
                    QTest::keyClick(scene.window.get(), tenths > 0 ? Qt::Key_PageUp : Qt::Key_PageDown);
                QCOMPARE(ratio->userRatio(), target);
                break;
            }
            case Setting::ClickWrong:
                // Moves towards the far side, so that the click stays on the track: 0.7 gives 0.4,
                // 0.2 gives 0.5. Being 0.3 off is well beyond the tolerance.
                clickAt(target > 0.5 ? target - 0.3 : target + 0.3);
                break;
            case Setting::Untouched:
                break;
            }
            // Holds for the untouched row too: the user may leave a question without setting a
            // ratio.
            QVERIFY(question->userCanGoToNext());
            question->complete();
            total += question->score();
            // Removed before the next round shows its own question in the same window.
            delete item;
        }
        QCOMPARE(total, score);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
