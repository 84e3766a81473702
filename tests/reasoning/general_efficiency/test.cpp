/*
 * Chooses a law for the next question and draws a board for it. A run longer than the number of
 * laws is refused first; then the earlier questions are read to see how much of each family is
 * used and which laws are recent. A family is drawn among those left, then a law among its
 * candidates, and boards are tried until one holds. The choices are all drawn from the one random
 * source, so adding or moving a draw changes what a seed yields.
 */
#include "tests/reasoning/general_efficiency/test.h"

#include <algorithm>
#include <array>

#include <QDebug>

#include "core/tests/random_source.h"
#include "models/test_variant.h"
#include "tests/reasoning/general_efficiency/board.h"
#include "tests/reasoning/general_efficiency/question.h"

namespace Tests::Reasoning::GeneralEfficiency {

namespace {

constexpr int attemptsPerLaw = 256;
// Laws of this many most recent questions are not asked about again.
constexpr std::size_t recentQuestions = 15;
constexpr std::array<Laws::Law::Family, 3> families { Laws::Law::Figures, Laws::Law::Numbers, Laws::Law::Words };

// Whether some parameter of the law lets its domain give items that both follow and break it.
bool canMakeBoards(int type)
{
    // Works on a law object of its own, so trying parameters here leaves no trace on the one
    // generate() draws with. One parameter that works is enough; an unknown type or an empty range
    // gives false.
    const auto law = Laws::Law::create(type);
    if (!law)
        return false;
    const auto [minimum, maximum] = law->parameterRange();
    for (int p = minimum; p <= maximum; ++p) {
        law->parameter = p;
        if (law->canDraw())
            return true;
    }
    return false;
}

} // namespace

int Test::totalQuestions()
{
    int total = 0;
    for (const Laws::Law::Family family : families)
        total += int(Laws::Law::familyTypes(family).size());
    return total;
}

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    if (variant->questionsMaximum() > quint32(totalQuestions())) {
        qWarning() << "A general efficiency run of" << variant->questionsMaximum() << "questions asks for more than the"
                   << totalQuestions() << "laws it can ask about: no question is made";
        return nullptr;
    }
    // Indexed by the family's enum value, which therefore has to stay below the number of
    // families.
    std::array<int, families.size()> used {};
    std::vector<int> previousTypes;
    for (Core::Questions::Question *previous : previousQuestions) {
        const auto *question = dynamic_cast<const Question *>(previous);
        if (!question)
            continue;
        ++used[std::size_t(Laws::Law::familyOf(question->lawType))];
        previousTypes.push_back(question->lawType);
    }
    std::vector<Laws::Law::Family> choices;
    for (const Laws::Law::Family family : families) {
        // A family of 20 laws stays open until 20 earlier questions have come from it, whichever
        // laws they asked about.
        if (int(Laws::Law::familyTypes(family).size()) > used[std::size_t(family)])
            choices.push_back(family);
    }
    // Has to come before the draw below: size() - 1 would wrap around on an empty list.
    if (choices.empty()) {
        qWarning() << "Every law of the general efficiency has been asked about: no question is made";
        return nullptr;
    }
    const Laws::Law::Family family = choices[random.uniformInt<std::size_t>(0, choices.size() - 1)];
    // With 20 earlier types the range starts at index 5 and covers the last 15; with 15 or fewer
    // it covers them all. It is an iterator into previousTypes, which must not grow from here on.
    const auto recentBegin
        = previousTypes.size() > recentQuestions ? previousTypes.end() - recentQuestions : previousTypes.begin();
    std::vector<int> candidates;
    for (const int type : Laws::Law::familyTypes(family)) {
        // A law whose domain cannot give a board is kept off the boards rather than tried in vain.
        if (std::find(recentBegin, previousTypes.end(), type) == previousTypes.end() && canMakeBoards(type))
            candidates.push_back(type);
    }
    while (!candidates.empty()) {
        const auto index = random.uniformInt<std::size_t>(0, candidates.size() - 1);
        const int lawType = candidates[index];
        const auto law = Laws::Law::create(lawType);
        for (int attempt = 0; attempt < attemptsPerLaw; ++attempt) {
            if (const std::optional<Board> board = drawBoard(*law, lawType, random)) {
                auto *question = new Question(lawType, law->description(), *board, random);
                question->allowGoingToNext();
                return question;
            }
        }
        qWarning() << "Unable to generate an unambiguous GeneralEfficiency board: seed" << random.seed() << "question"
                   << previousQuestions.size() << "law" << lawType << "; trying another law";
        // A law that used up its attempts is dropped, so the loop ends after each candidate has
        // had one turn at most. A list that was empty from the start goes straight to the warning
        // and null below.
        candidates.erase(candidates.begin() + qsizetype(index));
    }
    qWarning(
        "Unable to generate a GeneralEfficiency board for seed %llu", static_cast<unsigned long long>(random.seed()));
    return nullptr;
}

} // namespace Tests::Reasoning::GeneralEfficiency
