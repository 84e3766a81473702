#pragma once

#include <QString>

#include "tests/verbal/common/line_file_kind.h"

namespace Tests::Verbal::TextQuestions {

// One question a line of questions.txt in the kind's folder of the test pack, never the same text
// twice in a run. A short answer is typed in, a long one chosen among the line's answers; the
// questions carry no timer of their own and the candidate moves freely between them.
class Test final : public LineFileKind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "1c2a7f0e-2452-44bb-8e23-c4395aaeef40";

    // Right answers of more characters than this are chosen among the line's answers.
    static constexpr qsizetype longestTypedAnswer = 6;

    // Reads the bank of the test pack.
    Test();
    // Reads the bank at path: a line is its question, its right answer and its wrong answers, split
    // on "***". A line without a question or a right answer is skipped with a warning.
    explicit Test(const QString &path);
    ~Test() override = default;

    // Null, logged, when the bank is empty or every question text of it has been asked.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Verbal::TextQuestions
