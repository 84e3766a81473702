#pragma once

#include "core/questions/question.h"

namespace Core::Answers {
class Answer;
}
namespace Core::Statements {
class Statement;
}

namespace Core::Questions {

// One statement shown to the user and one answer the user works on; the question scores from the
// answer. Either may be missing: it is then skipped, and without an answer the question scores 0
// of 0 and completes by itself.
class StatementsAnswersQuestion : public Question, public Misc::Loggable<StatementsAnswersQuestion>
{
    Q_OBJECT
    Q_MOC_INCLUDE("core/answers/answer.h")
    Q_MOC_INCLUDE("core/statements/statement.h")
    Q_DISABLE_COPY_MOVE(StatementsAnswersQuestion)
    Q_PROPERTY(Core::Statements::Statement *statement READ statement CONSTANT)
    Q_PROPERTY(Core::Answers::Answer *answer READ answer CONSTANT)
    Q_PROPERTY(bool statementVisible READ statementVisible NOTIFY statementVisibleChanged)
    Q_PROPERTY(bool answerVisible READ answerVisible NOTIFY answerVisibleChanged)
    Q_PROPERTY(int landscapeFlow READ landscapeFlow CONSTANT)
    Q_PROPERTY(int portraitFlow READ portraitFlow CONSTANT)

public:
    using Misc::Loggable<StatementsAnswersQuestion>::lc;

    // sequentialDisplay 0: statement and answer are shown and run together; 1: the statement runs
    // first and the answer replaces it when the statement times out. A subclass may start without
    // statement and answer and set them later.
    explicit StatementsAnswersQuestion(int sequentialDisplay);
    StatementsAnswersQuestion(Statements::Statement *statement, Answers::Answer *answer, int sequentialDisplay = 0);
    ~StatementsAnswersQuestion() override;

    void start() override;
    void pause() override;
    void resume() override;

    int score() const override;
    unsigned int maxScore() const override;
    bool userCanGoToNext() const override;
    void complete() override;
    bool completed() const override;

    Statements::Statement *statement() const;
    Answers::Answer *answer() const;
    // The previous one is deleted; the new one becomes a QObject child.
    void setStatement(Statements::Statement *statement);
    void setAnswer(Answers::Answer *answer);

    bool statementVisible() const;
    bool answerVisible() const;
    int sequentialDisplay() const;

    // Layout flows of statement and answer, read by the scene; set before the item is created.
    int landscapeFlow() const;
    void setLandscapeFlow(int landscapeFlow);
    int portraitFlow() const;
    void setPortraitFlow(int portraitFlow);

signals:
    void statementVisibleChanged(bool statementVisible);
    void answerVisibleChanged(bool answerVisible);

protected:
    // For a subclass that has no statement to show.
    void setStatementVisible(bool visible);

private:
    void onStatementTimeout();
    void setAnswerVisible(bool visible);

    Statements::Statement *m_statement = nullptr;
    Answers::Answer *m_answer = nullptr;
    const int m_sequentialDisplay;
    int m_landscapeFlow = 1;
    int m_portraitFlow = 1;
    bool m_statementVisible = true;
    bool m_answerVisible;
};

} // namespace Core::Questions
