#pragma once

#include <cstddef>

#include <QString>

#include "tests/attention/common/sequence_question.h"

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Attention::LetterComparison {

class Question final : public SequenceQuestion
{
    Q_DISABLE_COPY_MOVE(Question)

public:
    static constexpr qint64 letterDurationMs = 1250;
    static constexpr qint64 answerDurationMs = 2000;

    // Letters that sound alike, which make the comparison harder.
    static QString similarLetters();

    // The first question gets an empty previous series and draws n lower-case letters before its own;
    // n is at least 1 and, for a later question, at most the length of the previous series.
    Question(std::size_t n, bool similarLetters, Core::Tests::RandomSource &random, QString previousLetters);
    ~Question() override = default;

    // The items of the series so far, this question's last.
    std::size_t seriesLength() const;
    // Each letter in the case it was shown in.
    const QString &letters() const;

private:
    QString m_letters;
};

} // namespace Tests::Attention::LetterComparison
