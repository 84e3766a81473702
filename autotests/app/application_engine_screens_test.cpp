// The application engine on three screens of the offscreen platform: one of 144 logical dots per inch,
// then two of 96 (see the test's environment, which also turns Qt's own scaling off, so that the
// screens report their resolutions unscaled).
#include "app/application_engine.h"

#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "services/design.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;

namespace {

QScreen *screen(const QString &name)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

} // namespace

class ApplicationEngineScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(screen(u"Dense"_s));
        QCOMPARE(screen(u"Dense"_s)->logicalDotsPerInch(), 144.0);
        QCOMPARE(screen(u"Plain"_s)->logicalDotsPerInch(), 96.0);
        QCOMPARE(screen(u"AlsoPlain"_s)->logicalDotsPerInch(), 96.0);
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // The window opens at the origin, on the dense screen.
    void followsTheScreenOfTheMainWindow()
    {
        Services::Design design;
        QCOMPARE(design.scaleFactor(), QGuiApplication::primaryScreen()->logicalDotsPerInch() / 72);
        ApplicationEngine engine(&design);
        QSignalSpy scaleFactorChanged(&design, &Services::Design::scaleFactorChanged);
        QTest::ignoreMessage(QtInfoMsg,
            QRegularExpression(u"^Application screen changed to QScreen\\(.*\"Dense\"\\) with dpi = 144$"_s));
        engine.load(QUrl::fromLocalFile(u"" TRIVOLA_TEST_DATA_DIR "/app/engine/Window.qml"_s));
        QQuickWindow *window = engine.mainWindow();
        QVERIFY(window);
        QCOMPARE(scaleFactorChanged.size(), 1);
        QCOMPARE(scaleFactorChanged.at(0).at(0).toDouble(), 2.0);
        QCOMPARE(design.mediumSpacing(), 36.0);

        QTest::ignoreMessage(
            QtInfoMsg, QRegularExpression(u"^Application screen changed to QScreen\\(.*\"Plain\"\\) with dpi = 96$"_s));
        window->setScreen(screen(u"Plain"_s));
        QCOMPARE(scaleFactorChanged.size(), 2);
        QCOMPARE(scaleFactorChanged.at(1).at(0).toDouble(), 4.0 / 3.0);
        QCOMPARE(design.mediumSpacing(), 24.0);

        // A screen of the same resolution is signalled too.
        QTest::ignoreMessage(QtInfoMsg,
            QRegularExpression(u"^Application screen changed to QScreen\\(.*\"AlsoPlain\"\\) with dpi = 96$"_s));
        window->setScreen(screen(u"AlsoPlain"_s));
        QCOMPARE(scaleFactorChanged.size(), 3);
        QCOMPARE(scaleFactorChanged.at(2).at(0).toDouble(), 4.0 / 3.0);

        QTest::ignoreMessage(QtInfoMsg,
            QRegularExpression(u"^Application screen changed to QScreen\\(.*\"Dense\"\\) with dpi = 144$"_s));
        window->setScreen(screen(u"Dense"_s));
        QCOMPARE(scaleFactorChanged.size(), 4);
        QCOMPARE(design.scaleFactor(), 2.0);
    }
};

QTEST_MAIN(ApplicationEngineScreensTest)
#include "application_engine_screens_test.moc"
