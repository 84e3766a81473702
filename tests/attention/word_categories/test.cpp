/*
 * Draws one word to sort at a time, on a board that passes from question to question. generate
 * checks the parameters, then either starts a board through newBoard or copies the one held by the
 * previous question, so that question must be completed first. It then draws a category with room
 * left and a word unlike those already in its box. Both draws that repeat until they succeed are
 * preceded by a check that success is possible, without which they could loop forever.
 */
#include "tests/attention/word_categories/test.h"

#include <algorithm>

#include <QDebug>

#include "core/questions/rated_timed_question.h"
#include "core/tests/random_source.h"
#include "models/test_variant.h"
#include "tests/french_lexicon/french_lexicon.h"
#include "tests/attention/word_categories/question.h"

using namespace Qt::StringLiterals;

namespace Tests::Attention::WordCategories {

namespace {

// A name incompatible with itself is refused even when nothing is chosen yet, as the draw in
// newBoard also compares each name with itself.
bool compatibleWithAll(const FrenchLexicon &lexicon, const std::vector<QString> &chosen, const QString &name)
{
    return !lexicon.areIncompatible(name, name)
        && std::none_of(chosen.begin(), chosen.end(),
            [&lexicon, &name](const QString &other) { return lexicon.areIncompatible(name, other); });
}

// Depth-first over the names from index on, adding each one that agrees with those chosen.
bool extendCompatibleSet(const FrenchLexicon &lexicon, const std::vector<QString> &names, std::size_t index,
    std::vector<QString> &chosen, qint64 count)
{
    if (qint64(chosen.size()) == count)
        return true;
    for (std::size_t i = index; i < names.size(); ++i) {
        // Too few names left to complete the set.
        if (qint64(chosen.size() + names.size() - i) < count)
            return false;
        if (!compatibleWithAll(lexicon, chosen, names[i]))
            continue;
        chosen.push_back(names[i]);
        if (extendCompatibleSet(lexicon, names, i + 1, chosen, count))
            return true;
        // No complete set contains this name along with those chosen before it; taking it back
        // lets the loop try the next one.
        chosen.pop_back();
    }
    return false;
}

std::vector<QString> wordsOf(const FrenchLexicon &lexicon, const QString &category)
{
    std::vector<QString> words;
    const auto [first, last] = lexicon.categoryWords().equal_range(category);
    for (auto it = first; it != last; ++it)
        words.push_back(it->second);
    return words;
}

// A null box, that of a category not yet placed, has no words and so is similar to nothing.
bool similarToAny(const QString &word, const Box *box)
{
    return box && std::any_of(box->words.begin(), box->words.end(), [&word](const QString &other) {
        return similarWords(word, other);
    });
}

// The list must not be empty, which holds because generate starts a new board when there is no
// previous question. The inner question is looked at first because generate wraps its questions in
// a timed one; the result is null when the question is of another type.
const Question *previousQuestion(const std::vector<Core::Questions::Question *> &previousQuestions)
{
    Core::Questions::Question *last = previousQuestions.back();
    return dynamic_cast<const Question *>(last->innerQuestion() ? last->innerQuestion() : last);
}

bool inRange(qint64 value, qint64 maximum, const char *name)
{
    if (value >= 1 && value <= maximum)
        return true;
    qWarning().nospace() << "The word categories' " << name << " " << value << " is not within [1, " << maximum
                         << "]: no question is made";
    return false;
}

} // namespace

Test::Test()
{
    // The bank makes its kinds while it loads, away from the GUI thread: the first question need not
    // wait for the lexicon.
    FrenchLexicon::instance();
}

int Test::canGenerateAhead() const
{
    // A question copies the board as the previous one left it once answered.
    return 0;
}

bool Test::hasCompatibleSet(const FrenchLexicon &lexicon, const std::vector<QString> &names, qint64 count)
{
    std::vector<QString> chosen;
    return extendCompatibleSet(lexicon, names, 0, chosen, count);
}

std::optional<Board> Test::newBoard(
    const FrenchLexicon &lexicon, qint64 categoryCount, qint64 wordCount, Core::Tests::RandomSource &random)
{
    std::vector<QString> names = lexicon.categoryNames();
    // The draw below repeats until it finds such a set: it must exist.
    if (!hasCompatibleSet(lexicon, names, categoryCount)) {
        qWarning() << "No" << categoryCount << "lexicon categories share no word: no question is made";
        return std::nullopt;
    }
    Board board;
    // Whole draws are rejected until one fits, rather than taking the set that the search found,
    // which depends on the order of the names. The caller has checked that categoryCount is at
    // most the number of names, which the assign needs.
    do {
        random.shuffle(names);
        board.categories.assign(names.begin(), names.begin() + categoryCount);
    } while (std::any_of(board.categories.begin(), board.categories.end(), [&lexicon, &board](const QString &name) {
        return std::any_of(board.categories.begin(), board.categories.end(),
            [&lexicon, &name](const QString &other) { return lexicon.areIncompatible(name, other); });
    }));
    // There are as many boxes as categories, all without a category, so a category that has no box
    // yet can still find an empty one.
    board.boxes.assign(std::size_t(categoryCount), Box { qint32(wordCount), {}, {} });
    return board;
}

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    const qint64 categoryCount = variant->longParameter("lexicon_category_count"_L1);
    const qint64 wordCount = variant->longParameter("max_word_count_per_category"_L1);
    const qint64 boardLength = variant->longParameter("word_count_per_board"_L1);
    const FrenchLexicon &lexicon = FrenchLexicon::instance();
    // Beyond the board's room, a later question of the board would find every box full.
    if (!inRange(categoryCount, qint64(lexicon.categoryNames().size()), "lexicon_category_count")
        || !inRange(wordCount, maximumWordsPerBox, "max_word_count_per_category")
        || !inRange(boardLength, std::min(maximumBoardLength, categoryCount * wordCount), "word_count_per_board"))
        return nullptr;

