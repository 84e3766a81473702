#pragma once

#include "tests/attention/common/sequence_question.h"

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Attention::DigitSpan {

class Question final : public SequenceQuestion
{
    Q_DISABLE_COPY_MOVE(Question)

public:
    struct Timing
    {
        qint64 digitMs;
        qint64 pauseMs;
        qint64 answerMs;
    };

    // Shown between digits, and before the first and after the last.
    static QString filler();

    // Draws count digits from 1 to 9.
    Question(quint32 count, Timing timing, Core::Tests::RandomSource &random);
    ~Question() override = default;

    // The digits as typed back: the last shown first.
    QString expectedText() const;

private:
    QString m_expectedText;
};

} // namespace Tests::Attention::DigitSpan
