/*
 * Runs the board of the star: words are selected, placed and removed, and the slots are judged
 * after each move. The constructor makes the cells, then the slots that share them, then the
 * words, all owned by the question. Placing a word writes its letters into the cells and links
 * word and slot both ways; takeOut undoes both. A move must end with boardChanged, which refreshes
 * the correctness that the score and the way to the next question depend on. Once the question is
 * completed, moves and selections are ignored.
 */
#include "tests/attention/star_crossword/question.h"

#include <algorithm>

namespace Tests::Attention::StarCrossword {

namespace {

// A read-only QML list over one of the question's fixed arrays.
template <typename T, std::size_t N> QQmlListProperty<T> listOf(QObject *owner, std::array<T *, N> &items)
{
    // The list holds the address of the array, not a copy, so the array must outlive it. The
    // lambdas capture nothing because Qt takes plain function pointers here; the array reaches
    // them through data.
    return QQmlListProperty<T>(
        owner, &items, [](QQmlListProperty<T> *) { return qsizetype(N); },
        [](QQmlListProperty<T> *list, qsizetype i) {
            return static_cast<std::array<T *, N> *>(list->data)->at(std::size_t(i));
        });
}

template <typename T, std::size_t N> bool holds(const std::array<T *, N> &items, const T *item)
{
    return std::find(items.begin(), items.end(), item) != items.end();
}

} // namespace

Question::Question(const std::array<QString, propositionCount> &words)
{
    for (std::size_t i = 0; i < Star::cellCount; ++i)
        m_cells[i] = new LetterCell(Star::cellPositions()[i], this);
    for (std::size_t s = 0; s < Star::slotCount; ++s) {
        WordSlot::Cells cells {};
        for (std::size_t i = 0; i < WordSlot::length; ++i) {
            const QPoint position = Star::letterPosition(s, i);
            // The result is used unchecked, so each letter position must be among the cell
            // positions. Two crossing slots find the same LetterCell, which is how they come to
            // share it.
            cells[i] = *std::find_if(m_cells.begin(), m_cells.end(),
                [position](const LetterCell *cell) { return cell->position() == position; });
        }
        m_slots[s] = new WordSlot(Star::slotShapes()[s].first, Star::slotShapes()[s].direction, cells, this);
    }
    for (std::size_t i = 0; i < propositionCount; ++i)
        m_propositions[i] = new WordProposition(words[i], this);
}

int Question::score() const
{
    return int(std::count_if(m_slots.begin(), m_slots.end(), [](const WordSlot *slot) { return slot->correct(); }));
}

unsigned int Question::maxScore() const
{
    return Star::slotCount;
}

bool Question::userCanGoToNext() const
{
    return std::all_of(m_slots.begin(), m_slots.end(), [](const WordSlot *slot) { return slot->correct(); });
}

const std::array<WordProposition *, Question::propositionCount> &Question::wordPropositions() const
{
    return m_propositions;
}

const std::array<WordSlot *, Star::slotCount> &Question::wordSlots() const
{
    return m_slots;
}

const std::array<LetterCell *, Star::cellCount> &Question::letterCells() const
{
    return m_cells;
}

WordProposition *Question::selectedWordProposition() const
{
    return m_selected;
}

void Question::selectWordProposition(WordProposition *wordProposition)
{
    // Null clears the selection; another question's word is not the candidate's to place here.
    if (completed() || (wordProposition && !holds(m_propositions, wordProposition)))
        return;
    m_selected = wordProposition == m_selected ? nullptr : wordProposition;
    emit selectedWordPropositionChanged();
}

void Question::placeWordInSlot(WordSlot *wordSlot)
{
    WordProposition *placed = m_selected;
    if (completed() || !placed || !owns(wordSlot))
        return;
    // One word a slot and one slot a word: otherwise a third letter would meet a crossing cell, and a
    // later removal would clear letters that another word still holds.
    if (WordSlot *previous = placed->wordSlot())
        takeOut(previous);
    // Tested after the word has left its former slot: if that was this same slot, its proposition
    // is already null.
    if (wordSlot->filled())
        takeOut(wordSlot);
    for (std::size_t i = 0; i < WordSlot::length; ++i) {
        LetterCell *cell = wordSlot->cells()[i];
        const QChar letter = placed->word().at(qsizetype(i));
        // An equal letter is still stored as the secondary one: with 'E' twice, removing one word
        // clears one 'E' and leaves the other word its own.
        if (cell->primaryLetter() == LetterCell::empty)
            cell->setPrimaryLetter(letter);
        else if (cell->secondaryLetter() == LetterCell::empty)
            cell->setSecondaryLetter(letter);
    }
    wordSlot->setProposition(placed);
    placed->setWordSlot(wordSlot);
    m_selected = nullptr;
    emit selectedWordPropositionChanged();
    boardChanged();
}

void Question::removeWordInSlot(WordSlot *wordSlot)
{
    if (completed() || !owns(wordSlot) || !wordSlot->filled())
        return;
    takeOut(wordSlot);
    boardChanged();
}

bool Question::owns(const WordSlot *wordSlot) const
{
    // False for null too, as the constructor fills every entry of m_slots.
    return holds(m_slots, wordSlot);
}

// The slot must hold a word, since its proposition is used unchecked. The callers call
// boardChanged themselves, once the whole move is done.
void Question::takeOut(WordSlot *wordSlot)
{
    WordProposition *placed = wordSlot->proposition();
    placed->setWordSlot(nullptr);
    for (std::size_t i = 0; i < WordSlot::length; ++i) {
        LetterCell *cell = wordSlot->cells()[i];
        const QChar letter = placed->word().at(qsizetype(i));
        // A cell does not record which word wrote which letter, so the letter is matched by value:
        // in a cell with 'A' then 'B', removing the word with 'B' clears the secondary letter
        // only. If both are equal, it does not matter which one goes.
        if (cell->primaryLetter() == letter)
            cell->setPrimaryLetter(LetterCell::empty);
        else if (cell->secondaryLetter() == letter)
            cell->setSecondaryLetter(LetterCell::empty);
    }
    wordSlot->setProposition(nullptr);
}

void Question::boardChanged()
{
    // All slots are updated, since a letter written into a shared cell can change the result of
    // the crossing slot as well.
    for (WordSlot *slot : m_slots)
        slot->updateCorrect();
    emit userCanGoToNextChanged();
}

QQmlListProperty<WordProposition> Question::wordPropositionList()
{
    return listOf(this, m_propositions);
}

QQmlListProperty<WordSlot> Question::wordSlotList()
{
    return listOf(this, m_slots);
}

QQmlListProperty<LetterCell> Question::letterCellList()
{
    return listOf(this, m_cells);
}

} // namespace Tests::Attention::StarCrossword
