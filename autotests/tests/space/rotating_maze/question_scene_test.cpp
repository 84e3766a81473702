// The rotating maze as the program shows it: the kind made by its start-up hook, its questions in the
// test pack's scene with the painted maze, and the ball steered with arrow keys pressed in the window.
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

#include "support/find_item.h"
#include "support/kind_scene_test.h"
#include "support/kind_runner.h"
#include "support/maze_driver.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "tests/space/rotating_maze/question.h"
#include "tests/space/rotating_maze/test.h"

using namespace Qt::StringLiterals;
using Tests::Space::RotatingMaze::Question;
using Tests::Space::RotatingMaze::Test;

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
        QTest::addColumn<bool>("steered");
        QTest::newRow("steered to the end") << true;
        QTest::newRow("left where it starts") << false;
    }

    void takesThreeQuestions()
    {
        QFETCH(bool, steered);
        const QVariantMap parameters { { u"maze_row_count"_s, 5 }, { u"maze_column_count"_s, 6 },
            { u"rotation_speed_deg_per_s"_s, 40 } };
        TestSupport::KindRunner runner(*m_kind, 29, parameters, 3);
        TestSupport::SceneHost scene({ 1280, 800 });
        QVERIFY(scene.show());
        QQuickWindow *window = scene.window.get();
        int total = 0;
        int maximum = 0;
        for (int i = 0; i < 3; ++i) {
            Core::Questions::Question *made = runner.next();
            auto *question = qobject_cast<Question *>(made->innerQuestion());
            QVERIFY(question);
            QQuickItem *item = scene.showQuestion(made);
            QVERIFY(item);
            QQuickItem *holder = TestSupport::findItem(item, u"mazeHolder"_s);
            QVERIFY(holder && !holder->childItems().isEmpty());
            // The maze takes most of the window's height, not its own small size in a corner.
            QVERIFY(holder->height() >= 0.6 * window->height());
            QVERIFY(holder->x() > 0);
            QSignalSpy timeout(question, &Question::timeout);
            question->start();
            // Keys pressed in the window reach the question, which takes them.
            QTest::keyPress(window, Qt::Key_Down);
            QCOMPARE(question->ballVelocity(), QPointF(0, Question::keySpeed));
            // Held, the key repeats as a release and a press that the platform marks as repeats: the
            // ball keeps its speed until the real release.
            for (int repeat = 0; repeat < 3; ++repeat) {
                for (const QEvent::Type type : { QEvent::KeyRelease, QEvent::KeyPress })
                    QWindowSystemInterface::handleExtendedKeyEvent(
                        window, type, Qt::Key_Down, Qt::NoModifier, 0, 0, 0, QString(), true);
                QCoreApplication::processEvents();
                QCOMPARE(question->ballVelocity(), QPointF(0, Question::keySpeed));
            }
            QTest::keyRelease(window, Qt::Key_Down);
            QCOMPARE(question->ballVelocity(), QPointF());
            if (steered)
                QVERIFY(TestSupport::MazeDriver::answerRightly(question));
            waitForLayout(window);
            question->pause();
            QCOMPARE(timeout.count(), steered ? 1 : 0);
            made->complete();
            waitForLayout(window);
            total += question->score();
            maximum += int(question->maxScore());
            delete item;
        }
        QVERIFY(maximum > 0);
        QCOMPARE(total, steered ? maximum : 0);
    }
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
