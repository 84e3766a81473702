/*
 * Draws questions from a kind one at a time and reads each one's properties, handing every draw
 * the questions drawn before it. Nothing is returned: the questions live until the function ends.
 */
#include "fuzz/support/question_draws.h"

#include <memory>
#include <vector>

#include "core/questions/question.h"
#include "core/tests/random_source.h"
#include "core/tests/test.h"
#include "fuzz/support/object_properties.h"

namespace Fuzz {

void drawQuestions(Core::Tests::Test &kind, const Models::TestVariant *variant, int maximum)
{
    // One seed for every input: the same input draws the same questions.
    Core::Tests::RandomSource random(1);
    // Plain pointers for generate() to look at; owned holds the same questions and deletes them.
    std::vector<Core::Questions::Question *> drawn;
    std::vector<std::unique_ptr<Core::Questions::Question>> owned;
    while (int(drawn.size()) < maximum) {
        Core::Questions::Question *question = kind.generate(variant, random, drawn);
        if (!question)
            break;
        owned.emplace_back(question);
        drawn.push_back(question);
        readProperties(question);
    }
}

} // namespace Fuzz
