#pragma once

#include "core/tests/kind.h"

namespace Tests::Reasoning::ShapeProperties {

// Shape properties: a rule read once, then shapes flashed one a question, each to judge X or N by the
// rule as fast as possible.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "51997efc-bc89-4dba-9662-2d3eb5f5b76a";
    // What a right answer given at once gains over one given at the last moment.
    static constexpr qint64 answerTime = 2500;

    Test() = default;
    ~Test() override = default;

    // Each question tells how the one before was answered.
    int canGenerateAhead() const override;

    // Null, logged, when the question before is not one of this kind's.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Reasoning::ShapeProperties
