#pragma once

#include <memory>

#include <QString>

#include "core/questions/statements_answers_question.h"
#include "tests/reasoning/shape_properties/rule.h"

namespace Core::Answers {
class CheckableAnswer;
}
namespace Core::Statements {
class SequentialTimedStatement;
}

namespace Tests::Reasoning::ShapeProperties {

// One shape flashed for half a second, then X or N to answer by the keys X and N or by a click. The
// first question of an instance shows the rule for ten seconds first; each later one tells whether
// the answer before was right. The first answer ends the question. The engine's scene shows it.
class Question final : public Core::Questions::StatementsAnswersQuestion
{
    Q_DISABLE_COPY_MOVE(Question)

public:
    static constexpr qint64 instructionTime = 10000;
    static constexpr qint64 flashTime = 500;

    // The rule is drawn for the first question, without previous one, and carried over after.
    Question(Core::Tests::RandomSource &random, const Question *previous);
    ~Question() override;

    void start() override;
    void pause() override;
    void resume() override;
    void leave() override;
    void complete() override;

    // The time the statement takes, which a right answer given at once does not lose.
    qint64 minimumTime() const;
    const std::shared_ptr<const Rule> &rule() const;
    const Shape &shape() const;
    Core::Answers::CheckableAnswer *xAnswer() const;
    Core::Answers::CheckableAnswer *nAnswer() const;

    // Empty for the first question.
    const QString &lastResult() const;

protected:
    // Keys X and N answer once the shape is gone; before, and after an answer, they reach nothing.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void listenToKeys(bool listening);
    void onAnswered(bool answered);

    std::shared_ptr<const Rule> m_rule;
    Shape m_shape;
    QString m_lastResult;
    Core::Statements::SequentialTimedStatement *m_sequence = nullptr;
    Core::Answers::CheckableAnswer *m_x = nullptr;
    Core::Answers::CheckableAnswer *m_n = nullptr;
    bool m_listening = false;
    bool m_endQueued = false;
};

} // namespace Tests::Reasoning::ShapeProperties
