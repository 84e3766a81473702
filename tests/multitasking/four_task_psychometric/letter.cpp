/*
 * Holds one character and its fixed right flag beside a mutable activated flag, which starts false
 * and emits activatedChanged just when a call really changes it, so setting the same value again
 * notifies nobody.
 */
#include "tests/multitasking/four_task_psychometric/letter.h"

namespace Tests::Multitasking::FourTaskPsychometric {

Letter::Letter(QChar letter, bool right, QObject *parent)
    : QObject(parent)
    , m_letter(letter)
    , m_right(right)
{ }

Letter::~Letter() = default;

QChar Letter::letter() const
{
    return m_letter;
}

bool Letter::right() const
{
    return m_right;
}

bool Letter::activated() const
{
    return m_activated;
}

void Letter::setActivated(bool activated)
{
    if (m_activated == activated)
        return;
    m_activated = activated;
    emit activatedChanged();
}

} // namespace Tests::Multitasking::FourTaskPsychometric
