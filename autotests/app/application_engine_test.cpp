/*
 * Exercises the application's QML engine with good, broken and non-window scenes, and checks the
 * window, log messages and deferred work that result. Each test gets a new design service and an
 * engine built on it, registers the messages it expects, then loads a scene and inspects the main
 * window or root objects. Expectations have to come before the load, because the messages are
 * logged while it runs.
 */
#include "app/application_engine.h"

#include <atomic>
#include <memory>

#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTranslator>

#include "misc/resource_pack.h"
#include "misc/shapes_image_provider.h"
#include "services/design.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;

namespace {

// The empty u"" literal in front turns the narrow path macro into part of one UTF-16 literal,
// which the _s suffix needs.
const QString dataDir = u"" TRIVOLA_TEST_DATA_DIR "/app/engine"_s;

QUrl fixture(const QString &name)
{
    return QUrl::fromLocalFile(dataDir + u'/' + name);
}

// The failed scene's own warnings, then the engine's.
void expectCreationFailure(const QString &url)
{
    // QtTest uses up one registered pattern per matching message and fails the test if a pattern
    // is never matched, so these calls assert the warnings as well as silencing them. The URL is
    // escaped because its dots would otherwise match any character.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"QQmlApplicationEngine failed to load component"_s));
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QRegularExpression::escape(url) + u".*(No such file|Error)"_s));
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(u"^QUrl\\(\""_s + QRegularExpression::escape(url) + u"\"\\) creation failed in QML$"_s));
}

QString labelText(QQuickWindow *window, const QString &name)
{
    const QQuickItem *label = window->findChild<QQuickItem *>(name);
    // A missing label, a hidden one and an empty text all compare equal to QString(), so a caller
    // expecting no text accepts each of them.
    return label && label->isVisible() ? label->property("text").toString() : QString();
}

const QString fallbackMessage = u"Oops! There has been a problem during the start of Trivola :/"_s;

// The white text's pixels, blended into the red where the glyphs are thin.
int lightPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Pure red has green and blue at 0 and white has both at 255. A pixel counts only
            // above 192 in both, so a half-blended edge of about 128 is left out.
            count += colour.green() > 0xc0 && colour.blue() > 0xc0 ? 1 : 0;
        }
    }
    return count;
}

} // namespace

class ApplicationEngineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"Trivola"_s); }

    // QtTest calls this before each test function and each data row, so no window or scale factor
    // carries over from one to the next.
    void init()
    {
        TestSupport::failOnUnexpectedWarnings();
        m_design = std::make_unique<Services::Design>();
        m_engine = std::make_unique<ApplicationEngine>(m_design.get());
    }

    void cleanup()
    {
        // The engine was given a raw pointer to the design service, so it has to go first.
        m_engine.reset();
        m_design.reset();
    }

    void showsTheRedFallbackWindowWhenASceneFails()
    {
        expectCreationFailure(u"qrc:/missing.qml"_s);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Application screen changed to"_s));
        m_engine->load(QUrl(u"qrc:/missing.qml"_s));
        QQuickWindow *window = m_engine->mainWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(labelText(window, u"fallbackMessage"_s), fallbackMessage);
        QCOMPARE(labelText(window, u"fallbackCause"_s), QString());

        // RGB32 has no alpha, so the colours read below are opaque and can equal Qt::red exactly.
        const QImage image = window->grabWindow().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.pixelColor(2, 2), QColor(Qt::red));
        // The mirror image of the point (2, 2): in a window 100 pixels wide, x is 97, with two
        // pixels between it and the edge.
        QCOMPARE(image.pixelColor(image.width() - 3, image.height() - 3), QColor(Qt::red));
        QVERIFY(lightPixels(image) > 50);
    }

    void translatesTheFallbackText()
    {
        QTranslator french;
        QVERIFY(french.load(u":/i18n/fr.qm"_s));
        QCoreApplication::installTranslator(&french);
        expectCreationFailure(u"qrc:/missing.qml"_s);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Application screen changed to"_s));
        m_engine->load(QUrl(u"qrc:/missing.qml"_s));
        // The translator is needed only while the scene is created; the label keeps the text it
        // was given then.
        QCoreApplication::removeTranslator(&french);
        QVERIFY(m_engine->mainWindow());
        const QString text = labelText(m_engine->mainWindow(), u"fallbackMessage"_s);
        // Checks that the text is no longer the English one and still names the program, without
        // pinning the French wording.
        QVERIFY2(text.contains(u"Trivola"_s) && !text.startsWith(u"Oops! There has been"_s), qPrintable(text));
    }

    void namesTheFailedScenePack_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("cause");
        QTest::newRow("empty") << QByteArray("") << u"the file is empty"_s;
        // The 24 bytes are an 8-byte salt plus one 16-byte block; "short" has 5.
        QTest::newRow("too short") << QByteArray("short")
                                   << u"the file is too short for a pack: 5 bytes, fewer than the 24 of a salt and "
                                      u"one cipher block"_s;
        // The text has 41 bytes. Without the 8 of the salt, 33 remain, one more than two blocks of
        // 16.
        QTest::newRow("not a pack") << QByteArray("Plain text that lies where a pack should.")
                                    << u"the file is not a pack: the 33 bytes after its salt are no whole number "
                                       u"of 16-byte cipher blocks"_s;
    }

    // Under its own text, the window names the file and what is wrong with it.
    void namesTheFailedScenePack()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, cause);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"main.pak"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
        // Closing flushes the content to disk before the pack reads the file by its path.
        file.close();
        Misc::ResourcePack pack(path);
        // Passing both values to one arg() call replaces them in a single pass, so a percent sign
        // in the path cannot be taken for a placeholder.
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(u"^Failed to load the resource pack \"%1\" in .* because: \"%2\"$"_s.arg(
                QRegularExpression::escape(path), QRegularExpression::escape(cause))));
        pack.load();
        m_engine->setScenePack(&pack);

        expectCreationFailure(u"qrc:/main.qml"_s);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Application screen changed to"_s));
        m_engine->load(QUrl(u"qrc:/main.qml"_s));
        QQuickWindow *window = m_engine->mainWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(labelText(window, u"fallbackMessage"_s), fallbackMessage);
        QCOMPARE(labelText(window, u"fallbackCause"_s), path + u": "_s + cause);
        // The pack is a local and cleanup() runs only after this function has returned, so the
        // engine that was given its address is destroyed here, while the pack still exists.
        m_engine.reset();
    }

    void onlyLogsAFailedFallback()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"QQmlApplicationEngine failed to load component"_s));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Expected token"_s));
        // Data loaded without a URL is reported under an empty one, hence the empty quotes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^QUrl\\(\"\"\\) creation failed in QML$"_s));
        m_engine->loadData("import QtQuick\nWindow {", QUrl());
        QVERIFY(!m_engine->mainWindow());
        QCOMPARE(m_engine->rootObjects().size(), 0);
    }

    void showsAGoodSceneAndFollowsItsScreen()
    {
        // The spy has to exist before the load, since the signal may be emitted during it.
        QSignalSpy scaleFactorChanged(m_design.get(), &Services::Design::scaleFactorChanged);
        QTest::ignoreMessage(
            QtInfoMsg, QRegularExpression(u"^Application screen changed to QScreen\\(.*\\) with dpi = \\d+"_s));
        m_engine->load(fixture(u"Window.qml"_s));
        // A QPointer turns null when the window is deleted, so it never dangles after the delete
        // below.
        QPointer<QQuickWindow> window = m_engine->mainWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The scale is the screen's logical dpi over 72 points per inch: 96 dpi gives about 1.33.
        const double expected = window->screen()->logicalDotsPerInch() / 72;
        QCOMPARE(scaleFactorChanged.size(), 1);
        QCOMPARE(scaleFactorChanged.at(0).at(0).toDouble(), expected);
        QCOMPARE(m_design->scaleFactor(), expected);
        QCOMPARE(window->grabWindow().pixelColor(10, 10), QColor(0x00, 0xff, 0x00));

        // Deleting the window from outside has to leave the engine reporting none, not a stale
        // pointer.
        delete window;
        QVERIFY(!m_engine->mainWindow());
    }

    // What the first frame does not need runs once, on the engine's thread, after the main window has
    // swapped that frame; later frames do not run it again.
    void runsTheDeferredWorkOnceAfterTheFirstFrame()
    {
        // Atomic because frameSwapped may be emitted on the render thread while the test reads the
        // count on its own.
        std::atomic<int> frames = 0;
        int framesBeforeTheWork = -1;
        int runs = 0;
        QThread *workThread = nullptr;
        m_engine->setAfterFirstFrame([&] {
            ++runs;
            framesBeforeTheWork = frames;
            workThread = QThread::currentThread();
        });
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Application screen changed to"_s));
        m_engine->load(fixture(u"Window.qml"_s));
        QQuickWindow *window = m_engine->mainWindow();
        QVERIFY(window);
        // Counted after the engine has seen each frame: the engine connected first.
        connect(
            window, &QQuickWindow::frameSwapped, this, [&frames] { ++frames; }, Qt::DirectConnection);
        // No event loop has run since the load, so the work must still be waiting.
        QCOMPARE(runs, 0);
        QTRY_COMPARE(runs, 1);
        // Zero would mean that the work ran inside the engine's own handler for the first frame,
        // ahead of this counter; -1 that it never ran.
        QVERIFY(framesBeforeTheWork >= 1);
        QCOMPARE(workThread, m_engine->thread());

        const int shown = frames;
        // A new colour forces another frame; the events processed after it would deliver a second
        // run if one had been queued.
        window->setColor(Qt::blue);
        QTRY_VERIFY(frames > shown);
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }

    void showsNothingForASceneThatIsNotAWindow()
    {
        m_engine->load(fixture(u"NotAWindow.qml"_s));
        // The scene itself loads without error, so the missing window comes from its root's type
        // and not from a failure.
        QCOMPARE(m_engine->rootObjects().size(), 1);
        QVERIFY(!m_engine->mainWindow());
        QVERIFY(QGuiApplication::topLevelWindows().isEmpty());
    }

    void servesTheShapes()
    {
        QVERIFY(dynamic_cast<Misc::ShapesImageProvider *>(m_engine->imageProvider(u"shapes"_s)));
        m_engine->loadData(
            "import QtQuick\nImage { source: \"image://shapes/square\"; sourceSize: Qt.size(20, 10) }", QUrl());
        // Status 1 is Image.Ready. It can be read without waiting because an Image loads such a
        // source synchronously by default.
        QCOMPARE(m_engine->rootObjects().constFirst()->property("status").toInt(), 1);
        QCOMPARE(m_engine->rootObjects().constFirst()->property("implicitWidth").toDouble(), 20.0);
    }

    // Texts from the server may name remote content: the scenes fetch none of it by themselves.
    void fetchesNothingRemoteForTheScenes()
    {
        QTcpServer server;
        // With no port given, the system picks a free one, which then goes into the URL.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QString url = u"http://127.0.0.1:%1/picture.png"_s.arg(server.serverPort());
        // This pattern ends right after ".png", so the rich text's address with "?rich" matches
        // only the broader one below. Each refusal thus finds a pattern, whichever comes first.
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(u"^Refused to fetch \"http://127.0.0.1:\\d+/picture.png\" for a scene$"_s));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Refused to fetch"_s));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"QML Image: Protocol \"refused\" is unknown"_s));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"QML QQuickText: Protocol \"refused\" is unknown"_s));
        const QString scene = u"import QtQuick\n"
                              u"Item {\n"
                              u"    property alias status: image.status\n"
                              u"    Image { id: image; source: \"%1\" }\n"
                              u"    Text { textFormat: Text.RichText; text: \"<img src=\\\"%1?rich\\\">\" }\n"
                              u"}\n"_s.arg(url);
        m_engine->loadData(scene.toUtf8(), QUrl());
        QObject *root = m_engine->rootObjects().constFirst();
        // Status 3 is Image.Error: the wait ends once the refused image has failed, so the check
        // for connections does not run too early.
        QTRY_COMPARE(root->property("status").toInt(), 3);
        QVERIFY(!server.waitForNewConnection(200));

        // The same scene in a plain engine does reach the server: the check above can fail.
        QQmlApplicationEngine plain;
        plain.loadData(u"import QtQuick\nImage { source: \"%1\" }"_s.arg(url).toUtf8(), QUrl());
        QVERIFY(server.waitForNewConnection(10000));
    }

private:
    // Members are destroyed in reverse order, so here too the engine goes before the design
    // service it uses.
    std::unique_ptr<Services::Design> m_design;
    std::unique_ptr<ApplicationEngine> m_engine;
};

QTEST_MAIN(ApplicationEngineTest)
#include "application_engine_test.moc"
