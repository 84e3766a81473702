#pragma once

#include <cstddef>
#include <vector>

#include "core/questions/statements_answers_question.h"
#include "tests/verbal/text_bank/test.h"

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Verbal::TextBank {

// One question about one text of the bank. It has no meta-object of its own: to QML it is a
// statements-and-answers question, shown by that class's scene.
class Question final : public Core::Questions::StatementsAnswersQuestion
{
    Q_DISABLE_COPY_MOVE(Question)

public:
    // The indices must be valid. The answers are shuffled with random.
    Question(const std::vector<Test::Topic> &topics, std::size_t topicIndex, std::size_t questionIndex,
        Core::Tests::RandomSource &random);
    ~Question() override = default;

    std::size_t topicIndex() const;
    std::size_t questionIndex() const;

private:
    const std::size_t m_topicIndex;
    const std::size_t m_questionIndex;
};

} // namespace Tests::Verbal::TextBank
