// The screenshot tour of the whole program: the application object with the project's own packs and main
// scene, signed in to the stand-in server on 127.0.0.1, takes its shots under the test display and quits.
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include "app/application.h"
#include "misc/settings.h"
#include "support/application_fixture.h"
#include "support/scene_window.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using namespace TestSupport::ApplicationFixture;

class ScreenshotTourTest : public QObject
{
    Q_OBJECT

public:
    ScreenshotTourTest(Application *application, DevServer::Server *server)
        : m_application(application)
        , m_server(server)
    { }

private slots:
    void initTestCase() { QVERIFY(loadMainScene(m_application)); }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // The first catalogue starts the tour; it goes through the four steps in the three sizes and the five
    // languages, then quits with code 0.
    void shootsEveryStepSizeAndLanguage()
    {
        QQuickWindow *window = Application::mainWindow();
        const QRect geometry = window->geometry();
        const QString language = Misc::Settings().value(u"o"_s).toString();
        m_application->screenshotTour()->setTakeScreenshots(true);
        // Until a sign-in brings the catalogue, the scene says what the tour waits for.
        TestSupport::SceneWindow scene(window);
        QTRY_VERIFY(scene.item("tourWaitLabel")->isVisible());
        QCOMPARE(scene.text("tourWaitLabel"), u"Sign in to take the screenshots."_s);
        startDemoSignIn(m_application);
        // Should the tour never quit, the watchdog does, with another code.
        QTimer::singleShot(600000, [] { QCoreApplication::exit(99); });
        QCOMPARE(QCoreApplication::exec(), 0);

        // The window and the language are as before the tour.
        QCOMPARE(window->geometry(), geometry);
        QVERIFY(!window->flags().testFlag(Qt::BypassWindowManagerHint));
        QCOMPARE(Misc::Settings().value(u"o"_s).toString(), language);
        // Step 4 took an instance in each of its 15 shots, and abandoned it: the results reach the server.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->instances().records().size(), 15, 30000);

        QStringList expected;
        const QStringList languages { u"en"_s, u"de"_s, u"es"_s, u"fr"_s, u"pt"_s };
        for (const char *step :
            { "1_test_list", "2_psychometric_instructions", "3_fuel_truck_customization", "4_psychometric_test" }) {
            for (const char *size : { "1242x2688", "1242x2208", "2732x2048" }) {
                for (const QString &language : languages)
                    expected.append(
                        u"screenshot_%1_%2@1x_%3.png"_s.arg(language, QLatin1String(size), QLatin1String(step)));
            }
        }
        QStringList written = QDir::current().entryList({ u"*.png"_s }, QDir::Files);
        written.sort();
        expected.sort();
        QCOMPARE(written, expected);

        // Each file has its size, and shows the scene rather than an empty window.
        for (const QString &name : std::as_const(written)) {
            const QImage image(name);
            const QStringList size = name.section(u'_', 2, 2).section(u'@', 0, 0).split(u'x');
            QCOMPARE(image.size(), QSize(size.at(0).toInt(), size.at(1).toInt()));
            QList<QRgb> colours;
            for (int y = 0; y < image.height(); y += image.height() / 64) {
                for (int x = 0; x < image.width(); x += image.width() / 64) {
                    if (!colours.contains(image.pixel(x, y)))
                        colours.append(image.pixel(x, y));
                }
            }
            QVERIFY2(colours.size() >= 3, qPrintable(name));
        }
        // The scene functions were reached: the preview, the variant being edited and the test taken each show
        // something else than the test list and than one another.
        for (const QString &name : std::as_const(written)) {
            if (!name.endsWith(u"_1_test_list.png"_s))
                continue;
            const QString prefix = name.chopped(QStringView(u"1_test_list.png").size());
            const QImage list(name);
            const QImage preview(prefix + u"2_psychometric_instructions.png"_s);
            const QImage edited(prefix + u"3_fuel_truck_customization.png"_s);
            const QImage taken(prefix + u"4_psychometric_test.png"_s);
            QVERIFY2(preview != list && edited != list && taken != list, qPrintable(name));
            QVERIFY2(taken != preview && taken != edited, qPrintable(name));
        }
    }

private:
    Application *m_application;
    DevServer::Server *m_server;
};

int main(int argc, char *argv[])
{
    return runWithApplication<ScreenshotTourTest>(argc, argv);
}

#include "screenshot_tour_test.moc"
