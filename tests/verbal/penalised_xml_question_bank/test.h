#pragma once

#include <QString>

#include "core/tests/kind.h"
#include "core/tests/question_file_test.h"

namespace Tests::Verbal::PenalisedXmlQuestionBank {

// The general knowledge bank where guessing costs: a right answer scores 3, a wrong one -1 and none 0,
// scaled by the time left, and two questions in a row are never of the same language.
class Test final : public Core::Tests::Kind<Test, Core::Tests::QuestionFileTest>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "7f986aaf-5387-4200-96ea-8b03e894734b";

    static constexpr int rightPoints = 3;
    static constexpr int wrongPoints = -1;

    // Reads the bank of the test pack.
    Test();
    // Reads the bank at path, keeping the questions with a statement and three wrong answers.
    explicit Test(const QString &path);
    ~Test() override = default;

    void customizeQuestion(Question *question) const override;
};

} // namespace Tests::Verbal::PenalisedXmlQuestionBank
