/*
 * Makes one puzzle of a test instance from the variant's parameters. generate() checks the board
 * size and the piece range first and returns null with a warning if either is out of bounds, then
 * asks pieceCount() how many pieces this question gets. The puzzle goes back wrapped in a timed
 * question.
 */
#include "tests/reasoning/modulo/test.h"

#include <algorithm>

#include <QDebug>

#include "core/questions/rated_timed_question.h"
#include "models/test_variant.h"
#include "tests/reasoning/modulo/question.h"

using namespace Qt::StringLiterals;

namespace Tests::Reasoning::Modulo {

quint32 Test::pieceCount(quint32 lo, quint32 hi, quint32 questions, std::size_t previousCount)
{
    // Also keeps the divisor questions - 1 below from being zero, or from wrapping when there are
    // no questions.
    if (questions < 2)
        return lo;
    // The fraction is cut off: from 2 to 5 pieces over 7 questions, the fourth question gets 2 + 1
    // = 3, from 3 / 6 * 3 = 1.5.
    const auto grown = quint32(double(previousCount) / double(questions - 1) * double(hi - lo));
    return std::min(hi, lo + grown);
}

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    const qint64 boardSize = variant->longParameter("board_size"_L1);
    const auto [lo, hi] = variant->parameterUIntPair("piece_count_range"_L1);
    if (boardSize < minimumBoardSize || boardSize > maximumBoardSize) {
        qWarning().nospace() << "The board size " << boardSize << " is not within [" << minimumBoardSize << ", "
                             << maximumBoardSize << "]: no question is made";
        return nullptr;
    }
    // pieceCount() computes hi - lo unsigned, so a reversed range must not reach it.
    if (lo < 1 || lo > hi || hi > maximumPieceCount) {
        qWarning().nospace() << "The piece count range " << lo << ";" << hi << " is not within [1, "
                             << maximumPieceCount << "]: no question is made";
        return nullptr;
    }
    const quint32 questions = variant->questionsMaximum();
    const quint32 count = pieceCount(lo, hi, questions, previousQuestions.size());
    auto *question = new Question(quint32(boardSize), count, !previousQuestions.empty(), random);
    // The time is shared equally among the questions; the floor of 1 avoids dividing by zero.
    return new Core::Questions::RatedTimedQuestion(
        question, variant->effectiveAllottedTimeMs() / std::max<quint32>(1, questions), 0);
}

} // namespace Tests::Reasoning::Modulo
