/*
 * Keeps one line of the star, whose cells are fixed while the word placed on it comes and goes.
 * Filled follows from the proposition alone, whereas correct is worked out from the cells'
 * conflicts at each read. A change of correct is announced only by updateCorrect, so that call has
 * to come after the cells' conflicts are up to date.
 */
#include "tests/attention/star_crossword/word_slot.h"

#include <algorithm>

#include "tests/attention/star_crossword/letter_cell.h"

namespace Tests::Attention::StarCrossword {

QPoint WordSlot::step(Direction direction)
{
    switch (direction) {
    case LeftToRight:
        return { 2, 0 };
    case DiagonalDown:
        return { 1, 1 };
    default:
        return { 1, -1 };
    }
}

WordSlot::WordSlot(QPoint firstPosition, Direction direction, const Cells &cells, QObject *parent)
    : QObject(parent)
    , m_firstPosition(firstPosition)
    , m_direction(direction)
    , m_cells(cells)
{ }

WordSlot::Direction WordSlot::direction() const
{
    return m_direction;
}

QPoint WordSlot::buttonPosition() const
{
    // A LeftToRight slot that starts at (4, 3) has its button at (2, 3), a DiagonalUp one at (3,
    // 4).
    return m_firstPosition - step(m_direction);
}

bool WordSlot::filled() const
{
    return !m_proposition.isNull();
}

bool WordSlot::correct() const
{
    return filled()
        && std::none_of(m_cells.begin(), m_cells.end(), [](const LetterCell *cell) { return cell->conflicting(); });
}

bool WordSlot::hovered() const
{
    return m_cells.front()->hovered();
}

void WordSlot::setHovered(bool hovered)
{
    if (hovered == this->hovered())
        return;
    for (LetterCell *cell : m_cells)
        cell->setHovered(hovered);
    emit hoveredChanged();
}

const WordSlot::Cells &WordSlot::cells() const
{
    return m_cells;
}

WordProposition *WordSlot::proposition() const
{
    return m_proposition;
}

void WordSlot::setProposition(WordProposition *proposition)
{
    if (proposition == m_proposition)
        return;
    m_proposition = proposition;
    emit filledChanged();
}

void WordSlot::updateCorrect()
{
    if (correct() == m_correct)
        return;
    // m_correct is the value last announced; the two booleans differ here, so flipping it stores
    // the new one.
    m_correct = !m_correct;
    emit correctChanged();
}

} // namespace Tests::Attention::StarCrossword
