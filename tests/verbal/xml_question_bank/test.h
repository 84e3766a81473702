#pragma once

#include <QString>

#include "core/tests/kind.h"
#include "core/tests/question_file_test.h"

namespace Tests::Verbal::XmlQuestionBank {

// General knowledge from questions.xml in the kind's folder of the test pack: a statement and four
// answers, one of them right, each question timed and scored by the time it leaves unused.
class Test final : public Core::Tests::Kind<Test, Core::Tests::QuestionFileTest>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "7cd29914-107a-4c52-b319-0347c811d980";

    // Reads the bank of the test pack.
    Test();
    // Reads the bank at path, keeping the questions with a statement and three wrong answers.
    explicit Test(const QString &path);
    ~Test() override = default;
};

} // namespace Tests::Verbal::XmlQuestionBank
