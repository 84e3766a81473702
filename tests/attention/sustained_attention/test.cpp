/*
 * Turns a variant's parameters into one question, or into null when they cannot make one. The
 * counts and sizes are read first, then timesOf divides the question's time between memorising and
 * the boards; only when both steps succeed are the switches read and the question built.
 */
#include "tests/attention/sustained_attention/test.h"

#include <optional>

#include <QDebug>

#include "models/test_variant.h"
#include "tests/attention/common/variant_reading.h"
#include "tests/attention/sustained_attention/question.h"

using namespace Qt::StringLiterals;

namespace Tests::Attention::SustainedAttention {

namespace {

// The question's share of the variant's time, the memorising time out of it and the rest shared by
// the boards; none, logged, when the memorising takes more than the question.
std::optional<Question::Times> timesOf(const Models::TestVariant *variant, qint64 memorizeSeconds, qint64 boards)
{
    // Checked before the division below, which a maximum of zero would break.
    if (variant->questionsMaximum() == 0) {
        qWarning() << "A sustained attention variant needs a questions maximum: no question is made";
        return std::nullopt;
    }
    const qint64 questionMs = variant->effectiveAllottedTimeMs() / qint64(variant->questionsMaximum());
    // With 600000 ms for 10 questions, a question has 60000 ms; 20 s of memorising and 4 boards
    // then leave (60000 - 20000) / 4 = 10000 ms a board.
    const Question::Times times { memorizeSeconds * 1000, (questionMs - memorizeSeconds * 1000) / boards };
    if (times.boardMs < 0) {
        qWarning().nospace() << "A question of " << questionMs << " ms leaves no time to " << boards << " boards after "
                             << times.memorizeMs << " ms of memorising: no question is made";
        return std::nullopt;
    }
    return times;
}

} // namespace

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    const auto memorizeSeconds = within(variant, "memorize_duration_s"_L1, 0, maximumMemorizeSeconds);
    const auto boards = within(variant, "board_question_count"_L1, 1, maximumBoardQuestions);
    const auto rows = within(variant, "board_row_count"_L1, 1, maximumBoardSide);
    const auto columns = within(variant, "board_column_count"_L1, 1, maximumBoardSide);
    // This tests whether a value was obtained, not whether it is zero: a memorising time of 0
    // passes. The boards' lower bound of 1 keeps timesOf from dividing by zero.
    if (!memorizeSeconds || !boards || !rows || !columns)
        return nullptr;
    const auto times = timesOf(variant, *memorizeSeconds, *boards);
    if (!times)
        return nullptr;
    const Question::Settings settings { *times, int(*boards), int(*rows), int(*columns),
        variant->boolParameter("colored_symbols"_L1), variant->boolParameter("similar_symbols"_L1),
        variant->boolParameter("board_as_statement"_L1), variant->boolParameter("shuffle_boards"_L1),
        variant->boolParameter("shuffle_answers"_L1) };
    // The flag is true only for the first question of the instance.
    return new Question(settings, previousQuestions.empty(), random);
}

} // namespace Tests::Attention::SustainedAttention
