#pragma once

#include <QString>

#include "core/tests/kind.h"
#include "core/tests/question_file_test.h"

namespace Tests::Verbal::OddWordFiveChoices {

// Six words of questions.csv in the kind's folder of the test pack, the odd one first on its line,
// without a timer of their own: the candidate moves freely between the questions and may change an
// answer until the run ends.
class Test final : public Core::Tests::Kind<Test, Core::Tests::QuestionFileTest>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "b4308742-0d8e-417e-a2f4-9236100f0b39";

    // Reads the bank of the test pack.
    Test();
    // Reads the bank at path, keeping the lines of six words.
    explicit Test(const QString &path);
    ~Test() override = default;

    // The instruction in place of the record's statement, and free navigation.
    void customizeQuestion(Question *question) const override;
};

} // namespace Tests::Verbal::OddWordFiveChoices
