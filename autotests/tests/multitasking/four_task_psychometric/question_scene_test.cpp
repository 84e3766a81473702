// The four-task exercise as the program shows it, with two sticks that the test moves: the kind made by
// its start-up hook, four questions in the test pack's scene, the reticle held on the circle by the
// right-hand stick and the gauges brought back by the left-hand one, the calculation and the letters
// answered with keys pressed in the window; then the candidate stops and the score falls.
#include <QDir>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include "exercise.h"
#include "services/joysticks/joystick_service.h"
#include "support/find_item.h"
#include "support/kind_environment.h"
#include "support/kind_runner.h"
#include "support/manual_clock.h"
#include "support/scene_click.h"
#include "support/scene_host.h"
#include "support/unexpected_warnings.h"
#include "support/virtual_joystick.h"
#include "tests/multitasking/four_task_psychometric/score_graph_statement.h"
#include "tests/multitasking/four_task_psychometric/test.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace Tests::Multitasking::FourTaskPsychometric;
using Services::Joysticks::Device;
using Services::Joysticks::JoystickService;
using TestSupport::VirtualJoystick;

namespace {

constexpr int stepMs = 100;

VirtualJoystick::Model model(int vendorOffset)
{
    VirtualJoystick::Model model;
    model.name = "Scene stick";
    model.vendor = quint16(0x1300 + vendorOffset);
    return model;
}

short axisOf(double value)
{
    return short(std::clamp(value, -1.0, 1.0) * 32767);
}

// The candidate's hands: the right stick aims, the left one works the gauges.
class Hands
{
public:
    Hands()
        : m_left(model(1))
        , m_right(model(2))
    {
        JoystickService *service = JoystickService::instance();
        service->setPreferredLeftHandJoystickGuid(m_left.guid());
        service->setPreferredRightHandJoystickGuid(m_right.guid());
    }

    bool held() const
    {
        const JoystickService *service = JoystickService::instance();
        return service->leftHandJoystickDevice() && service->rightHandJoystickDevice();
    }

    // Brings the reticle onto the circle.
    bool aim(const AimingQuestion &aiming)
    {
        const QPointF circle = aiming.circlePosition();
        m_right.moveAxis(0, axisOf(circle.x()));
        m_right.moveAxis(1, axisOf(circle.y()));
        return QTest::qWaitFor([&] {
            const QPointF gap = aiming.reticlePosition() - circle;
            return std::hypot(gap.x(), gap.y()) < 0.01;
        });
    }

    // One move toward centred gauges: take the one furthest out, steer it back, let it go.
    bool steer(const GaugesQuestion &gauges)
    {
        int active = -1;
        int selected = 0;
        int worst = 0;
        for (int i = 0; i < GaugesQuestion::gaugeCount; ++i) {
            if (gauges.gauge(i).active)
                active = i;
            if (gauges.gauge(i).selected)
                selected = i;
            if (std::abs(gauges.gauge(i).value - 0.5) > std::abs(gauges.gauge(worst).value - 0.5))
                worst = i;
        }
        if (active >= 0) {
            const bool vertical = gauges.gauge(active).kind == GaugesQuestion::Vertical;
            // What takes the gauge back in one step of three ticks.
            const double correction
                = std::clamp(-(gauges.gauge(active).value - 0.5) * 20 / (vertical ? 1.5 : 1), -1.0, 1.0);
            if (std::abs(correction) <= 0.12) {
                m_left.moveAxis(vertical ? 1 : 0, 0);
                return click(1, [&] { return !gauges.gauge(active).active; });
            }
            m_left.moveAxis(vertical ? 1 : 0, axisOf(correction));
            return QTest::qWaitFor([&] { return std::abs(gauges.correction() - correction) < 0.001; });
        }
        if (std::abs(gauges.gauge(worst).value - 0.5) < 0.01)
            return true;
        if (selected != worst)
            return click(2, [&] { return gauges.gauge((selected + 1) % 4).selected; });
        return click(1, [&] { return gauges.gauge(worst).active; });
    }

private:
    // A press and a release of the left stick's button, each seen by the exercise.
    template <typename Done> bool click(int button, Done done)
    {
        const Device *device = JoystickService::instance()->leftHandJoystickDevice();
        QSignalSpy released(
            device, button == 1 ? &Device::toggleGaugeButtonValueChanged : &Device::nextGaugeButtonValueChanged);
        m_left.setButton(button, true);
        if (!QTest::qWaitFor(done))
            return false;
        m_left.setButton(button, false);
        return QTest::qWaitFor([&] { return !released.isEmpty() && !released.last().at(0).toBool(); });
    }

    VirtualJoystick m_left;
    VirtualJoystick m_right;
};

} // namespace

class QuestionSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_environment.packsRegistered());
        m_kind = m_environment.find(Test::staticUuid());
        QVERIFY(m_kind);
        QTRY_VERIFY(JoystickService::instance()->isEnumerated());
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void playsFourQuestions_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("800x600") << QSize(800, 600);
    }

    void playsFourQuestions()
    {
        QFETCH(QSize, size);
        TestSupport::ManualClock clock;
        Hands hands;
        QTRY_VERIFY(hands.held());
        TestSupport::KindRunner runner(
            *m_kind, 31, Exercise::variant({ { u"score_multipliers"_s, u"[[1;1;1;1]]"_s } }, 16000, 4));
        TestSupport::SceneHost scene(size);
        QVERIFY(scene.show());
        QQuickWindow *window = scene.window.get();
        std::vector<int> scores;
        for (int i = 0; i < 4; ++i) {
            // The first three played well, the last one left alone.
            const bool playing = i < 3;
            Core::Questions::Question *made = runner.next();
            Question *question = Exercise::inner(made);
            QVERIFY(question);
            QQuickItem *item = scene.showQuestion(made);
            QVERIFY(item);
            // As high as the window, as the instance's scene makes it.
            item->setHeight(scene.host->height());
            for (const QString &panel :
                { u"aimingPanel"_s, u"gaugesPanel"_s, u"calculationPanel"_s, u"lettersPanel"_s }) {
                QQuickItem *found = TestSupport::findItem(item, panel);
                QVERIFY2(found && found->isVisible(), qPrintable(panel));
            }
            if (i == 0)
                chooseHandsInTheScene(window, item);
            made->start();
            if (playing) {
                for (const QChar digit : QString::number(question->calculationQuestion()->answer()))
                    QTest::keyClick(window, Qt::Key(Qt::Key_0 + digit.digitValue()));
                QTest::keyClick(window, Qt::Key_Return);
                QCOMPARE(question->calculationQuestion()->status(), CalculationQuestion::Right);
                for (int l = 0; l < LettersQuestion::rowLength; ++l) {
                    if (question->lettersQuestion()->letters()[std::size_t(l)]->right())
                        QTest::keyClick(window, Qt::Key(Qt::Key_F1 + l));
                }
                QCOMPARE(question->lettersScore(), 100);
            }
            int lowest = 100;
            for (int t = 0; t < 4000 / stepMs; ++t) {
                if (playing) {
                    QVERIFY(hands.aim(*question->aimingQuestion()));
                    QVERIFY(hands.steer(*question->gaugesQuestion()));
                }
                clock.advance(std::chrono::milliseconds(stepMs));
                lowest = std::min(lowest, question->totalScore());
            }
            if (playing)
                QVERIFY2(lowest >= 80, qPrintable(QString::number(lowest)));
            else
                QVERIFY2(lowest < 60, qPrintable(QString::number(lowest)));
            if (i == 2)
                screenshot(scene, size);
            made->pause();
            scores.push_back(question->score());
            // One at the start and one every 100 ms up to the end, which nothing here stops.
            QCOMPARE(question->scoreGraphStatement()->samples().size(), std::size_t(41));
            delete item;
        }
        QVERIFY(scores[0] >= 320 && scores[1] >= 320 && scores[2] >= 320);
        QVERIFY(scores[3] < scores[2]);
        qInfo() << "Scores of the four questions, of 400 each:" << scores;
    }

private:
    // The chooser lists both sticks; a click lets go of the left-hand one, another takes it again.
    static void chooseHandsInTheScene(QQuickWindow *window, QQuickItem *item)
    {
        waitForLayout(window);
        QQuickItem *chooser = TestSupport::findItem(item, u"handChooser"_s);
        QVERIFY(chooser && chooser->isVisible());
        const JoystickService *service = JoystickService::instance();
        QCOMPARE(service->joystickDevices().size(), std::size_t(2));
        const int left = service->joystickDevices().front().get() == service->leftHandJoystickDevice() ? 0 : 1;
        QQuickItem *leftHand = TestSupport::findItem(item, u"leftHand%1"_s.arg(left));
        QVERIFY(leftHand);
        clickItem(window, leftHand);
        QTRY_VERIFY(!service->leftHandJoystickDevice());
        clickItem(window, leftHand);
        QTRY_VERIFY(service->leftHandJoystickDevice());
    }

    // The four panels and the graph, with the graph's bars drawn, kept for a person to look at.
    static void screenshot(TestSupport::SceneHost &scene, QSize size)
    {
        const QImage image = scene.grab();
        QVERIFY(!image.isNull());
        image.save(QDir::temp().filePath(u"four_task_%1x%2.png"_s.arg(size.width()).arg(size.height())));
        QQuickItem *graph = TestSupport::findItem(scene.host, u"scoreGraph"_s);
        QVERIFY(graph);
        const QRectF area = graph->mapRectToScene(QRectF(0, 0, graph->width(), graph->height()));
        // The total's band, at the bottom, holds bars of its colour.
        QVERIFY(TestSupport::pixelsNear(image, area.toAlignedRect() & image.rect(), QColor(0xffff3500), 110) > 100);
    }

    TestSupport::KindEnvironment m_environment;
    Core::Tests::Test *m_kind = nullptr;
};

QTEST_MAIN(QuestionSceneTest)
#include "question_scene_test.moc"
