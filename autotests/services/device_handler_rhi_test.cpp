#include "services/device_handler.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "services/network_manager.h"
#include "support/server_fixture.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
namespace ServerFixture = TestSupport::ServerFixture;

// The graphics facts of a real window, drawn through the hardware interface (OpenGL under Xvfb).
class DeviceHandlerRhiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ServerFixture::isolate(); }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void describesTheWindowsGraphics()
    {
        Services::NetworkManager network;
        Services::DeviceHandler device(&network);
        QQuickWindow window;
        window.resize(64, 64);
        device.setMainWindowProvider([&window] { return &window; });
        QSignalSpy initialized(&window, &QQuickWindow::sceneGraphInitialized);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(initialized.size() > 0 || !device.rhiFeatures().isEmpty());

        QCOMPARE(device.graphicsApi(), u"OpenGL"_s);
        QVERIFY(!device.rhiDeviceName().isEmpty());
        const QStringList features = device.rhiFeatures();
        QVERIFY(!features.isEmpty());
        QStringList sorted = features;
        sorted.sort();
        QCOMPARE(features, sorted);
        // Every OpenGL implementation instances and indexes with 32 bits.
        QVERIFY(features.contains(u"Instancing"_s));
        QVERIFY(features.contains(u"ElementIndexUint"_s));
        // Unknown to this version of the framework, hence never reported.
        QVERIFY(!features.contains(u"MultiView"_s));
    }
};

QTEST_MAIN(DeviceHandlerRhiTest)
#include "device_handler_rhi_test.moc"
