/*
 * Stores a text and its typographic role at construction; the text itself is held by HasText.
 */
#include "core/statements/textual_statement.h"

#include <utility>

namespace Core::Statements {

TextualStatement::TextualStatement(QString text, Role role)
    : HasText(std::move(text))
    , m_role(role)
{ }

TextualStatement::Role TextualStatement::role() const
{
    return m_role;
}

} // namespace Core::Statements
