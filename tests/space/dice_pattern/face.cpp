/*
 * Keeps the state of one die face for QML: fixed content, a growing turn and whether it lies on
 * the die. Setters signal after the value has changed.
 */
#include "tests/space/dice_pattern/face.h"

namespace Tests::Space::DicePattern {

Face::Face(QObject *parent, const QString &content, int rotationDeg, bool alreadyPlaced)
    : QObject(parent)
    , m_content(content)
    , m_rotationDeg(rotationDeg)
    , m_alreadyPlaced(alreadyPlaced)
    , m_placed(alreadyPlaced)
{
    registerInQml();
}

QString Face::content() const
{
    return m_content;
}

int Face::rotationDeg() const
{
    return m_rotationDeg;
}

bool Face::alreadyPlaced() const
{
    return m_alreadyPlaced;
}

bool Face::placed() const
{
    return m_placed;
}

void Face::setPlaced(bool placed)
{
    if (placed == m_placed)
        return;
    m_placed = placed;
    emit placedChanged(placed);
}

// Brings both turns into 0 to 359 before comparing. The added 360 is for negative turns, whose
// remainder is negative in C++: -90 becomes 270 and so equals three quarter turns from 0.
bool Face::sameTurn(int first, int second)
{
    const auto normal = [](int turn) { return ((turn % 360) + 360) % 360; };
    return normal(first) == normal(second);
}

void Face::rotate()
{
    m_rotationDeg += 90;
    emit rotationDegChanged(m_rotationDeg);
}

} // namespace Tests::Space::DicePattern
