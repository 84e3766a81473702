#pragma once

#include <QString>

#include "core/questions/question.h"
#include "misc/registered_in_qml.h"
#include "misc/timer.h"

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Multitasking::FourTaskPsychometric {

// One calculation a question, a sum of four signed numbers or a word problem, whose integer result the
// candidate types and validates with Return. The score loses 100 points over 15 seconds until the right
// result, and 20 for each wrong validation. Keys are taken from the whole application while it runs.
class CalculationQuestion final : public Core::Questions::Question, public Misc::RegisteredInQml<CalculationQuestion>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CalculationQuestion)
    Q_PROPERTY(QString statement READ statement CONSTANT)
    // The expected result, for those who check the candidate's play.
    Q_PROPERTY(int answer READ answer CONSTANT)
    Q_PROPERTY(QString userAnswer READ userAnswer WRITE setUserAnswer NOTIFY userAnswerChanged)
    Q_PROPERTY(Status status READ status WRITE setStatus NOTIFY statusChanged)

public:
    enum Status { None = 0, Right = 1, Wrong = 2 };
    Q_ENUM(Status)

    CalculationQuestion(Core::Tests::RandomSource &random, qint64 duration, bool problem, int keypressFailureRate);
    ~CalculationQuestion() override;

    int score() const override;
    unsigned int maxScore() const override;
    void start() override;
    void pause() override;
    void resume() override;

    QString statement() const;
    int answer() const;
    QString userAnswer() const;
    void setUserAnswer(const QString &userAnswer);
    Status status() const;
    void setStatus(Status status);
    int wrongAnswerCount() const;

    void appendDigit(QChar digit);
    void validate();

signals:
    void statusChanged();
    void userAnswerChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeExpression();
    void makeProblem();

    Core::Tests::RandomSource &m_random;
    Misc::Timer m_timer;
    QString m_statement;
    QString m_userAnswer;
    int m_answer = 0;
    Status m_status = None;
    int m_wrongAnswerCount = 0;
    const int m_keypressFailureRate;
};

} // namespace Tests::Multitasking::FourTaskPsychometric
