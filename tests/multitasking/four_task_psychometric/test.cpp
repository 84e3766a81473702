/*
 * Builds each question of the test from the variant's parameters and the question before it.
 * generate first validates the duration, failure rates and multipliers, then settles the weights,
 * listed or drawn, which decide the sub-tasks to create. Letters, gauges and aiming carry state
 * over from the previous question when it had them. The sub-tasks go into a Question, which is
 * returned inside a TimedQuestion. Bad input is logged and gives null, except a badly formed list
 * of weights, which falls back to a draw.
 */
#include "tests/multitasking/four_task_psychometric/test.h"

#include <limits>

#include <QDebug>

#include "core/questions/timed_question.h"
#include "core/tests/random_source.h"
#include "models/test_variant.h"
#include "tests/multitasking/four_task_psychometric/aiming_question.h"
#include "tests/multitasking/four_task_psychometric/calculation_question.h"
#include "tests/multitasking/four_task_psychometric/gauges_question.h"
#include "tests/multitasking/four_task_psychometric/letters_question.h"
#include "tests/multitasking/four_task_psychometric/question.h"

using namespace Qt::StringLiterals;

namespace Tests::Multitasking::FourTaskPsychometric {

namespace {

// The lists of whole numbers of the multipliers, or none when an item is not an unsigned 32-bit number.
std::optional<std::vector<std::vector<quint32>>> readMultipliers(const QString &text)
{
    std::vector<std::vector<quint32>> lists;
    for (const QStringList &group : Models::TestVariant::splitStringIntoLists(text)) {
        std::vector<quint32> &list = lists.emplace_back();
        for (const QString &item : group) {
            bool ok = false;
            // The conversion fails on a sign of minus, on text and on anything above 4294967295;
            // one such item rejects the whole parameter, not just its list.
            list.push_back(item.trimmed().toUInt(&ok));
            if (!ok)
                return std::nullopt;
        }
    }
    return lists;
}

// The failure rate of that parameter, or none outside 0 to 100.
std::optional<int> failureRate(const Models::TestVariant *variant, QLatin1StringView name)
{
    const qint64 rate = variant->longParameter(name);
    if (rate < 0 || rate > 100) {
        qWarning().nospace() << "A failure rate \"" << name << "\" of " << rate
                             << " % is not within 0 to 100: no question is made";
        return std::nullopt;
    }
    return int(rate);
}

const Question *previousQuestion(const std::vector<Core::Questions::Question *> &previousQuestions)
{
    if (previousQuestions.empty())
        return nullptr;
    // Generated questions are wrapped in a TimedQuestion, so the inner one has to be taken out
    // before the cast. Only the last question counts: a sub-task missing from it starts afresh
    // even if an earlier question had it.
    return qobject_cast<const Question *>(previousQuestions.back()->innerQuestion());
}

} // namespace

int Test::canGenerateAhead() const
{
    // The sub-tasks draw while they run, and each question continues the one before once it is left.
    return 0;
}

Weights Test::drawWeights(Core::Tests::RandomSource &random)
{
    // Drawn even when the equal weights below make no use of it; moving it into the branch would
    // change what the same random sequence produces afterwards.
    const int k = random.uniformInt<int>(0, 4);
    Weights weights;
    if (random() % 100 < 50) {
        weights.values.fill(0.25);
    } else {
        // One weight is 0.1, 0.25, 0.4, 0.55 or 0.7 and the other three share the rest equally:
        // for k = 2, 0.4 and three times 0.2. The shuffle then decides which sub-task gets the odd
        // one.
        const double a = 0.1 + 0.15 * k;
        weights.values = { a, (1 - a) / 3, (1 - a) / 3, (1 - a) / 3 };
    }
    random.shuffle(weights.values.begin(), weights.values.end());
    return weights;
}

std::optional<Weights> Test::listedWeights(const std::vector<std::vector<quint32>> &lists, std::size_t index)
{
    // The list may be shorter than the test; the questions past its end have drawn weights,
    // without a warning.
    if (index >= lists.size())
        return std::nullopt;
    const std::vector<quint32> &list = lists[index];
    if (list.size() != 4) {
        qWarning() << "The multipliers of question" << index + 1 << "are" << list.size()
                   << "numbers, not four: its weights are drawn";
        return std::nullopt;
    }
    // Summed in 64 bits, since four 32-bit numbers can exceed 32 bits and would wrap before the
    // range test.
    quint64 sum = 0;
    for (const quint32 number : list)
        sum += number;
    if (sum == 0 || sum > std::numeric_limits<quint32>::max()) {
        qWarning() << "The multipliers of question" << index + 1 << "sum to" << sum
                   << ", not a positive 32-bit number: its weights are drawn";
        return std::nullopt;
    }
    Weights weights;
    // Only the proportions matter: 1, 1, 2, 0 becomes 0.25, 0.25, 0.5, 0. The zero sum refused
    // above would divide by zero here.
    for (std::size_t i = 0; i < 4; ++i)
        weights.values[i] = double(list[i]) / double(sum);
    return weights;
}

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    const quint32 questions = variant->questionsMaximum();
    // Must come before the division by the number of questions.
    if (questions == 0) {
        qWarning() << "A variant of no question: no question is made";
        return nullptr;
    }
    // The time is shared equally, in whole milliseconds: 600000 ms for 10 questions gives 60000
    // each.
    const qint64 duration = variant->effectiveAllottedTimeMs() / questions;
    if (duration < shortestQuestionMs || duration > std::numeric_limits<int>::max()) {
        qWarning() << "A question of" << duration << "ms is not within" << shortestQuestionMs << "ms to"
                   << std::numeric_limits<int>::max() << "ms: no question is made";
        return nullptr;
    }
    // One rate is for the gauges, the other is shared by letters and calculation. Both are checked
    // even when the weights leave those sub-tasks out.
    const std::optional<int> gaugesRate = failureRate(variant, "gauges_keypress_failure_rate"_L1);
    const std::optional<int> otherRate = failureRate(variant, "other_keypress_failure_rate"_L1);
    if (!gaugesRate || !otherRate)
        return nullptr;
    const QString multipliersText = variant->parameterValue("score_multipliers"_L1).toString();
    const auto lists = readMultipliers(multipliersText);
    if (!lists) {
        qWarning() << "The multipliers" << multipliersText
                   << "are not lists of whole numbers from 0 to 4294967295: no question is made";
        return nullptr;
    }
    // The number of earlier questions is the zero-based index of this one, so the third question
    // takes the third list. Nothing is drawn when a list applies.
    const std::optional<Weights> listed = listedWeights(*lists, previousQuestions.size());
    const Weights drawn = listed ? *listed : drawWeights(random);
    const bool problem = variant->parameterValue("calculation_type"_L1).toString() == "problem"_L1;
    const Question *previous = previousQuestion(previousQuestions);

