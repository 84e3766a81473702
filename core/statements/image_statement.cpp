/*
 * Holds a picture's address and requested size, both fixed at construction, which QML reads as
 * constant properties.
 */
#include "core/statements/image_statement.h"

#include <utility>

namespace Core::Statements {

ImageStatement::ImageStatement(QUrl source, QSize sourceSize)
    : m_source(std::move(source))
    , m_sourceSize(sourceSize)
{ }

QUrl ImageStatement::source() const
{
    return m_source;
}

QSize ImageStatement::sourceSize() const
{
    return m_sourceSize;
}

} // namespace Core::Statements
