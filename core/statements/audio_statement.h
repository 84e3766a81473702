#pragma once

#include <memory>

#include "core/statements/statement.h"

class QMediaPlayer;
class QUrl;

namespace Core::Statements {

// A sound that plays while the statement runs, such as a spoken command: the question's timing
// starts, pauses and resumes the player, which plays on from where it was paused. Test kinds keep
// one player per sound and share it between statements. The statement has no meta-object of its own
// and shows an empty item.
class AudioStatement final : public Statement
{
    Q_DISABLE_COPY_MOVE(AudioStatement)

public:
    // A null player only lets the statement emit its signals.
    explicit AudioStatement(std::shared_ptr<QMediaPlayer> player);
    ~AudioStatement() override = default;

    // A player of the sound at source, with its audio output as its child, for test kinds to keep and
    // share; null, with a logged error, when no media backend on this machine can play sounds.
    static std::shared_ptr<QMediaPlayer> makePlayer(const QUrl &source);

    const std::shared_ptr<QMediaPlayer> &player() const;

    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn = {}) const override;
    void start() override;
    void pause() override;
    void resume() override;

private:
    const std::shared_ptr<QMediaPlayer> m_player;
};

} // namespace Core::Statements
