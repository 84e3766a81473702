#pragma once

#include <QColor>

#include "core/statements/painted_statement.h"

namespace Tests::Attention::ColorNBack {

// A rounded square of one colour, outlined in the foreground colour, on a transparent ground.
class ColorStatement final : public Core::Statements::PaintedStatement
{
    Q_DISABLE_COPY_MOVE(ColorStatement)

public:
    static constexpr double side = 256;

    explicit ColorStatement(const QColor &color);
    ~ColorStatement() override = default;

    QColor color() const;

    QSizeF implicitSize() const override;
    void paint(QPainter *painter) const override;

private:
    const QColor m_color;
};

} // namespace Tests::Attention::ColorNBack
