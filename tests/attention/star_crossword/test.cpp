/*
 * Makes a star crossword out of a list of words. The constructor indexes the words by their letter
 * at each position, and candidatesFor uses that index to find those that can stand in a slot.
 * drawWords fills the six slots, then adds decoys that fit none of them, and generate shuffles the
 * two groups together before offering them. Until a draw succeeds, words are handled as indexes or
 * pointers into m_words, which must stay unchanged meanwhile. A draw that fails is logged and
 * gives no question.
 */
#include "tests/attention/star_crossword/test.h"

#include <algorithm>
#include <unordered_set>

#include <QDebug>

#include "core/questions/rated_timed_question.h"
#include "core/tests/random_source.h"
#include "misc/text_functions.h"
#include "models/test_variant.h"
#include "tests/french_lexicon/french_lexicon.h"
#include "tests/attention/star_crossword/question.h"

using namespace Qt::StringLiterals;

namespace Tests::Attention::StarCrossword {

namespace {

// The lexicon's class of ordinary words, and those of its classes that make poor crossword words.
constexpr qint8 ordinaryClass = 38;
constexpr qint8 excludedClasses[] = { 41, 43, 45, 49 };

using Filling = std::array<const QString *, Star::slotCount>;

// Crossings of the slot at which the word agrees with a placed word; placed words only.
std::size_t agreements(const Filling &placed, std::size_t slot, const QString &word)
{
    std::size_t count = 0;
    for (const Star::SlotCrossing &crossing : Star::crossingsOf(slot)) {
        const QString *other = placed[crossing.other];
        if (other && word.at(qsizetype(crossing.index)) == other->at(qsizetype(crossing.otherIndex)))
            ++count;
    }
    return count;
}

bool fits(const Filling &placed, std::size_t slot, const QString &word)
{
    // Crossings with slots still empty set no condition, so any word passes them.
    for (const Star::SlotCrossing &crossing : Star::crossingsOf(slot)) {
        const QString *other = placed[crossing.other];
        if (other && word.at(qsizetype(crossing.index)) != other->at(qsizetype(crossing.otherIndex)))
            return false;
    }
    // A word may stand only once in the star, compared by its text and not by its address, as the
    // list given to the constructor may repeat a word.
    return std::none_of(
        placed.begin(), placed.end(), [&word](const QString *other) { return other && *other == word; });
}

// Words that share a first letter with a word of the star but fit none of its slots.
std::vector<const QString *> decoyCandidates(const std::vector<QString> &words, const Filling &solution)
{
    // The pointers lead into words and last as long as it is unchanged. Its words must all have
    // seven letters, which drawWords checks first, as front and at are used without a test.
    std::vector<const QString *> candidates;
    for (const QString &word : words) {
        const bool sharesFirst = std::any_of(solution.begin(), solution.end(),
            [&word](const QString *placed) { return placed->front() == word.front(); });
        const bool placed
            = std::any_of(solution.begin(), solution.end(), [&word](const QString *other) { return *other == word; });
        // The star is full here, so agreeing at all four crossings means that the word could
        // replace the one in that slot. Such a word would be a second right answer, not a decoy.
        bool fitsASlot = false;
        for (std::size_t slot = 0; slot < Star::slotCount && !fitsASlot; ++slot)
            fitsASlot = agreements(solution, slot, word) == Star::crossingsOf(slot).size();
        if (sharesFirst && !placed && !fitsASlot)
            candidates.push_back(&word);
    }
    return candidates;
}

} // namespace

Test::Test()
    : Test(wordsOf(FrenchLexicon::instance()))
{ }

Test::Test(std::vector<QString> words)
    : m_words(std::move(words))
{
    // Reads m_words, as the parameter has been moved from. Word 5, if it is "PECHEUR", adds 5 to
    // the lists of 'P' at position 0, 'E' at position 1 and so on. A word of another length is
    // indexed as far as it goes, and drawWords refuses the list later.
    for (std::size_t w = 0; w < m_words.size(); ++w) {
        for (std::size_t i = 0; i < WordSlot::length && i < std::size_t(m_words[w].size()); ++i)
            m_byLetter[i][m_words[w].at(qsizetype(i))].push_back(w);
    }
}

std::vector<QString> Test::wordsOf(const FrenchLexicon &lexicon)
{
    // A set, because different entries can become equal once their accents are gone: "pécheur" and
    // "pêcheur" both give "PECHEUR".
    std::unordered_set<QString, FrenchLexicon::NameHash> set;
    for (const FrenchLexicon::Entry &entry : lexicon.entries()) {
        if (!entry.hasClassCode(ordinaryClass)
            || std::any_of(std::begin(excludedClasses), std::end(excludedClasses),
                [&entry](qint8 code) { return entry.hasClassCode(code); }))
            continue;
        const QString word = Misc::removeDiacritics(entry.word.toUpper());
        if (word.size() == qsizetype(WordSlot::length) && !word.contains(u'-') && !word.contains(u'\''))
            set.insert(word);
    }
    return { set.begin(), set.end() };
}

std::vector<std::size_t> Test::candidatesFor(std::size_t slot, const Filling &placed) const
{
    // Only the words with the letter of one crossing need reading: that of the crossing whose letter
    // the fewest words share. Without a placed crossing word, all of them.
    static const std::vector<std::size_t> none;
    const std::vector<std::size_t> *fewest = nullptr;
    for (const Star::SlotCrossing &crossing : Star::crossingsOf(slot)) {
        if (const QString *other = placed[crossing.other]) {
            const auto found = m_byLetter[crossing.index].constFind(other->at(qsizetype(crossing.otherIndex)));
            // A letter that no word has at this position leads to the empty list and so to no
            // candidate. Leaving fewest null instead would mean that no crossing word is placed,
            // and would let every word through.
            const std::vector<std::size_t> &sharing = found == m_byLetter[crossing.index].cend() ? none : *found;
            if (!fewest || sharing.size() < fewest->size())
                fewest = &sharing;
        }
    }
    std::vector<std::size_t> candidates;
    if (fewest) {
        // The list chosen vouches for one crossing only, so fits reads the others and refuses a
        // word already placed.
        std::copy_if(fewest->begin(), fewest->end(), std::back_inserter(candidates),
            [this, &placed, slot](std::size_t w) { return fits(placed, slot, m_words[w]); });
        return candidates;
    }
    // Every word but the placed ones, found among the words of their first letters.
    std::vector<bool> taken(m_words.size());
    // There may be placed words even here: slots 0 and 1 do not cross, so the second of them to be
    // filled can find only the first one placed.
    for (const QString *word : placed) {
        if (!word)
            continue;
        // Every copy of a placed word is marked, not just the one that was drawn.
        for (const std::size_t w : m_byLetter[0].value(word->front()))
            taken[w] = taken[w] || m_words[w] == *word;
    }
    for (std::size_t w = 0; w < m_words.size(); ++w) {
        if (!taken[w])
            candidates.push_back(w);
    }
    return candidates;
}

std::optional<Test::Words> Test::drawWords(Core::Tests::RandomSource &random) const
{
    const std::vector<QString> &words = m_words;
    // The letters compared below are those of seven-letter words only.
    if (std::any_of(words.begin(), words.end(),
            [](const QString &word) { return word.size() != qsizetype(WordSlot::length); })) {
        qWarning() << "The star crossword's words are not all of" << WordSlot::length << "letters: no question is made";
        return std::nullopt;
    }
    // Slot after slot in a shuffled order, a word drawn among those that agree with the words placed;
    // a slot without one starts the filling over.
    std::optional<Filling> solution;
    // The bound ends the search for a list that can fill no star. An empty list passes the length
    // test above and ends here too, since its first slot has no candidate.
    for (int restart = 0; restart < maximumRestarts && !solution; ++restart) {
        std::array<std::size_t, Star::slotCount> order { 0, 1, 2, 3, 4, 5 };
        random.shuffle(order);
        Filling placed {};
        bool filled = true;
        for (const std::size_t slot : order) {
            const std::vector<std::size_t> candidates = candidatesFor(slot, placed);
            if (candidates.empty()) {
                filled = false;
                break;
            }
            placed[slot] = &words[candidates[random.uniformInt<std::size_t>(0, candidates.size() - 1)]];
        }
        if (filled)
            solution = placed;
    }
    if (!solution) {
        qWarning() << "The star crossword's" << words.size() << "words filled no star in" << maximumRestarts
                   << "attempts: no question is made";
        return std::nullopt;
    }
    const std::vector<const QString *> candidates = decoyCandidates(words, *solution);
    // Each decoy takes a different index, so there must be at least as many candidates as decoys.
    if (candidates.size() < decoyCount) {
        qWarning() << "The star crossword's words leave" << candidates.size() << "decoys of the" << decoyCount
                   << "needed: no question is made";
        return std::nullopt;
    }
    Words drawn;
    std::transform(
        solution->begin(), solution->end(), drawn.solution.begin(), [](const QString *word) { return *word; });
    std::vector<std::size_t> used;
    for (QString &decoy : drawn.decoys) {
        std::size_t index = 0;
        int draws = 0;
        // draws rises only when the index was already used. A new index found at the last
        // permitted draw therefore leaves it below the maximum and is not taken for a failure.
        do
            index = random.uniformInt<std::size_t>(0, candidates.size() - 1);
        while (std::count(used.begin(), used.end(), index) && ++draws < maximumDecoyDraws);
        if (draws == maximumDecoyDraws) {
            qWarning() << "The star crossword drew no new decoy in" << maximumDecoyDraws
                       << "draws: no question is made";
            return std::nullopt;
        }
        used.push_back(index);
        decoy = *candidates[index];
    }
    return drawn;
}

const std::vector<QString> &Test::words() const
{
    return m_words;
}

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &)
{
    const std::optional<Words> drawn = drawWords(random);
    if (!drawn)
        return nullptr;
    // The star's words take places 0 to 5 and the decoys those from 6 on, of which there are
    // three. Without the shuffle, the order would give the solution away, slot by slot.
    std::array<QString, Question::propositionCount> offered;
    std::copy(drawn->solution.begin(), drawn->solution.end(), offered.begin());
    std::copy(drawn->decoys.begin(), drawn->decoys.end(), offered.begin() + Star::slotCount);
    random.shuffle(offered);
    // The time is shared equally among the questions: 600000 ms for 10 of them gives 60000 ms
    // each. A maximum of 0 counts as 1, which avoids a division by zero and gives the question all
    // the time.
    return new Core::Questions::RatedTimedQuestion(new Question(offered),
        variant->effectiveAllottedTimeMs() / std::max<quint32>(1, variant->questionsMaximum()), 0);
}

} // namespace Tests::Attention::StarCrossword
