#pragma once

#include <QString>

#include "core/answers/textual_answer.h"
#include "core/questions/statements_answers_question.h"
#include "tests/attention/word_categories/board.h"

namespace Core::Answers {
class CheckableAnswer;
}

namespace Tests::Attention::WordCategories {

// A box as an option: its words, one a line with empty lines up to its capacity, and whether putting
// the question's word there is right. The rightness is revised when the question completes, as the
// board then knows where the word went.
class Answer final : public Core::Answers::TextualAnswer
{
    Q_DISABLE_COPY_MOVE(Answer)

public:
    Answer(const Box &box, std::size_t boxIndex, bool verified);
    ~Answer() override = default;

    static QString boxText(const Box &box);

    std::size_t boxIndex() const;
    using Core::Answers::PresetAnswer::setVerified;

private:
    const std::size_t m_boxIndex;
};

// One word to put into one of the board's boxes. A word of a category that has a box belongs in that
// box; the first word of a category goes into any empty box, which becomes the category's. Checking a
// box ends the question; completing it writes the word into the board that the next question copies.
class Question final : public Core::Questions::StatementsAnswersQuestion
{
    Q_DISABLE_COPY_MOVE(Question)

public:
    Question(Board board, QString category, QString word);
    ~Question() override = default;

    QUrl qmlUrl() const override;
    void complete() override;

    const Board &board() const;
    const QString &currentCategory() const;
    const QString &currentWord() const;
    // The check box of each box, in the board's order.
    const std::vector<Core::Answers::CheckableAnswer *> &boxes() const;

private:
    void onCheckStateChanged(Core::Answers::CheckableAnswer *changed);
    // Writes the word into its box, when it went to the right one, and marks which boxes were right.
    void placeWord();

    Board m_board;
    const QString m_category;
    const QString m_word;
    std::vector<Core::Answers::CheckableAnswer *> m_boxes;
    std::vector<Answer *> m_answers;
    bool m_endQueued = false;
};

} // namespace Tests::Attention::WordCategories