    std::optional<Board> board;
    // With a board length of 5, a new board starts at 0, 5 and 10 previous questions, and the
    // others continue one. The range check above ensures that the length is not zero here.
    if (previousQuestions.size() % std::size_t(boardLength) != 0) {
        const Question *previous = previousQuestion(previousQuestions);
        if (!previous) {
            qWarning() << "The board to continue is not a word categories question's: no question is made";
            return nullptr;
        }
        // This is a copy: the previous question keeps its own board as it was answered.
        board = previous->board();
    } else {
        board = newBoard(lexicon, categoryCount, wordCount, random);
    }
    if (!board)
        return nullptr;

    std::vector<QString> candidates;
    std::copy_if(board->categories.begin(), board->categories.end(), std::back_inserter(candidates),
        [&board](const QString &category) {
            // A category without a box has room by definition; otherwise its box must hold fewer
            // words than its capacity.
            const Box *box = board->boxOf(category);
            return !box || qint64(box->words.size()) < box->maxWordCount;
        });
    if (candidates.empty()) {
        qWarning() << "Every box of the word categories' board is full: no question is made";
        return nullptr;
    }
    const QString category = candidates[random.uniformInt<std::size_t>(0, candidates.size() - 1)];
    const std::vector<QString> words = wordsOf(lexicon, category);
    // Null until a word of the category has been placed. The test below then fails only for an
    // empty list of words, since all_of is true of an empty range; this also keeps words.size() -
    // 1 from wrapping around in the draw.
    const Box *box = board->boxOf(category);
    // The draw below repeats until it finds a word unlike those of the box: there must be one.
    if (std::all_of(words.begin(), words.end(), [box](const QString &word) { return similarToAny(word, box); })) {
        qWarning() << "The category" << category
                   << "has no word left that differs from those of its box: no question is made";
        return nullptr;
    }
    QString word;
    do
        word = words[random.uniformInt<std::size_t>(0, words.size() - 1)];
    while (similarToAny(word, box));

    // box points into the board that is moved away here, so the word must be drawn before this.
    auto *question = new Question(std::move(*board), category, word);
    // Each question gets an equal share of the time: 600000 ms for 100 questions gives 6000 ms. A
    // maximum of zero counts as 1, so the division holds and the question gets all the time.
    return new Core::Questions::RatedTimedQuestion(
        question, variant->effectiveAllottedTimeMs() / std::max<quint32>(1, variant->questionsMaximum()), 0);
}

} // namespace Tests::Attention::WordCategories
