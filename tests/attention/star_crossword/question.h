#pragma once

#include <array>

#include <QPointer>
#include <QQmlListProperty>
#include <QString>

#include "core/questions/question.h"
#include "tests/attention/star_crossword/letter_cell.h"
#include "tests/attention/star_crossword/star.h"
#include "tests/attention/star_crossword/word_proposition.h"
#include "tests/attention/star_crossword/word_slot.h"

namespace Tests::Attention::StarCrossword {

// The star of six slots to fill with six of the nine words offered: a word is selected, then placed
// into a slot, which writes its letters into the cells; where two placed words disagree, the cell
// shows both. A slot scores when it is filled and no crossing word disagrees with it.
class Question final : public Core::Questions::Question
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Question)
    Q_PROPERTY(QQmlListProperty<Tests::Attention::StarCrossword::WordProposition> wordPropositions READ
            wordPropositionList CONSTANT)
    Q_PROPERTY(QQmlListProperty<Tests::Attention::StarCrossword::WordSlot> wordSlots READ wordSlotList CONSTANT)
    Q_PROPERTY(QQmlListProperty<Tests::Attention::StarCrossword::LetterCell> letterCells READ letterCellList CONSTANT)
    Q_PROPERTY(Tests::Attention::StarCrossword::WordProposition *selectedWordProposition READ selectedWordProposition
            NOTIFY selectedWordPropositionChanged)

public:
    static constexpr std::size_t propositionCount = 9;

    // The words in the order they are offered, each of seven capital letters.
    explicit Question(const std::array<QString, propositionCount> &words);
    ~Question() override = default;

    int score() const override;
    unsigned int maxScore() const override;
    bool userCanGoToNext() const override;

    const std::array<WordProposition *, propositionCount> &wordPropositions() const;
    const std::array<WordSlot *, Star::slotCount> &wordSlots() const;
    const std::array<LetterCell *, Star::cellCount> &letterCells() const;
    WordProposition *selectedWordProposition() const;

    // Selects the proposition, or clears the selection when it is the one selected.
    Q_INVOKABLE void selectWordProposition(Tests::Attention::StarCrossword::WordProposition *wordProposition);
    // Places the selected word into the slot, taking out the word the slot held and moving the selected
    // one from where it was; nothing without a selection.
    Q_INVOKABLE void placeWordInSlot(Tests::Attention::StarCrossword::WordSlot *wordSlot);
    // Takes the slot's word out; nothing for an empty slot.
    Q_INVOKABLE void removeWordInSlot(Tests::Attention::StarCrossword::WordSlot *wordSlot);

signals:
    void selectedWordPropositionChanged();

private:
    bool owns(const WordSlot *wordSlot) const;
    void takeOut(WordSlot *wordSlot);
    void boardChanged();
    QQmlListProperty<WordProposition> wordPropositionList();
    QQmlListProperty<WordSlot> wordSlotList();
    QQmlListProperty<LetterCell> letterCellList();

    std::array<WordProposition *, propositionCount> m_propositions {};
    std::array<WordSlot *, Star::slotCount> m_slots {};
    std::array<LetterCell *, Star::cellCount> m_cells {};
    QPointer<WordProposition> m_selected;
};

} // namespace Tests::Attention::StarCrossword
