#pragma once

#include "core/questions/statements_answers_question.h"

namespace Core::Statements {
class SpoilerStatement;
class Statement;
} // namespace Core::Statements

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Reasoning::GeneralEfficiency {

struct Board;

// A rule board: three tiles that follow a hidden law, three that break it, and six options to tick
// those that follow it, the law's sentence behind a spoiler once completed. Its law type keeps later
// questions of the instance off that law for a while.
class Question final : public Core::Questions::StatementsAnswersQuestion
{
    Q_DISABLE_COPY_MOVE(Question)

public:
    // The options are shuffled on random.
    Question(int lawType, const QString &description, const Board &board, Core::Tests::RandomSource &random);
    ~Question() override = default;

    Core::Statements::SpoilerStatement *explanation() const;

    // The examples, in order: those that follow the law, then those that break it.
    QList<Core::Statements::Statement *> examples(bool following) const;

    const int lawType;
};

} // namespace Tests::Reasoning::GeneralEfficiency
