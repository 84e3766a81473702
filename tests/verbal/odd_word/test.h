#pragma once

#include <QString>

#include "core/tests/kind.h"
#include "core/tests/question_file_test.h"

namespace Tests::Verbal::OddWord {

// Five words of questions.csv in the kind's folder of the test pack, one of which does not belong with
// the others, on a timer of its own. A line of the bank is the odd word and then the four others.
class Test final : public Core::Tests::Kind<Test, Core::Tests::QuestionFileTest>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "47c92f0c-d9f2-4ab9-b4a3-f0cfa0490d88";

    // Reads the bank of the test pack.
    Test();
    // Reads the bank at path, keeping the lines of five words.
    explicit Test(const QString &path);
    ~Test() override = default;
};

} // namespace Tests::Verbal::OddWord
