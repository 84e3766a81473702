/*
 * Gathers the options of one question, beginning with the answer and adding drawn distractors one
 * at a time, and gives up on the whole set as soon as one of them fits a rule of the group.
 */
#include "tests/reasoning/series/options.h"

namespace Tests::Reasoning::Series {

namespace {

constexpr std::size_t optionCount = 5;
// Draws of a distractor whose option is already shown, per question.
constexpr int mostRepeatedOptions = 1000;

bool isShown(const std::vector<Option> &options, const QString &text)
{
    return std::any_of(options.begin(), options.end(), [&](const Option &option) { return option.text == text; });
}

} // namespace

std::optional<std::vector<Option>> drawOptions(const ItemGenerator &generator, const ItemGenerator::List &group,
    const Terms &shown, const QString &answer, Core::Tests::RandomSource &random)
{
    std::vector<Option> options { { answer, generator.answerText(answer) } };
    int repeats = 0;
    while (options.size() < optionCount) {
        const QString distractor = generator.makeDistractor(answer, random);
        if (distractor.isEmpty())
            return std::nullopt;
        const QString text = generator.answerText(distractor);
        // Comes before the group check: the right answer drawn again would satisfy its own
        // generator and end the attempt, while here it only counts as a repeat.
        if (isShown(options, text)) {
            // The count is shared by the four distractors; the 1001st repeat ends the attempt.
            if (++repeats > mostRepeatedOptions)
                return std::nullopt;
            continue;
        }
        Terms candidate = shown;
        candidate.push_back(distractor);
        for (const auto &other : group) {
            if (other->checkAnswer(candidate))
                return std::nullopt;
        }
        options.push_back({ distractor, text });
    }
    return options;
}

} // namespace Tests::Reasoning::Series
