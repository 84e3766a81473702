#pragma once

#include <QList>

#include "core/tests/kind.h"

namespace Core::Answers {
class Answer;
}

namespace Tests::Space::ClockAngle {

class Answer;

// A clock dial and an angle counted in its direction, and six figures of two hands O and A: the one
// figure whose hand O, turned by the angle, comes onto hand A is to be picked.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "ba9ab474-f918-4ea6-b92c-09b90b8c531b";
    static constexpr int answerCount = 6;

    Test() = default;
    ~Test() override = default;

    // Appends the candidate unless a figure of the list turns by the same angle modulo 360, so that
    // no wrong figure is secretly right; a refused candidate is deleted.
    static void keepIfDistinct(QList<Core::Answers::Answer *> &answers, Answer *candidate);

    // Reads no parameter: every variant gives a question.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Space::ClockAngle
