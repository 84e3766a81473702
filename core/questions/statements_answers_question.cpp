/*
 * Runs a statement and an answer as one question, side by side or one after the other. Two
 * visibility flags steer this: start, pause and resume reach a part only while it is visible, and
 * its started, paused and resumed signals are passed on under the same condition. In a sequential
 * run the statement's timeout hides the statement, shows the answer and starts it; completion
 * shows the statement again. Score and completion are read from the answer, when there is one,
 * rather than stored here.
 */
#include "core/questions/statements_answers_question.h"

#include <utility>

#include "core/answers/answer.h"
#include "core/statements/statement.h"

namespace Core::Questions {

StatementsAnswersQuestion::StatementsAnswersQuestion(int sequentialDisplay)
    : StatementsAnswersQuestion(nullptr, nullptr, sequentialDisplay)
{ }

// The 1 given to Question makes leave() complete the question. The answer starts out visible only
// when sequentialDisplay is 0.
StatementsAnswersQuestion::StatementsAnswersQuestion(
    Statements::Statement *statement, Answers::Answer *answer, int sequentialDisplay)
    : Question(1)
    , m_sequentialDisplay(sequentialDisplay)
    , m_answerVisible(sequentialDisplay == 0)
{
    setStatement(statement);
    setAnswer(answer);
}

// Deleting by hand fixes the order instead of leaving it to QObject's deletion of its children.
// Each member is cleared before its object dies, so code that runs during the deletion finds null
// and not a dying object.
StatementsAnswersQuestion::~StatementsAnswersQuestion()
{
    // The answer goes first: answers may refer to the statement they answer.
    delete std::exchange(m_answer, nullptr);
    delete std::exchange(m_statement, nullptr);
}

void StatementsAnswersQuestion::start()
{
    // At the start of a sequential run the answer is hidden, so only the statement is started
    // here; onStatementTimeout() starts the answer later.
    if (m_statement && m_statementVisible)
        m_statement->start();
    if (m_answer && m_answerVisible)
        m_answer->start();
}

void StatementsAnswersQuestion::pause()
{
    if (m_statement && m_statementVisible)
        m_statement->pause();
    if (m_answer && m_answerVisible)
        m_answer->pause();
}

void StatementsAnswersQuestion::resume()
{
    if (m_statement && m_statementVisible)
        m_statement->resume();
    if (m_answer && m_answerVisible)
        m_answer->resume();
}

int StatementsAnswersQuestion::score() const
{
    // All or nothing: a verified answer scores 1, anything else 0.
    return m_answer && m_answer->verified() ? 1 : 0;
}

unsigned int StatementsAnswersQuestion::maxScore() const
{
    return m_answer ? 1 : 0;
}

bool StatementsAnswersQuestion::userCanGoToNext() const
{
    // Either is enough: a grant through allowGoingToNext() or an answer that has been given.
    return Question::userCanGoToNext() || (m_answer && m_answer->answered());
}

void StatementsAnswersQuestion::complete()
{
    // Completion belongs to the answer; its completedChanged is forwarded as the question's.
    if (m_answer)
        m_answer->complete();
    else
        Question::complete();
    // Sent on each call, also when the answer was already completed.
    if (m_statement)
        emit m_statement->questionCompletedChanged(true);
    // The statement comes back for the correction.
    if (m_sequentialDisplay == 1)
        setStatementVisible(true);
}

bool StatementsAnswersQuestion::completed() const
{
    return m_answer ? m_answer->completed() : Question::completed();
}

Statements::Statement *StatementsAnswersQuestion::statement() const
{
    return m_statement;
}

Answers::Answer *StatementsAnswersQuestion::answer() const
{
    return m_answer;
}

void StatementsAnswersQuestion::setStatement(Statements::Statement *statement)
{
    // Without this check, setting the same object again would delete it and then go on to use it.
    if (statement == m_statement)
        return;
    delete std::exchange(m_statement, statement);
    if (!statement)
        return;
    statement->setParent(this);
    // The flag is tested when the signal arrives, not when connecting, because visibility changes
    // during a sequential run.
    connect(statement, &Statements::Statement::started, this, [this] {
        if (m_statementVisible)
            emit started();
    });
    connect(statement, &Statements::Statement::paused, this, [this] {
        if (m_statementVisible)
            emit paused();
    });
    connect(statement, &Statements::Statement::resumed, this, [this] {
        if (m_statementVisible)
            emit resumed();
    });
    connect(statement, &Statements::Statement::timeout, this, &StatementsAnswersQuestion::onStatementTimeout);
}

void StatementsAnswersQuestion::setAnswer(Answers::Answer *answer)
{
    if (answer == m_answer)
        return;
    delete std::exchange(m_answer, answer);
    if (!answer)
        return;
    answer->setParent(this);
    connect(answer, &Answers::Answer::started, this, [this] {
        if (m_answerVisible)
            emit started();
    });
    connect(answer, &Answers::Answer::paused, this, [this] {
        if (m_answerVisible)
            emit paused();
    });
    connect(answer, &Answers::Answer::resumed, this, [this] {
        if (m_answerVisible)
            emit resumed();
    });
    // Unlike the three signals above, these pass whether or not the answer is visible. The last
    // two tell QML to read userCanGoToNext() and completed() again, since both consult the answer.
    connect(answer, &Answers::Answer::timeout, this, &Question::timeout);
    connect(answer, &Answers::Answer::answeredChanged, this, &Question::userCanGoToNextChanged);
    connect(answer, &Answers::Answer::completedChanged, this, &Question::completedChanged);
}

bool StatementsAnswersQuestion::statementVisible() const
{
    return m_statementVisible;
}

bool StatementsAnswersQuestion::answerVisible() const
{
    return m_answerVisible;
}

int StatementsAnswersQuestion::sequentialDisplay() const
{
    return m_sequentialDisplay;
}

int StatementsAnswersQuestion::landscapeFlow() const
{
    return m_landscapeFlow;
}

void StatementsAnswersQuestion::setLandscapeFlow(int landscapeFlow)
{
    m_landscapeFlow = landscapeFlow;
}

int StatementsAnswersQuestion::portraitFlow() const
{
    return m_portraitFlow;
}

void StatementsAnswersQuestion::setPortraitFlow(int portraitFlow)
{
    m_portraitFlow = portraitFlow;
}

void StatementsAnswersQuestion::onStatementTimeout()
{
    // When both parts run together, the statement's timeout counts as the question's own.
    if (m_sequentialDisplay == 0) {
        emit timeout();
        return;
    }
    // With a value other than 0 or 1 the timeout ends here, and the answer, hidden since
    // construction, stays hidden.
    if (m_sequentialDisplay != 1)
        return;
    // The statement's time is up: the answer replaces it.
    setStatementVisible(false);
    // Has to come before the answer's start(): its started signal is passed on only while
    // m_answerVisible is true.
    setAnswerVisible(true);
    if (m_answer)
        m_answer->start();
}

void StatementsAnswersQuestion::setStatementVisible(bool visible)
{
    if (m_statementVisible == visible)
        return;
    m_statementVisible = visible;
    emit statementVisibleChanged(visible);
}

void StatementsAnswersQuestion::setAnswerVisible(bool visible)
{
    if (m_answerVisible == visible)
        return;
    m_answerVisible = visible;
    emit answerVisibleChanged(visible);
}

} // namespace Core::Questions
