/*
 * Holds a fixed caption and reports itself as right, whether pressed or not.
 */
#include "core/answers/button_answer.h"

#include <utility>

namespace Core::Answers {

ButtonAnswer::ButtonAnswer(QString text)
    : m_text(std::move(text))
{ }

QString ButtonAnswer::text() const
{
    return m_text;
}

bool ButtonAnswer::verified() const
{
    return true;
}

} // namespace Core::Answers
