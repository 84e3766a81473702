// The project's main scene (packs/main/main.qml) on the application engine, with the design, the
// localization and the dialog queue it shows.
#include <memory>

#include <QQuickItem>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "app/application_engine.h"
#include "misc/priority_layout.h"
#include "misc/startup_hooks.h"
#include "services/design.h"
#include "services/dialog_spawner.h"
#include "services/localization.h"
#include "support/find_item.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Services::DialogData;
using Services::DialogSpawner;

class MainSceneTest : public QObject
{
    Q_OBJECT

private slots:
    // A settings store of this run alone, then the scene as the application loads it.
    void initTestCase()
    {
        QVERIFY(m_configHome.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configHome.path()));
        QCoreApplication::setApplicationName(u"Trivola"_qs);
        QCoreApplication::setApplicationVersion(u"26.9.814"_qs);
        // No bank here: the kinds that the start-up hooks hand over are dropped, which this scene does not need.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^No test bank to register the test kind "_s));
        Misc::runQmlRegistrations();
        m_design = std::make_unique<Services::Design>();
        m_localization = std::make_unique<Services::Localization>();
        qmlRegisterSingletonInstance("Services", 1, 0, "Design", m_design.get());
        qmlRegisterSingletonInstance("Services", 1, 0, "Localization", m_localization.get());
        m_engine = std::make_unique<ApplicationEngine>(m_design.get());
        m_localization->setQmlEngine(m_engine.get());
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Changed locale to "_qs));
        m_localization->setDesiredLocaleName(u"en"_qs);

        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Application screen changed to"_qs));
        m_engine->load(QUrl::fromLocalFile(QStringLiteral(TRIVOLA_TEST_DATA_DIR "/../../packs/main/main.qml")));
        m_window = m_engine->mainWindow();
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void cleanupTestCase()
    {
        m_engine.reset();
        delete DialogSpawner::instance();
        m_localization.reset();
        m_design.reset();
    }

    void followsTheDesign()
    {
        QCOMPARE(m_design->backgroundColor(), QColor(0xf4, 0xf6, 0xf8));
        QCOMPARE(grab().pixelColor(2, m_window->height() - 3), QColor(0xf4, 0xf6, 0xf8));

        QQuickItem *welcome = item("welcomeLabel");
        QCOMPARE(welcome->property("font").value<QFont>().pointSizeF(), m_design->hugeFontSize());
        m_design->setUserFontRatio(1.5);
        QCOMPARE(welcome->property("font").value<QFont>().pointSizeF(), 54.0);
        m_design->setUserFontRatio(1);

        QQuickItem *header = item("header");
        m_design->setScaleFactor(2);
        QCOMPARE(header->x(), 36.0);
        QCOMPARE(header->property("spacing").toDouble(), 24.0);
        m_design->setScaleFactor(96.0 / 72.0);
        QCOMPARE(header->x(), 24.0);
    }

    // The header keeps its title and hides the label of the language box when the window narrows.
    void hidesTheHeadersLabelWhenNarrow()
    {
        QQuickItem *label = item("languageLabel");
        QVERIFY(label->isVisible());
        const int width = m_window->width();
        m_window->setWidth(260);
        QTRY_VERIFY(!label->isVisible());
        m_window->setWidth(width);
        QTRY_VERIFY(label->isVisible());
    }

    void translatesItsTextsAtOnce()
    {
        QQuickItem *label = item("languageLabel");
        QCOMPARE(label->property("text").toString(), u"Language"_qs);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Changed locale to .* \"Langue\"$"_qs));
        m_localization->setDesiredLocaleName(u"fr"_qs);
        QCOMPARE(label->property("text").toString(), u"Langue"_qs);
        QVERIFY(item("welcomeLabel")->property("text").toString().startsWith(u"Bienvenue"_qs));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Changed locale to "_qs));
        m_localization->setDesiredLocaleName(u"en"_qs);
        QCOMPARE(label->property("text").toString(), u"Language"_qs);
    }

    void showsQueuedDialogsNewestFirst()
    {
        QQuickItem *overlay = item("dialogOverlay");
        QVERIFY(!overlay->isVisible());
        DialogSpawner *spawner = DialogSpawner::instance();
        spawner->enqueue(new DialogData(u"First content"_qs, u"First"_qs, u"Shown at once"_qs));
        spawner->enqueue(new DialogData(u"Second content"_qs, u"Second"_qs));
        spawner->enqueue(new DialogData(u"<b>Third</b> content"_qs, u"Third"_qs, QString(), true));
        QVERIFY(overlay->isVisible());

        QStringList titles;
        while (overlay->isVisible()) {
            titles.append(item("dialogTitle")->property("text").toString());
            QCOMPARE(item("dialogContent")->property("text").toString(), spawner->currentDialogData()->content());
            QCOMPARE(item("dialogContent")->property("textFormat").toInt(),
                spawner->currentDialogData()->contentIsHtml() ? Qt::RichText : Qt::PlainText);
            QCOMPARE(item("dialogSubtitle")->isVisible(), !spawner->currentDialogData()->subtitle().isEmpty());
            QQuickItem *close = item("dialogCloseButton");
            QTest::mouseClick(m_window, Qt::LeftButton, {},
                close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
            QVERIFY(titles.size() <= 3);
        }
        QCOMPARE(titles, (QStringList { u"First"_qs, u"Third"_qs, u"Second"_qs }));
        QVERIFY(!spawner->currentDialogData());
    }

private:
    QQuickItem *item(const char *name) const { return TestSupport::sceneItem(m_window, QLatin1String(name)); }

    QImage grab() const { return m_window->grabWindow().convertToFormat(QImage::Format_RGB32); }

    QTemporaryDir m_configHome;
    std::unique_ptr<Services::Design> m_design;
    std::unique_ptr<Services::Localization> m_localization;
    std::unique_ptr<ApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};

QTEST_MAIN(MainSceneTest)
#include "main_scene_test.moc"