    // Letters come first because theirs is the one creation here that can return null: at that
    // point no other sub-task exists yet without an owner. The sub-tasks share the random source,
    // so reordering them would also change their draws.
    LettersQuestion *letters = nullptr;
    if (drawn.present(Weights::Letters)) {
        // The reference letters and the cursor position carry over, while the row itself is drawn
        // anew. Without a previous letters sub-task, new references are drawn and the cursor
        // starts at 0.
        const LettersQuestion *before = previous ? previous->lettersQuestion() : nullptr;
        letters = before
            ? LettersQuestion::create(
                random, duration, *otherRate, before->referenceLetters(), before->selectedLetterIndex())
            : LettersQuestion::create(random, duration, *otherRate, LettersQuestion::drawReferenceLetters(random), 0);
        if (!letters)
            return nullptr;
    }
    GaugesQuestion *gauges = nullptr;
    if (drawn.present(Weights::Gauges)) {
        // True when the gauges are the only sub-task present.
        const bool gaugesOnly = !drawn.present(Weights::Aiming) && !drawn.present(Weights::Calculation)
            && !drawn.present(Weights::Letters);
        gauges = new GaugesQuestion(random, gaugesOnly, *gaugesRate);
        if (const GaugesQuestion *before = previous ? previous->gaugesQuestion() : nullptr)
            gauges->continueFrom(*before);
    }
    CalculationQuestion *calculation = drawn.present(Weights::Calculation)
        ? new CalculationQuestion(random, duration, problem, *otherRate)
        : nullptr;
    AimingQuestion *aiming = nullptr;
    if (drawn.present(Weights::Aiming)) {
        aiming = new AimingQuestion(random);
        if (const AimingQuestion *before = previous ? previous->aimingQuestion() : nullptr)
            aiming->continueFrom(*before);
    }
    // From here the Question owns the sub-tasks; absent ones are passed as null.
    auto *question = new Question(duration, drawn, aiming, calculation, gauges, letters);
    // The wrapper gets the same duration as the inner question, whose maximum score is computed
    // from it.
    return new Core::Questions::TimedQuestion(question, duration);
}

} // namespace Tests::Multitasking::FourTaskPsychometric
