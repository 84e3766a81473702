#include "core/statements/audio_statement.h"

#include <utility>

#include <QAudioOutput>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QQuickItem>
#include <QUrl>

namespace Core::Statements {

namespace {

// Qt's GStreamer backend crashes while it constructs a player when GStreamer lacks its base plugins.
// It then has no format to decode either, which can be asked without constructing a player.
bool canPlaySounds()
{
    static const bool canPlay = !QMediaFormat().supportedFileFormats(QMediaFormat::Decode).isEmpty();
    return canPlay;
}

} // namespace

AudioStatement::AudioStatement(std::shared_ptr<QMediaPlayer> player)
    : m_player(std::move(player))
{ }

std::shared_ptr<QMediaPlayer> AudioStatement::makePlayer(const QUrl &source)
{
    if (!canPlaySounds()) {
        qCCritical(lc()) << "No media backend on this machine can play sounds: the sound" << source << "stays silent";
        return nullptr;
    }
    auto player = std::make_shared<QMediaPlayer>();
    player->setAudioOutput(new QAudioOutput(player.get()));
    player->setSource(source);
    return player;
}

const std::shared_ptr<QMediaPlayer> &AudioStatement::player() const
{
    return m_player;
}

QQuickItem *AudioStatement::createVisualItem(QQuickItem *visualParent, SetupContextFunction) const
{
    if (!visualParent) {
        qCCritical(lc()) << "An audio statement was asked for an item without a visual parent";
        return nullptr;
    }
    return new QQuickItem(visualParent);
}

void AudioStatement::start()
{
    if (m_player)
        m_player->play();
    emit started();
}

void AudioStatement::pause()
{
    if (m_player)
        m_player->pause();
    emit paused();
}

void AudioStatement::resume()
{
    if (m_player)
        m_player->play();
    emit resumed();
}

} // namespace Core::Statements
