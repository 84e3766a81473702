#include "tests/space/cube_stacks/question.h"

#include <cmath>

#include "core/answers/composite_answer.h"
#include "core/tests/random_source.h"
#include "misc/color_palette.h"
#include "tests/space/cube_stacks/stack_answer.h"
#include "tests/space/cube_stacks/test.h"

using namespace Qt::StringLiterals;

namespace Tests::Space::CubeStacks {

namespace {

// A board of the same side and colour as the reference, turned by at least 30° more than it.
StackAnswer *turnedAway(const StackAnswer &reference, Grid grid, Core::Tests::RandomSource &random)
{
    auto *answer = new StackAnswer(reference.grid->rows);
    *answer->grid = std::move(grid);
    answer->colour = reference.colour;
    answer->setAngle(reference.angle() + random.uniformFloat(30, 360));
    return answer;
}

} // namespace

Question::Question(Core::Tests::RandomSource &random, double progress)
    : StatementsAnswersQuestion(0)
{
    setStatementVisible(false);
    const quint64 n = sideAt(progress);
    QList<Core::Answers::Answer *> candidates;
    // Almost every board differs from its mirror's quarter turns: another board is drawn otherwise.
    for (;;) {
        qDeleteAll(candidates);
        candidates.clear();
        auto *reference = new StackAnswer(n);
        for (int &height : reference->grid->cells)
            height = random.uniformInt<int>(1, int(n));
        reference->setAngle(random.uniformFloat(0, 360));
        reference->colour = Misc::colorPalette()[std::size_t(random.uniformInt(0, 9))];
        StackAnswer *copy = turnedAway(*reference, *reference->grid, random);
        const bool rowsReversed = random() % 100 < 50;
        StackAnswer *mirror = turnedAway(*reference, reference->grid->mirrored(rowsReversed), random);
        mirror->markVerified();
        candidates = { reference, copy, mirror };
        if (!mirror->grid->isTurnOf(*reference->grid))
            break;
    }
    random.shuffle(candidates);
    auto *choice = new Core::Answers::CompositeAnswer(Core::Answers::CompositeAnswer::wrapInCheckableAnswers,
        candidates, Core::Answers::CompositeAnswer::SingleChoice, 0);
    choice->landscapeFlow = 0;
    choice->portraitFlow = 1;
    setAnswer(choice);
}

quint64 Question::sideAt(double progress)
{
    // Past the last question, or with no question to share the instance between, the nearest size.
    if (!(progress >= 0))
        return 3;
    return quint64(std::min(std::floor(3 * progress), 2.0)) + 3;
}

QUrl Question::qmlUrl() const
{
    return Test::sceneUrl(u"Question.qml"_s);
}

} // namespace Tests::Space::CubeStacks
