/*
 * Checks that an audio statement drives a shared media player in step with its timing signals, and
 * still emits them when it has no player. The playback test writes a silent WAV file, loads it
 * into a real player and follows the player through start, pause and resume. The statement's
 * signals are expected at once, while the player's states are polled, since the backend may reach
 * them later. Other tests cover shared ownership of the player and the empty item a statement
 * shows.
 */
#include "core/statements/audio_statement.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Core::Statements::AudioStatement;
using Core::Statements::Statement;

namespace {

constexpr int waitTimeout = 10000;

// Five seconds of silence, 8 kHz mono 16-bit PCM.
QByteArray silentWav()
{
    const quint32 sampleRate = 8000;
    // Two bytes per sample, 8000 samples a second, five seconds: 80000 bytes.
    const quint32 dataSize = sampleRate * 2 * 5;
    QByteArray wav;
    // WAV numbers are little-endian, so the lowest byte goes first whatever the machine's byte
    // order: 8000 becomes 40 1f 00 00.
    const auto append32 = [&wav](quint32 value) {
        for (int i = 0; i < 4; ++i)
            wav.append(char((value >> (8 * i)) & 0xff));
    };
    const auto append16 = [&wav](quint16 value) {
        wav.append(char(value & 0xff));
        wav.append(char(value >> 8));
    };
    wav.append("RIFF");
    // The RIFF size leaves out its own tag and size field: 4 bytes of WAVE, 24 of format chunk and
    // 8 of data header make 36 before the samples.
    append32(36 + dataSize);
    wav.append("WAVEfmt ");
    // The format fields have a fixed order: chunk length, PCM, one channel, sample rate, bytes per
    // second, bytes per frame, bits per sample.
    append32(16);
    append16(1);
    append16(1);
    append32(sampleRate);
    append32(sampleRate * 2);
    append16(2);
    append16(16);
    wav.append("data");
    append32(dataSize);
    wav.append(QByteArray(int(dataSize), '\0'));
    return wav;
}

} // namespace

class AudioStatementTest : public QObject
{
    Q_OBJECT

private slots:
    // Without a sound server on the machine, the media backend says so for each player it makes: the
    // checks follow the players' states, which need none.
    void init()
    {
        TestSupport::failOnUnexpectedWarnings({ uR"(PulseAudioService: pa_context_connect\(\) failed)"_s,
            uR"(Warning: "Failed to connect: Connection refused")"_s });
    }

    void followsTheQuestionsTimingWithItsPlayer()
    {
        // Declared before the player, so that the folder and the sound file outlast it.
        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        QFile file(directory.filePath(u"silence.wav"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(silentWav());
        file.close();

        // The project's installation brings a complete media backend.
        const std::shared_ptr<QMediaPlayer> player = AudioStatement::makePlayer(QUrl::fromLocalFile(file.fileName()));
        QVERIFY(player);
        QAudioOutput *output = player->audioOutput();
        QVERIFY(output);
        // A media player does not own the output set on it; being its child is what frees the
        // output together with the player.
        QCOMPARE(output->parent(), player.get());
        output->setVolume(0);
        // Loading is asynchronous. Waiting for either end state lets an unreadable file fail soon,
        // in the comparison below, and not after the full wait.
        QTRY_VERIFY_WITH_TIMEOUT(
            player->mediaStatus() == QMediaPlayer::LoadedMedia || player->mediaStatus() == QMediaPlayer::InvalidMedia,
            waitTimeout);
        QCOMPARE(player->mediaStatus(), QMediaPlayer::LoadedMedia);

        AudioStatement statement(player);
        QCOMPARE(statement.player(), player);
        QSignalSpy started(&statement, &Statement::started);
        QSignalSpy paused(&statement, &Statement::paused);
        QSignalSpy resumed(&statement, &Statement::resumed);
        statement.start();
        QCOMPARE(started.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(player->playbackState(), QMediaPlayer::PlayingState, waitTimeout);
        statement.pause();
        QCOMPARE(paused.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(player->playbackState(), QMediaPlayer::PausedState, waitTimeout);
        statement.resume();
        QCOMPARE(resumed.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(player->playbackState(), QMediaPlayer::PlayingState, waitTimeout);
    }

    void sharesThePlayerAndReleasesItsShare()
    {
        std::shared_ptr<QMediaPlayer> player = AudioStatement::makePlayer(QUrl(u"qrc:/sound.mp3"_s));
        QVERIFY(player);
        {
            AudioStatement first(player);
            AudioStatement second(player);
            // The local pointer and the two statements hold a share each; leaving the inner scope
            // destroys the statements, so the count must fall back to 1.
            QCOMPARE(player.use_count(), 3);
        }
        QCOMPARE(player.use_count(), 1);
    }

    void withoutPlayerOnlyEmits()
    {
        AudioStatement statement(nullptr);
        QSignalSpy started(&statement, &Statement::started);
        QSignalSpy paused(&statement, &Statement::paused);
        QSignalSpy resumed(&statement, &Statement::resumed);
        statement.start();
        statement.pause();
        statement.resume();
        QCOMPARE(started.size(), 1);
        QCOMPARE(paused.size(), 1);
        QCOMPARE(resumed.size(), 1);
    }

    void showsAnEmptyItem()
    {
        AudioStatement statement(nullptr);
        QQuickItem parent;
        QQuickItem *item = statement.createVisualItem(&parent);
        QVERIFY(item);
        QCOMPARE(item->parentItem(), &parent);
        QVERIFY(item->childItems().isEmpty());
        QTest::ignoreMessage(QtCriticalMsg, "An audio statement was asked for an item without a visual parent");
        QCOMPARE(statement.createVisualItem(nullptr), nullptr);
    }
};

// Quick items need a GUI application, which the guiless main would not create.
QTEST_MAIN(AudioStatementTest)
#include "audio_statement_test.moc"
