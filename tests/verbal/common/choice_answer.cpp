/*
 * Turns one right text and a list of wrong ones into a shuffled single choice; correctness travels
 * with the option itself, so the shuffle cannot separate the two, and an empty wrong list leaves
 * the right option alone.
 */
#include "tests/verbal/common/choice_answer.h"

#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/tests/random_source.h"

namespace Tests::Verbal {

Core::Answers::CompositeAnswer *singleChoice(
    const QString &right, const QStringList &wrong, Core::Tests::RandomSource &random)
{
    QList<Core::Answers::Answer *> options { new Core::Answers::TextualAnswer(right, true) };
    for (const QString &option : wrong)
        options.append(new Core::Answers::TextualAnswer(option, false));
    random.shuffle(options);
    return new Core::Answers::CompositeAnswer(Core::Answers::CompositeAnswer::wrapInCheckableAnswers, options,
        Core::Answers::CompositeAnswer::SingleChoice, 0);
}

} // namespace Tests::Verbal
