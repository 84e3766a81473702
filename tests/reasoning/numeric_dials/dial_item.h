#pragma once

#include <QQuickPaintedItem>

namespace Tests::Reasoning::NumericDials {

class Dial;

// A round dial: its label above the centre in its colour, its number below, 148 x 148 by default.
class DialItem final : public QQuickPaintedItem
{
    Q_DISABLE_COPY_MOVE(DialItem)

public:
    static constexpr int side = 148;

    // The dial stays owned by its statement, which outlives the item.
    DialItem(const Dial &dial, QQuickItem *visualParent);
    ~DialItem() override = default;

    // The number in plain digits, a negative one with U+2212 and a space.
    static QString valueText(int value);

    void paint(QPainter *painter) override;

private:
    const Dial &m_dial;
};

} // namespace Tests::Reasoning::NumericDials
