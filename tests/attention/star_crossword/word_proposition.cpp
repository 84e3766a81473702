/*
 * Ties an unchanging word to the slot it currently occupies; setWordSlot updates only this side of
 * the link, so the slot's own proposition has to be set separately.
 */
#include "tests/attention/star_crossword/word_proposition.h"

namespace Tests::Attention::StarCrossword {

WordProposition::WordProposition(QString word, QObject *parent)
    : QObject(parent)
    , m_word(std::move(word))
{ }

const QString &WordProposition::word() const
{
    return m_word;
}

WordSlot *WordProposition::wordSlot() const
{
    return m_wordSlot;
}

void WordProposition::setWordSlot(WordSlot *wordSlot)
{
    if (wordSlot == m_wordSlot)
        return;
    m_wordSlot = wordSlot;
    emit wordSlotChanged();
}

} // namespace Tests::Attention::StarCrossword
