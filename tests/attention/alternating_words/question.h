#pragma once

#include <optional>

#include <QString>

#include "tests/attention/alternating_words/alternating_property_sequences_question.h"

namespace Core::Tests {
class RandomSource;
}

namespace Tests {
class FrenchLexicon;
}

namespace Tests::Attention::AlternatingWords {

// Words of two lexicon categories that share no word, scattered over the grid: the chain alternates
// between the categories, each in alphabetical order whatever the case and accents.
class Question final : public AlternatingPropertySequencesQuestion<QString>
{
    Q_DISABLE_COPY_MOVE(Question)

public:
    ~Question() override = default;

    // A question of wordCount words, half of each category, the first category having the odd one, no
    // two with the same first two letters. The two categories share no word and each has words of at
    // least wordCount different beginnings, so that its words never run out; null, logged, when the
    // lexicon has no such pair.
    static Question *make(const FrenchLexicon &lexicon, std::size_t wordCount, Core::Tests::RandomSource &random);

    const QString &firstCategory() const;
    const QString &secondCategory() const;

    bool hasFirstProperty(const QString &word) const override;
    bool hasSecondProperty(const QString &word) const override;
    bool comesAfter(const QString &a, const QString &b) const override;
    QString elementText(const QString &word) const override;
    QString hintText(const QString &word) const override;

private:
    Question(const FrenchLexicon &lexicon, QString firstCategory, QString secondCategory);
    bool inCategory(const QString &word, const QString &category) const;

    const FrenchLexicon &m_lexicon;
    const QString m_firstCategory;
    const QString m_secondCategory;
};

} // namespace Tests::Attention::AlternatingWords
