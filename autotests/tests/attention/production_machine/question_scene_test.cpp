// The production machine as the program shows it: the pack's scene over the two boards, their
// painted backgrounds under the arrows, and the clearing buttons clicked as a candidate clicks them.
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include "models/test_variant.h"
#include "support/find_item.h"
#include "support/kind_scene_test.h"
#include "support/kind_runner.h"
#include "support/manual_clock.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "tests/attention/production_machine/question.h"
#include "tests/attention/production_machine/test.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Tests::Attention::ProductionMachine::Question;
using Tests::Attention::ProductionMachine::Test;

class QuestionSceneTest : public TestSupport::KindSceneTest
{
    Q_OBJECT

public:
    QuestionSceneTest()
        : KindSceneTest(Test::staticUuid())
    { }

private slots:
    // Three questions run to their end: watched, each scores its maximum; with the lines cleared
    // through the scene once arrows are on, what was thrown away is lost.
    void takesThreeQuestions_data()
    {
        QTest::addColumn<bool>("clear");
        QTest::newRow("watched") << false;
        QTest::newRow("cleared after the first move") << true;
    }

    void takesThreeQuestions()
    {
        QFETCH(bool, clear);
        TestSupport::ManualClock clock;
        TestSupport::KindRunner runner(*m_kind, 23,
            QVariantMap { { u"max_blue_count_in_critical_zone"_s, 12 }, { u"max_total_count_in_critical_zone"_s, 24 } },
            3);
        runner.variant()->setAllottedTimeMs(120000);
        TestSupport::SceneHost scene({ 1100, 800 });
        QVERIFY(scene.show());
        int score = 0;
        unsigned int maximum = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *wrapper = runner.next();
            auto *question = qobject_cast<Question *>(wrapper->innerQuestion());
            QVERIFY(question);
            QQuickItem *item = scene.showQuestion(wrapper);
            QVERIFY(item);
            QSignalSpy timeout(wrapper, &Core::Questions::Question::timeout);
            wrapper->start();
            // Up to the first batch that is not empty.
            auto elapsed = 3500ms;
            clock.advance(elapsed);
            while (question->topBoard().arrowCount() + question->bottomBoard().arrowCount() == 0 && elapsed < 20s) {
                clock.advance(1000ms);
                elapsed += 1000ms;
            }
            QVERIFY(question->topBoard().arrowCount() + question->bottomBoard().arrowCount() > 0);
            waitForLayout(scene.window.get());
            // An item per arrow of the model, beside the two repeaters, the three buttons and the painted
            // background.
            QCOMPARE(TestSupport::findItem(item, u"topBoard"_s)->childItems().size(),
                int(question->topBoard().arrowCount()) + 2 + 3 + 1);
            if (clear) {
                clickItem(scene.window.get(), TestSupport::findItem(item, u"clearBlueButton"_s));
                clickItem(scene.window.get(), TestSupport::findItem(item, u"clearPurpleButton"_s));
                QCOMPARE(question->topBoard().arrowCount() + question->bottomBoard().arrowCount(), 0u);
            }
            clock.advance(38000ms - elapsed);
            QCOMPARE(timeout.count(), 1);
            wrapper->complete();
            score += wrapper->score();
            maximum += wrapper->maxScore();
            QVERIFY(wrapper->score() <= int(wrapper->maxScore()));
            delete item;
        }
        QVERIFY(maximum > 0);
        if (clear)
            QVERIFY2(score < int(maximum), qPrintable(u"%1 of %2"_s.arg(score).arg(maximum)));
        else
            QCOMPARE(score, int(maximum));
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
