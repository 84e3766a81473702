#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QString>

namespace Tests::Reasoning::NumericDials {

// What a dial is labelled with. The values are fixed: questions draw them.
enum DialKind {
    Altitude = 0,
    Fuel = 1,
    Engine = 2,
    Oil = 3,
    Pressure = 4,
    Speed = 5,
};
constexpr int dialKindCount = 6;

// The translated label written on a dial, and the name that sentences use for it; empty for any other
// number.
QString dialLabel(int kind);
QString gaugeName(int kind);

// One round dial of the panel: an instrument's name and a signed number, at a place of the triangle
// of three rows. Owned by its statement.
class Dial final : public QObject
{
    Q_DISABLE_COPY_MOVE(Dial)

public:
    Dial(QPoint position, int kind, const QColor &colour, int value, QObject *parent);
    ~Dial() override = default;

    // x() is the row from the top, 0-2; y() the column from the left in half-dial steps, 0-4.
    const QPoint position;
    const int kind;
    const QColor colour;
    const int value;
};

} // namespace Tests::Reasoning::NumericDials
