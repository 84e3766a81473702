// The project's main scene (packs/main/main.qml) on the application engine, with the design, the
// localization and the dialog queue it shows.
#include <memory>

#include <QQuickItem>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "misc/priority_layout.h"
#include "misc/startup_hooks.h"
#include "services/dialog_spawner.h"
#include "support/main_scene.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Services::DialogData;
using Services::DialogSpawner;

// Loads the scene once and shares it between the tests, so each test that changes the locale, the
// window width or the dialog queue puts it back for the next one. Checks use QTRY where the change
// arrives through events, and a plain QCOMPARE where it must already be there when the setter
// returns.
class MainSceneTest : public QObject
{
    Q_OBJECT

private slots:
    // A settings store of this run alone, then the scene as the application loads it.
    void initTestCase()
    {
        QVERIFY(m_configHome.isValid());
        // Set before the scene is loaded, so that settings are neither read from nor written to
        // the user's own configuration.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configHome.path()));
        QCoreApplication::setApplicationName(u"Trivola"_s);
        QCoreApplication::setApplicationVersion(u"26.9.814"_s);
        // No bank here: the kinds that the start-up hooks hand over are dropped, which this scene does not need.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^No test bank to register the test kind "_s));
        // Comes before loading, since the engine must know the registered types when it reads the
        // QML.
        Misc::runQmlRegistrations();
        m_scene = std::make_unique<TestSupport::MainScene>();
        QVERIFY(m_scene->load());
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void cleanupTestCase() { m_scene.reset(); }

    void followsTheDesign()
    {
        QCOMPARE(m_scene->design().backgroundColor(), QColor(0xf4, 0xf6, 0xf8));
        // A pixel near the bottom left corner, where the window's background shows, proves that
        // the colour is really painted and not just held by the design.
        QCOMPARE(grab().pixelColor(2, m_scene->window()->height() - 3), QColor(0xf4, 0xf6, 0xf8));

        QQuickItem *welcome = m_scene->item("welcomeLabel");
        QCOMPARE(welcome->property("font").value<QFont>().pointSizeF(), m_scene->design().bigFontSize());
        m_scene->design().setUserFontRatio(1.5);
        // Compared right after the setter, so the label's font has to follow the ratio through its
        // binding, without a reload.
        QCOMPARE(welcome->property("font").value<QFont>().pointSizeF(), 33.0);
        m_scene->design().setUserFontRatio(1);

        QQuickItem *header = m_scene->item("header");
        // Lengths grow with the factor: the header's x is 36 at 2 and 24 at 96/72, which is 18 per
        // unit both times.
        m_scene->design().setScaleFactor(2);
        QCOMPARE(header->x(), 36.0);
        QCOMPARE(header->property("spacing").toDouble(), 24.0);
        m_scene->design().setScaleFactor(96.0 / 72.0);
        QCOMPARE(header->x(), 24.0);
    }

    // The header keeps its title and hides the label of the language box when the window narrows.
    void hidesTheHeadersLabelWhenNarrow()
    {
        QQuickItem *label = m_scene->item("languageLabel");
        QVERIFY(label->isVisible());
        const int width = m_scene->window()->width();
        m_scene->window()->setWidth(260);
        // Polled, because the new width reaches the items through window events.
        QTRY_VERIFY(!label->isVisible());
        m_scene->window()->setWidth(width);
        QTRY_VERIFY(label->isVisible());
    }

    void translatesItsTextsAtOnce()
    {
        QQuickItem *label = m_scene->item("languageLabel");
        QCOMPARE(label->property("text").toString(), u"Language"_s);
        // The info message has to be announced before the switch; its pattern also requires the
        // translated word, so a locale without its translations would not match.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Changed locale to .* \"Langue\"$"_s));
        m_scene->localization().setDesiredLocaleName(u"fr"_s);
        // No waiting here: the texts must have changed by the time the setter returns.
        QCOMPARE(label->property("text").toString(), u"Langue"_s);
        QVERIFY(m_scene->text("welcomeLabel").startsWith(u"Bienvenue"_s));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Changed locale to "_s));
        m_scene->localization().setDesiredLocaleName(u"en"_s);
        QCOMPARE(label->property("text").toString(), u"Language"_s);
    }

    void showsQueuedDialogsNewestFirst()
    {
        QQuickItem *overlay = m_scene->item("dialogOverlay");
        QVERIFY(!overlay->isVisible());
        DialogSpawner *spawner = DialogSpawner::instance();
        // The first dialog is shown as soon as it is queued, so it stays in front of the later
        // ones. The other two wait and come newest first, which gives First, Third, Second.
        spawner->enqueue(new DialogData(u"First content"_s, u"First"_s, u"Shown at once"_s));
        spawner->enqueue(new DialogData(u"Second content"_s, u"Second"_s));
        spawner->enqueue(new DialogData(u"<b>Third</b> content"_s, u"Third"_s, QString(), true));
        QVERIFY(overlay->isVisible());

        QStringList titles;
        while (overlay->isVisible()) {
            titles.append(m_scene->text("dialogTitle"));
            QCOMPARE(m_scene->text("dialogContent"), spawner->currentDialogData()->content());
            QCOMPARE(m_scene->item("dialogContent")->property("textFormat").toInt(),
                spawner->currentDialogData()->contentIsHtml() ? Qt::RichText : Qt::PlainText);
            // Only the first dialog has a subtitle, so both the shown and the hidden case occur.
            QCOMPARE(m_scene->item("dialogSubtitle")->isVisible(), !spawner->currentDialogData()->subtitle().isEmpty());
            QQuickItem *close = m_scene->item("dialogCloseButton");
            // Clicks the middle of the button, converted from the button's own coordinates to
            // those of the window.
            QTest::mouseClick(m_scene->window(), Qt::LeftButton, {},
                close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
            // Ends the loop if a click does not close a dialog; otherwise the overlay would stay
            // visible and the loop would run forever.
            QVERIFY(titles.size() <= 3);
        }
        QCOMPARE(titles, (QStringList { u"First"_s, u"Third"_s, u"Second"_s }));
        QVERIFY(!spawner->currentDialogData());
    }

    // The card keeps the keyboard while it shows: Tab stays in it, Escape and Enter close it, and the
    // keyboard goes back to where it was.
    void keepsTheKeyboardInTheNewsCard_data()
    {
        // The test below runs once per row, with the key that closes the card.
        QTest::addColumn<Qt::Key>("closingKey");
        QTest::newRow("Escape") << Qt::Key_Escape;
        // Key_Return is the main Enter key; the one on the keypad has a different code, Key_Enter,
        // and is not covered.
        QTest::newRow("Enter") << Qt::Key_Return;
    }

    void keepsTheKeyboardInTheNewsCard()
    {
        QFETCH(Qt::Key, closingKey);
        QQuickItem *languages = m_scene->item("languageBox");
        // Gives the keyboard a known place before the card opens, to be compared with where it
        // ends up after closing.
        languages->forceActiveFocus(Qt::TabFocusReason);
        DialogSpawner::instance()->enqueue(new DialogData(u"Content"_s, u"News"_s));
        QQuickItem *overlay = m_scene->item("dialogOverlay");
        QVERIFY(overlay->isVisible());
        QQuickItem *close = m_scene->item("dialogCloseButton");
        QTRY_COMPARE(m_scene->focusedItem(), close);
        // Close is all the card offers the keyboard.
        for (int presses = 0; presses < 4; ++presses) {
            // Pressed several times, so that a focus chain leading out of the card and back would
            // be noticed on the way.
            m_scene->press(Qt::Key_Tab);
            QCOMPARE(m_scene->focusedItem(), close);
        }
        m_scene->press(closingKey);
        QTRY_VERIFY(!overlay->isVisible());
        QVERIFY(!DialogSpawner::instance()->currentDialogData());
        // Checked without polling: the focus must be back by the time the overlay is hidden.
        QCOMPARE(m_scene->focusedItem(), languages);
    }

private:
    // Conversion to RGB32 makes each pixel opaque, so that it can equal a QColor given without
    // alpha.
    QImage grab() const { return m_scene->window()->grabWindow().convertToFormat(QImage::Format_RGB32); }

    // Declared before the scene and therefore destroyed after it, so the directory outlasts the
    // scene.
    QTemporaryDir m_configHome;
    std::unique_ptr<TestSupport::MainScene> m_scene;
};

QTEST_MAIN(MainSceneTest)
#include "main_scene_test.moc"
