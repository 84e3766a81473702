/*
 * Makes the dice questions of a test instance, choosing symbols and difficulty from the number of
 * questions already made, and wraps each one with its share of the allotted time.
 */
#include "tests/space/dice_pattern/test.h"

#include <QDebug>
#include <QDir>

#include "core/questions/rated_timed_question.h"
#include "models/test_variant.h"
#include "tests/space/dice_pattern/question.h"

using namespace Qt::StringLiterals;

namespace Tests::Space::DicePattern {

Test::Test()
    : m_imageNames(QDir(packFile(u"images"_s)).entryList(QDir::Files, QDir::Unsorted))
{ }

const QStringList &Test::imageNames() const
{
    return m_imageNames;
}

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    const quint32 questions = variant->questionsMaximum();
    if (questions == 0) {
        qWarning() << "No question to share the allotted time between: no question is made";
        return nullptr;
    }
    // Difficulty runs in cycles of three: 2, 3, 4 with pictures and 3, 4, 5 with letters. Of 10
    // questions, the first 6 get the picture list and the last 4 an empty list, which forces
    // letters.
    const auto k = int(previousQuestions.size() % 3);
    auto *question = previousQuestions.size() <= questions / 2 ? new Question(random, m_imageNames, k + 2)
                                                               : new Question(random, {}, k + 3);
    return new Core::Questions::RatedTimedQuestion(question, variant->effectiveAllottedTimeMs() / questions, 0);
}

} // namespace Tests::Space::DicePattern
