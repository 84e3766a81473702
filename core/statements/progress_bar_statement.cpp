/*
 * Computes the share of time used by a followed object and relays that object's ticks as its own
 * progressChanged.
 */
#include "core/statements/progress_bar_statement.h"

namespace Core::Statements {

double ProgressBarStatement::progress() const
{
    if (!m_timeable)
        return 0;
    const qint64 allotted = m_timeable->allottedTime();
    if (allotted == 0)
        return 0;
    // Divided as doubles to keep the fraction: 15000 of 60000 gives 0.25, not 0.
    return static_cast<double>(m_timeable->elapsedTime()) / static_cast<double>(allotted);
}

Base::TimeableVisualizable *ProgressBarStatement::timeable() const
{
    return m_timeable;
}

void ProgressBarStatement::setTimeable(Base::TimeableVisualizable *timeable)
{
    if (timeable == m_timeable)
        return;
    // Without this, the object followed before would go on moving the bar; on a
    // default-constructed connection it does nothing.
    disconnect(m_connection);
    m_timeable = timeable;
    // A timed wrapper emits remainingTimeChanged at each tick of its countdown.
    if (timeable)
        m_connection = connect(
            timeable, &Base::TimeableVisualizable::remainingTimeChanged, this, &ProgressBarStatement::progressChanged);
    emit progressChanged();
}

} // namespace Core::Statements
