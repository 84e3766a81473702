/*
 * Stores a text moved in once and hands it out by reference.
 */
#include "core/base/has_text.h"

#include <utility>

namespace Core::Base {

HasText::HasText(QString text)
    : m_text(std::move(text))
{ }

const QString &HasText::text() const
{
    return m_text;
}

} // namespace Core::Base
