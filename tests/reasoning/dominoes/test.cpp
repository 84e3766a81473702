/*
 * Makes the next dominoes question of a run, or logs why it cannot, and gives it an equal share of
 * the allotted time.
 */
#include "tests/reasoning/dominoes/test.h"

#include <QDebug>

#include "core/questions/rated_timed_question.h"
#include "models/test_variant.h"
#include "tests/reasoning/dominoes/question.h"

namespace Tests::Reasoning::Dominoes {

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    const quint32 questions = variant->questionsMaximum();
    const qint64 allotted = variant->effectiveAllottedTimeMs();
    if (questions == 0 || allotted < 0) {
        qWarning() << "No time per question from" << allotted << "ms over" << questions
                   << "questions: no domino question is made";
        return nullptr;
    }
    std::vector<const Question *> earlier;
    for (Core::Questions::Question *previous : previousQuestions) {
        // The cast is tried on the inner question because generate hands its questions out wrapped
        // in a timed one; other kinds are passed over.
        if (const auto *question = dynamic_cast<const Question *>(previous->innerQuestion()))
            earlier.push_back(question);
    }
    // Question's constructor draws until some law fits, so with none left in either direction it
    // would never return.
    if (Question::lawIdsLeft(earlier, 0).empty() && Question::lawIdsLeft(earlier, 1).empty()) {
        qWarning() << "Every domino law has been used in both reading directions after" << earlier.size()
                   << "questions: no question is made";
        return nullptr;
    }
    // The share is in whole milliseconds: 100000 ms over 14 questions gives 7142 each.
    return new Core::Questions::RatedTimedQuestion(new Question(random, earlier), allotted / questions, 0);
}

} // namespace Tests::Reasoning::Dominoes
