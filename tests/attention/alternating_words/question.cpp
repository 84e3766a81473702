/*
 * Builds a grid of words from two lexicon categories and defines the chain over them. make() first
 * proves that a usable pair of categories exists, then draws pairs until it hits one, then draws
 * words in turn from each category, rejecting those that begin like a chosen one. The proof comes
 * first because both draws repeat without a limit. Afterwards the predicates look words up in the
 * lexicon again, so the question depends on it throughout.
 */
#include "tests/attention/alternating_words/question.h"

#include <algorithm>

#include <QDebug>
#include <QSet>

#include "core/tests/random_source.h"
#include "misc/text_functions.h"
#include "tests/french_lexicon/french_lexicon.h"

namespace Tests::Attention::AlternatingWords {

namespace {

// make() pads or cuts the word list to this size, so a greater wordCount would lose words.
constexpr std::size_t gridCells = 45;

QString folded(const QString &word)
{
    // The same folding serves the clash test and the alphabetical order, so both agree on what a
    // word begins with: "École" becomes "ecole" and clashes with "echo".
    return Misc::removeDiacritics(word.toLower());
}

bool shareFirstTwoLetters(const QString &a, const QString &b)
{
    const QString first = folded(a);
    const QString second = folded(b);
    // A word of fewer than two letters clashes with nothing.
    return first.size() >= 2 && second.size() >= 2 && first.first(2) == second.first(2);
}

bool clashes(const QString &word, const std::vector<QString> &chosen)
{
    return std::any_of(
        chosen.begin(), chosen.end(), [&word](const QString &other) { return shareFirstTwoLetters(word, other); });
}

std::vector<QString> wordsOf(const FrenchLexicon &lexicon, const QString &category)
{
    std::vector<QString> words;
    const auto [first, last] = lexicon.categoryWords().equal_range(category);
    for (auto it = first; it != last; ++it)
        words.push_back(it->second);
    return words;
}

// The category paired with names[first] for the draw t: the draw skips the first's own index.
const QString &pairedWith(const std::vector<QString> &names, std::size_t first, std::size_t t)
{
    // With four names and first = 1, the draws 0, 1 and 2 give the names 0, 2 and 3. A single name
    // is paired with itself.
    return names.size() == 1 ? names[0] : names[t < first ? t : t + 1];
}

// Whether a category can always give its share of wordCount words, whatever the other one took: it has
// words of at least wordCount different beginnings, and the other's words take fewer.
bool canGiveItsShare(const FrenchLexicon &lexicon, const QString &category, std::size_t wordCount)
{
    QSet<QString> beginnings;
    std::size_t shortWords = 0;
    for (const QString &word : wordsOf(lexicon, category)) {
        const QString letters = folded(word);
        if (letters.size() < 2)
            ++shortWords;
        else
            beginnings.insert(letters.first(2));
    }
    // Each chosen word blocks at most one beginning. Before the last draw wordCount - 1 words are
    // chosen, so of wordCount beginnings one is still free. A short word is never blocked and
    // counts as one more.
    return std::size_t(beginnings.size()) + shortWords >= wordCount;
}

bool usablePair(const FrenchLexicon &lexicon, const QString &a, const QString &b, std::size_t wordCount)
{
    return !lexicon.areIncompatible(a, b) && canGiveItsShare(lexicon, a, wordCount)
        && canGiveItsShare(lexicon, b, wordCount);
}

bool hasUsablePair(const FrenchLexicon &lexicon, const std::vector<QString> &names, std::size_t wordCount)
{
    for (std::size_t first = 0; first < names.size(); ++first) {
        // Runs through the same values of first and t that make() can draw, including the single t
        // = 0 when there is only one name.
        for (std::size_t t = 0; t < std::max<std::size_t>(1, names.size() - 1); ++t) {
            if (usablePair(lexicon, names[first], pairedWith(names, first, t), wordCount))
                return true;
        }
    }
    return false;
}

} // namespace

// The lexicon is kept by reference and has to outlive the question.
Question::Question(const FrenchLexicon &lexicon, QString firstCategory, QString secondCategory)
    : m_lexicon(lexicon)
    , m_firstCategory(std::move(firstCategory))
    , m_secondCategory(std::move(secondCategory))
{ }

Question *Question::make(const FrenchLexicon &lexicon, std::size_t wordCount, Core::Tests::RandomSource &random)
{
    const std::vector<QString> names = lexicon.categoryNames();
    // The draw below repeats until it finds such a pair: it must exist. With it, the words' draw cannot
    // run out of words either.
    if (names.empty() || !hasUsablePair(lexicon, names, wordCount)) {
        qWarning() << "The lexicon has no two categories that share no word, each with" << wordCount
                   << "words of different first letters: no alternating words question is made";
        return nullptr;
    }
    std::size_t first = 0;
    std::size_t t = 0;
    do {
        // Both indices are drawn anew after a failure, so a first category without any usable
        // partner cannot trap the loop.
        first = random.uniformInt<std::size_t>(0, names.size() - 1);
        t = names.size() > 1 ? random.uniformInt<std::size_t>(0, names.size() - 2) : 0;
    } while (!usablePair(lexicon, names[first], pairedWith(names, first, t), wordCount));
    const std::vector<QString> categories { names[first], pairedWith(names, first, t) };
    const std::vector<QString> words[2] = { wordsOf(lexicon, categories[0]), wordsOf(lexicon, categories[1]) };

    std::vector<QString> chosen;
    while (chosen.size() < wordCount) {
        // Even positions take from the first category, odd ones from the second: 9 words make 5
        // and 4.
        const std::vector<QString> &candidates = words[chosen.size() % 2];
        QString word;
        // Ends because canGiveItsShare() held for both categories with this wordCount.
        do
            word = candidates[random.uniformInt<std::size_t>(0, candidates.size() - 1)];
        while (clashes(word, chosen));
        chosen.push_back(word);
    }
    std::vector<std::optional<QString>> cells(chosen.begin(), chosen.end());
    cells.resize(gridCells);
    random.shuffle(cells);
    auto *question = new Question(lexicon, categories[0], categories[1]);
    // Has to follow the construction: choosing the chain's first element already reads both
    // categories.
    question->setCells(cells);
    return question;
}

const QString &Question::firstCategory() const
{
    return m_firstCategory;
}

const QString &Question::secondCategory() const
{
    return m_secondCategory;
}

bool Question::inCategory(const QString &word, const QString &category) const
{
    const auto [first, last] = m_lexicon.categoryWords().equal_range(category);
    // Compares the exact spelling, without folding, since the grid's words come unchanged from the
    // lexicon.
    return std::any_of(first, last, [&word](const auto &element) { return element.second == word; });
}

bool Question::hasFirstProperty(const QString &word) const
{
    return inCategory(word, m_firstCategory);
}

bool Question::hasSecondProperty(const QString &word) const
{
    return inCategory(word, m_secondCategory);
}

bool Question::comesAfter(const QString &a, const QString &b) const
{
    // Two words of at least two letters never compare equal here, as make() gives them different
    // beginnings.
    return folded(a) > folded(b);
}

QString Question::elementText(const QString &word) const
{
    return word;
}

QString Question::hintText(const QString &word) const
{
    // The first of the two categories that holds the word, in the lexicon's order.
    for (const auto &[category, other] : m_lexicon.categoryWords()) {
        if (other == word && (category == m_firstCategory || category == m_secondCategory))
            return category;
    }
    // Reached only for a word that neither category holds.
    return {};
}

} // namespace Tests::Attention::AlternatingWords
