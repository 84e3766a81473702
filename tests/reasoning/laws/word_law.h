#pragma once

#include "tests/french_lexicon/french_lexicon.h"
#include "tests/reasoning/laws/law.h"

namespace Tests::Reasoning::Laws {

// A word of the lexicon as an item. Two entries of the same text are the same item.
class WordItem final : public StringItem
{
    Q_DISABLE_COPY_MOVE(WordItem)

public:
    explicit WordItem(const FrenchLexicon::Entry &entry);
    ~WordItem() override = default;

    // Into the lexicon of the law that drew it, which outlives every item.
    const FrenchLexicon::Entry *const entry;
};

// The laws over the words of a lexicon, the process-wide one in the program (types 0 to 16 and 44 to 50).
class WordLaw : public Law
{
    Q_DISABLE_COPY_MOVE(WordLaw)

public:
    explicit WordLaw(const FrenchLexicon &lexicon);
    ~WordLaw() override = default;

    // A word law of the type over the words of lexicon, which outlives it; null when the type is not one.
    static std::unique_ptr<WordLaw> create(int type, const FrenchLexicon &lexicon = FrenchLexicon::instance());

    // Draws entries until one is in the domain; null, logged, when the lexicon holds none.
    ItemPointer makeItem(Core::Tests::RandomSource &random) const override;
    bool matches(const Item &item) const override;
    bool canDraw() const override;

    // The domain of the law's items.
    virtual bool isCandidate(const FrenchLexicon::Entry &entry) const = 0;
    virtual bool holdsFor(const FrenchLexicon::Entry &entry) const = 0;

    const FrenchLexicon &lexicon;
};

} // namespace Tests::Reasoning::Laws
