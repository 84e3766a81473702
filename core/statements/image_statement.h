#pragma once

#include <QSize>
#include <QUrl>

#include "core/statements/statement.h"

namespace Core::Statements {

// A picture, as a rule from the resource packs.
class ImageStatement final : public Statement
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImageStatement)
    Q_PROPERTY(QUrl source READ source CONSTANT)
    Q_PROPERTY(QSize sourceSize READ sourceSize CONSTANT)

public:
    // An invalid source size lets the scene load the picture at its own size.
    explicit ImageStatement(QUrl source, QSize sourceSize = {});
    ~ImageStatement() override = default;

    QUrl source() const;
    QSize sourceSize() const;

private:
    const QUrl m_source;
    const QSize m_sourceSize;
};

} // namespace Core::Statements
