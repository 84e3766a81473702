/*
 * Makes a question from a dial direction, a signed angle and six drawn figures, one of them right.
 * The right figure goes into the list first, and each wrong candidate is compared with those
 * already there before it joins. Shuffling and wrapping come last, since the comparison casts the
 * list's entries to bare figures.
 */
#include "tests/space/clock_angle/test.h"

#include <cmath>

#include "core/answers/composite_answer.h"
#include "core/design_feed.h"
#include "core/statements/composite_statement.h"
#include "core/statements/textual_statement.h"
#include "core/tests/kind_question.h"
#include "core/tests/random_source.h"
#include "tests/space/clock_angle/answer.h"
#include "tests/space/clock_dial/clock_dial_statement.h"
#include "tests/space/hand_angle/answer.h"

using Core::Answers::CompositeAnswer;

namespace Tests::Space::ClockAngle {

namespace {

// One of the 46 nonzero multiples of 15 from -345 to 345.
int angleDraw(Core::Tests::RandomSource &random)
{
    // The upper half shifts by one step to leave out 0: k = 0 gives 15 and k = 22 gives 345, while
    // k = -1 gives -15.
    const int k = random.uniformInt(-23, 22);
    return k >= 0 ? 15 * (k + 1) : 15 * k;
}

double lengthDraw(Core::Tests::RandomSource &random)
{
    return 0.5 + 0.5 * random.uniformReal();
}

bool oneInFour(Core::Tests::RandomSource &random)
{
    return random() % 100 <= 24;
}

// A figure of a drawn hand O and drawn lengths turning by the angle.
Answer *figure(Core::Tests::RandomSource &random, int angleFromOToA, bool verified)
{
    // Every draw but the last has its own statement: C++ leaves the order of evaluating arguments
    // open, so two draws in one call could swap their values.
    const int handOAngle = angleDraw(random);
    const double handOLength = lengthDraw(random);
    return new Answer(handOAngle, angleFromOToA, handOLength, lengthDraw(random), verified);
}

} // namespace

void Test::keepIfDistinct(QList<Core::Answers::Answer *> &answers, Answer *candidate)
{
    // All angles are multiples of 15: below 10 apart is the same angle.
    for (const auto *kept : answers) {
        // Normalised, 90 and -270 are both 90 and count as one turn; 15 and 345 come out 330 apart
        // and rightly differ.
        if (std::abs(static_cast<const Answer *>(kept)->normalisedAngle() - candidate->normalisedAngle()) < 10) {
            delete candidate;
            return;
        }
    }
    answers.append(candidate);
}

Core::Questions::Question *Test::generate(
    const Models::TestVariant *, Core::Tests::RandomSource &random, const std::vector<Core::Questions::Question *> &)
{
    const int m = angleDraw(random);
    const bool clockwise = random() % 100 <= 49;
    const int firstNumber = 3 * random.uniformInt(1, 4);
    auto *statement = new Core::Statements::CompositeStatement(
        { new ClockDialStatement(firstNumber, clockwise),
            new Core::Statements::TextualStatement(
                HandAngle::AnswerItem::angleText(m), Core::Statements::TextualStatement::Lead) },
        Core::DesignFeed::mediumSpacing());
    statement->landscapeFlow = 0;
    statement->portraitFlow = 0;

    // On a clockwise dial a positive angle turns clockwise on screen, the negative figure angle.
    const int right = clockwise ? -m : m;
    QList<Core::Answers::Answer *> answers;
    answers.reserve(answerCount);
    // With m = 90 on a clockwise dial, right is -90, normalised to 270. Being first in the list,
    // it is what all later candidates are held against.
    answers.append(figure(random, right, true));
    // The right turn taken the wrong way round, the likeliest slip.
    if (oneInFour(random))
        keepIfDistinct(answers, figure(random, -right, false));
    // The draws reach 23 different angles modulo 360, more than the six needed, so a refused
    // candidate only costs another round.
    while (answers.size() < answerCount) {
        const int a = angleDraw(random);
        const int o = angleDraw(random);
        const double handOLength = lengthDraw(random);
        keepIfDistinct(answers, new Answer(o, a, handOLength, lengthDraw(random), false));
        // The append above may have filled the list; a full list takes no further draw.
        if (answers.size() < answerCount && oneInFour(random))
            keepIfDistinct(answers, figure(random, -a, false));
    }
    random.shuffle(answers);

    auto *figures = new CompositeAnswer(CompositeAnswer::wrapInCheckableAnswers, answers, CompositeAnswer::SingleChoice,
        12 * Core::DesignFeed::scaleFactor());
    figures->landscapeFlow = 0;
    figures->portraitFlow = 0;
    figures->portraitMaximumColumns = 2;
    auto *question = new Core::Tests::KindQuestion<Test>(statement, figures);
    question->allowGoingToNext();
    return question;
}

} // namespace Tests::Space::ClockAngle
