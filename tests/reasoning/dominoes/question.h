#pragma once

#include <memory>
#include <vector>

#include "core/questions/statements_answers_question.h"
#include "tests/reasoning/dominoes/law.h"
#include "tests/reasoning/dominoes/reading_direction.h"

namespace Core::Statements {
class SpoilerStatement;
}
namespace Core::Tests {
class RandomSource;
}

namespace Tests::Reasoning::Dominoes {

// A grid of 3 x 4 dominoes whose lines, read in one direction, follow one law; one domino is blank,
// and its top and bottom halves are chosen among seven each, the explanation behind a spoiler once
// completed.
class Question final : public Core::Questions::StatementsAnswersQuestion
{
    Q_DISABLE_COPY_MOVE(Question)

public:
    // The laws that the earlier questions leave for a reading direction: none used in the same
    // direction, and the rotation law once an instance.
    static std::vector<int> lawIdsLeft(const std::vector<const Question *> &earlier, int directionId);
    // Draws again until a direction and a law give a grid: some law must be left for a direction.
    Question(Core::Tests::RandomSource &random, const std::vector<const Question *> &earlier);
    ~Question() override = default;

    // Once both halves are chosen.
    bool userCanGoToNext() const override;

    const Law &law() const;
    const ReadingDirection &direction() const;
    Core::Statements::SpoilerStatement *explanation() const;

private:
    LawPointer m_law;
    std::unique_ptr<ReadingDirection> m_direction;
    Core::Statements::SpoilerStatement *m_explanation = nullptr;
};

} // namespace Tests::Reasoning::Dominoes
