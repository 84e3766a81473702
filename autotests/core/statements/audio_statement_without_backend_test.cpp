// A machine whose GStreamer has none of its plugins, as when the base plugins are not installed: the
// media backend would crash while constructing a player.
#include "core/statements/audio_statement.h"
#include "support/unexpected_warnings.h"

#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;
using Core::Statements::AudioStatement;
using Core::Statements::Statement;

class AudioStatementWithoutBackendTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_plugins.isValid());
        // Read when GStreamer starts, on the first use of the media backend.
        qputenv("GST_PLUGIN_SYSTEM_PATH_1_0", m_plugins.path().toLocal8Bit());
        qputenv("GST_PLUGIN_PATH_1_0", m_plugins.path().toLocal8Bit());
        qputenv("GST_REGISTRY_1_0", m_plugins.filePath(u"registry.bin"_s).toLocal8Bit());
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void makesNoPlayerAndStaysSilent()
    {
        const QUrl sound(u"qrc:/tests/commands/left.mp3"_s);
        QTest::ignoreMessage(QtCriticalMsg,
            "No media backend on this machine can play sounds: the sound QUrl(\"qrc:/tests/commands/left.mp3\") "
            "stays silent");
        const std::shared_ptr<QMediaPlayer> player = AudioStatement::makePlayer(sound);
        QVERIFY(!player);

        AudioStatement statement(player);
        QSignalSpy started(&statement, &Statement::started);
        QSignalSpy paused(&statement, &Statement::paused);
        statement.start();
        statement.pause();
        QCOMPARE(started.size(), 1);
        QCOMPARE(paused.size(), 1);
    }

private:
    QTemporaryDir m_plugins;
};

QTEST_MAIN(AudioStatementWithoutBackendTest)
#include "audio_statement_without_backend_test.moc"
