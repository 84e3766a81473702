#pragma once

#include <cstddef>
#include <vector>

#include "core/statements/statement.h"
#include "misc/loggable.h"
#include "misc/registered_in_qml.h"

namespace Core::Statements {

// Phases shown one at a time, each until its own timeout: a text to memorise, then a picture, then a
// pause. The next phase starts on a later pass of the event loop, once the phase that timed out is
// fully paused; the last phase's timeout is the sequence's. The phases' own signals are not
// forwarded.
class SequentialTimedStatement final : public Statement,
                                       public Misc::Loggable<SequentialTimedStatement>,
                                       public Misc::RegisteredInQml<SequentialTimedStatement>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SequentialTimedStatement)
    Q_PROPERTY(Core::Statements::Statement *currentStatement READ currentStatement NOTIFY currentIndexChanged)

public:
    using Misc::Loggable<SequentialTimedStatement>::lc;

    // Takes the phases over; a null entry is dropped. Without phases the sequence cannot be started.
    explicit SequentialTimedStatement(std::vector<Statement *> statements);
    ~SequentialTimedStatement() override = default;

    const std::vector<Statement *> &statements() const;
    std::size_t currentIndex() const;
    // Null without phases.
    Statement *currentStatement() const;

    // Starts the phase at the current index and follows its timeout; test kinds call it to restart a
    // sequence they have rewound.
    void startCurrentStatement();
    // Browsing: neither starts, pauses nor follows a phase.
    void goToPrevious();
    void goToNext();
    // For test kinds that rewind a finished sequence for review; an index out of range is ignored.
    void setCurrentIndex(std::size_t index);

    void start() override;
    void pause() override;
    void resume() override;

signals:
    void currentIndexChanged(size_t currentIndex);

private:
    void advance();
    void startQueuedPhase(Statement *phase);

    const std::vector<Statement *> m_statements;
    std::size_t m_currentIndex = 0;
    QMetaObject::Connection m_timeoutConnection;
    // The phase whose queued start is due, while it has not started.
    Statement *m_pendingPhase = nullptr;
    bool m_paused = false;
};

} // namespace Core::Statements
