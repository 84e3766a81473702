#include "tests/space/hand_angle/test.h"

#include <cstdlib>

#include <QList>

#include "core/answers/composite_answer.h"
#include "core/tests/kind_question.h"
#include "core/tests/random_source.h"
#include "tests/space/hand_angle/answer.h"
#include "tests/space/hand_angle/statement.h"

using Core::Answers::CompositeAnswer;

namespace Tests::Space::HandAngle {

namespace {

// The small spacing of the design at scale 1.
constexpr double smallSpacing = 12;

// One of the 46 nonzero multiples of 15 from -345 to 345.
int angleDraw(Core::Tests::RandomSource &random)
{
    const int k = random.uniformInt(-23, 22);
    return k >= 0 ? 15 * (k + 1) : 15 * k;
}

int firstNumberDraw(Core::Tests::RandomSource &random)
{
    return 3 * random.uniformInt(1, 4);
}

bool oneInThree(Core::Tests::RandomSource &random)
{
    return random() % 100 <= 32;
}

// The same turn written the other way about the circle.
int turnOver(int angle)
{
    return angle > 0 ? angle - 360 : angle + 360;
}

// Keeps the candidate unless a dial of the list already stands for its figure angle, so that no wrong
// dial is secretly right and no two wrong dials say the same.
void keepIfDistinct(QList<Core::Answers::Answer *> &answers, Answer *candidate)
{
    for (const auto *kept : answers) {
        if (std::abs(static_cast<const Answer *>(kept)->normalisedAngle() - candidate->normalisedAngle()) <= 9) {
            delete candidate;
            return;
        }
    }
    answers.append(candidate);
}

} // namespace

Core::Questions::Question *Test::generate(
    const Models::TestVariant *, Core::Tests::RandomSource &random, const std::vector<Core::Questions::Question *> &)
{
    const int m = angleDraw(random);
    const bool c = random() % 100 <= 49;
    const int handOAngle = angleDraw(random);
    const double handOLength = 0.5 + 0.5 * random.uniformReal();
    const double handALength = 0.5 + 0.5 * random.uniformReal();
    auto *statement = new Statement(handOAngle, m, handOLength, handALength);

    QList<Core::Answers::Answer *> answers;
    answers.reserve(answerCount);
    const int right = c ? -m : m;
    answers.append(new Answer(firstNumberDraw(random), c, right, true));
    // The other ways of writing the right turn, each appended as it is, then the two mirrors of it.
    if (oneInThree(random))
        answers.append(new Answer(firstNumberDraw(random), !c, -right, true));
    if (oneInThree(random))
        answers.append(new Answer(firstNumberDraw(random), c, turnOver(right), true));
    if (oneInThree(random))
        answers.append(new Answer(firstNumberDraw(random), !c, -turnOver(right), true));
    if (oneInThree(random))
        keepIfDistinct(answers, new Answer(firstNumberDraw(random), !c, right, false));
    if (oneInThree(random))
        keepIfDistinct(answers, new Answer(firstNumberDraw(random), c, -right, false));

    const int mTurnedOver = turnOver(m);
    while (answers.size() < answerCount) {
        int w = angleDraw(random);
        while (w == mTurnedOver)
            w = angleDraw(random);
        keepIfDistinct(answers, new Answer(firstNumberDraw(random), c, w, false));
        // Other writings of that wrong turn and of its mirror, mostly refused but drawn all the same,
        // while the list has room.
        const struct
        {
            bool clockwise;
            int angle;
        } writings[] = { { !c, w }, { c, -w }, { c, turnOver(w) }, { !c, turnOver(w) } };
        for (const auto &writing : writings) {
            if (answers.size() >= answerCount)
                break;
            if (oneInThree(random))
                keepIfDistinct(answers, new Answer(firstNumberDraw(random), writing.clockwise, writing.angle, false));
        }
    }
    random.shuffle(answers);

    auto *dials = new CompositeAnswer(
        CompositeAnswer::wrapInCheckableAnswers, answers, CompositeAnswer::MultipleChoice, smallSpacing);
    dials->landscapeFlow = 0;
    dials->portraitFlow = 0;
    dials->portraitMaximumColumns = 2;
    auto *question = new Core::Tests::KindQuestion<Test>(statement, dials);
    question->allowGoingToNext();
    return question;
}

} // namespace Tests::Space::HandAngle
