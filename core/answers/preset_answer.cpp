/*
 * Holds a verdict given at construction and lets subclasses revise it, signalling only when the
 * value really changes.
 */
#include "core/answers/preset_answer.h"

namespace Core::Answers {

PresetAnswer::PresetAnswer(bool verified)
    : m_verified(verified)
{ }

bool PresetAnswer::verified() const
{
    return m_verified;
}

void PresetAnswer::setVerified(bool verified)
{
    if (m_verified == verified)
        return;
    m_verified = verified;
    emit verifiedChanged(verified);
}

} // namespace Core::Answers
