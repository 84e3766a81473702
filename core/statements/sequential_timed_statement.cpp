/*
 * Plays phases in turn, driven by their timeouts. startCurrentStatement connects the current
 * phase's timeout to advance, which pauses that phase, moves the index and queues
 * startQueuedPhase, which starts the next one. m_pendingPhase marks a phase between those two
 * steps, so that pause, resume and browsing can change what happens to it. With two phases, the
 * first timeout moves the index from 0 to 1 and the second, at 1 + 1 >= 2, emits the sequence's
 * own timeout.
 */
#include "core/statements/sequential_timed_statement.h"

#include <algorithm>
#include <utility>

namespace Core::Statements {

namespace {

std::vector<Statement *> withoutNulls(std::vector<Statement *> statements, const QLoggingCategory &category)
{
    if (std::erase(statements, nullptr) > 0)
        qCWarning(category) << "A sequence of timed statements was given a null statement";
    if (statements.empty())
        qCWarning(category) << "A sequence of timed statements has no statement to show";
    return statements;
}

} // namespace

SequentialTimedStatement::SequentialTimedStatement(std::vector<Statement *> statements)
    : m_statements(withoutNulls(std::move(statements), lc()))
{
    for (Statement *statement : m_statements)
        statement->setParent(this);
}

const std::vector<Statement *> &SequentialTimedStatement::statements() const
{
    return m_statements;
}

std::size_t SequentialTimedStatement::currentIndex() const
{
    return m_currentIndex;
}

Statement *SequentialTimedStatement::currentStatement() const
{
    return m_currentIndex < m_statements.size() ? m_statements[m_currentIndex] : nullptr;
}

void SequentialTimedStatement::startCurrentStatement()
{
    Statement *phase = currentStatement();
    if (!phase)
        return;
    // Cleared first, so a queued call still on its way finds no match and does not start the phase
    // a second time.
    m_pendingPhase = nullptr;
    disconnect(m_timeoutConnection);
    // Connected before start(), so that a timeout emitted during the start is not missed; the
    // disconnect above keeps a restarted phase from advancing twice.
    m_timeoutConnection = connect(phase, &Statement::timeout, this, &SequentialTimedStatement::advance);
    phase->start();
}

void SequentialTimedStatement::goToPrevious()
{
    if (m_currentIndex == 0)
        return;
    --m_currentIndex;
    emit currentIndexChanged(m_currentIndex);
}

void SequentialTimedStatement::goToNext()
{
    if (m_currentIndex + 1 >= m_statements.size())
        return;
    ++m_currentIndex;
    emit currentIndexChanged(m_currentIndex);
}

void SequentialTimedStatement::setCurrentIndex(std::size_t index)
{
    if (index >= m_statements.size() || index == m_currentIndex)
        return;
    m_currentIndex = index;
    emit currentIndexChanged(m_currentIndex);
}

void SequentialTimedStatement::start()
{
    if (m_statements.empty())
        return;
    m_paused = false;
    startCurrentStatement();
    emit started();
}

void SequentialTimedStatement::pause()
{
    m_paused = true;
    // A phase whose start is still due has nothing running to pause.
    if (Statement *phase = currentStatement(); phase && phase != m_pendingPhase)
        phase->pause();
}

void SequentialTimedStatement::resume()
{
    m_paused = false;
    Statement *phase = currentStatement();
    if (!phase)
        return;
    // Its start() has not been called yet, so it needs the full start and its timeout connection.
    if (phase == m_pendingPhase)
        startCurrentStatement();
    else
        phase->resume();
}

void SequentialTimedStatement::advance()
{
    // Only the first timeout of a phase moves on: a skip button pressed twice ends one phase, not two.
    disconnect(m_timeoutConnection);
    if (Statement *phase = currentStatement())
        phase->pause();
    // The index stays on the last phase, so currentStatement() still returns it after the end.
    if (m_currentIndex + 1 >= m_statements.size()) {
        emit timeout();
        return;
    }
    ++m_currentIndex;
    emit currentIndexChanged(m_currentIndex);
    // Read again after the signal, whose handlers may have moved the index.
    Statement *next = currentStatement();
    m_pendingPhase = next;
    // Never inside the timeout's emission: the phase that has just ended is paused first.
    QMetaObject::invokeMethod(
        this, [this, next] { startQueuedPhase(next); }, Qt::QueuedConnection);
}

void SequentialTimedStatement::startQueuedPhase(Statement *phase)
{
    // A stale call: another start has already cleared or replaced the pending phase.
    if (phase != m_pendingPhase)
        return;
    if (phase != currentStatement()) {
        // Browsed away in the meantime: nothing starts.
        m_pendingPhase = nullptr;
        return;
    }
    // Paused before its turn came: resume starts it.
    if (m_paused)
        return;
    startCurrentStatement();
}

} // namespace Core::Statements
