/*
 * Draws word items from a lexicon and judges them through the hooks of a concrete law: isCandidate
 * limits the words that may appear, and holdsFor tells whether one follows the law.
 */
#include "tests/reasoning/laws/word_law.h"

#include <QDebug>

#include "core/tests/random_source.h"

namespace Tests::Reasoning::Laws {

// Keeps the address of entry, so it has to be the lexicon's own element, not a temporary copy.
WordItem::WordItem(const FrenchLexicon::Entry &entry)
    : StringItem(entry.word)
    , entry(&entry)
{ }

WordLaw::WordLaw(const FrenchLexicon &lexicon)
    : lexicon(lexicon)
{ }

ItemPointer WordLaw::makeItem(Core::Tests::RandomSource &random) const
{
    const std::vector<FrenchLexicon::Entry> &entries = lexicon.entries();
    // Without a word of the domain the draw below would never end.
    if (!std::any_of(entries.begin(), entries.end(), [this](const auto &entry) { return isCandidate(entry); })) {
        qWarning() << "No word of the lexicon is in the domain of the law" << description();
        return nullptr;
    }
    for (;;) {
        // The check above also rules out an empty lexicon, so size() - 1 can't wrap around.
        const FrenchLexicon::Entry &entry = entries[random.uniformInt<std::size_t>(0, entries.size() - 1)];
        if (isCandidate(entry))
            return std::make_shared<WordItem>(entry);
    }
}

bool WordLaw::matches(const Item &item) const
{
    return holdsFor(*static_cast<const WordItem &>(item).entry);
}

bool WordLaw::canDraw() const
{
    bool follows = false;
    bool breaks = false;
    // Scans candidates only and stops as soon as one of each sort is found.
    for (const FrenchLexicon::Entry &entry : lexicon.entries()) {
        if (!isCandidate(entry))
            continue;
        (holdsFor(entry) ? follows : breaks) = true;
        if (follows && breaks)
            return true;
    }
    return false;
}

} // namespace Tests::Reasoning::Laws
