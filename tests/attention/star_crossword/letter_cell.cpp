/*
 * Keeps the two letters and the hover flag of one square, each setter returning early on an equal
 * value so that its signal means a real change. The conflict is not stored but worked out from
 * both letters at each read. Its signal is therefore relayed from the two letter signals, and may
 * come when the result is the same as before.
 */
#include "tests/attention/star_crossword/letter_cell.h"

namespace Tests::Attention::StarCrossword {

LetterCell::LetterCell(QPoint position, QObject *parent)
    : QObject(parent)
    , m_position(position)
{
    // Every letter change may change the conflict.
    connect(this, &LetterCell::primaryLetterChanged, this, &LetterCell::conflictingChanged);
    connect(this, &LetterCell::secondaryLetterChanged, this, &LetterCell::conflictingChanged);
}

QPoint LetterCell::position() const
{
    return m_position;
}

QChar LetterCell::primaryLetter() const
{
    return m_primaryLetter;
}

void LetterCell::setPrimaryLetter(QChar letter)
{
    if (letter == m_primaryLetter)
        return;
    m_primaryLetter = letter;
    emit primaryLetterChanged();
}

QChar LetterCell::secondaryLetter() const
{
    return m_secondaryLetter;
}

void LetterCell::setSecondaryLetter(QChar letter)
{
    if (letter == m_secondaryLetter)
        return;
    m_secondaryLetter = letter;
    emit secondaryLetterChanged();
}

bool LetterCell::conflicting() const
{
    // A single letter is no conflict: 'A' with a space gives false, 'A' with 'B' true.
    return m_primaryLetter != empty && m_secondaryLetter != empty && m_primaryLetter != m_secondaryLetter;
}

bool LetterCell::hovered() const
{
    return m_hovered;
}

void LetterCell::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    emit hoveredChanged();
}

} // namespace Tests::Attention::StarCrossword
