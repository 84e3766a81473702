#include "core/statements/audio_statement.h"

#include <utility>

#include <QMediaPlayer>
#include <QQuickItem>

namespace Core::Statements {

AudioStatement::AudioStatement(std::shared_ptr<QMediaPlayer> player)
    : m_player(std::move(player))
{ }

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
