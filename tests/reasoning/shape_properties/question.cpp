/*
 * Builds a question from the one before and ends it at the first answer. The constructor draws the
 * rule or takes over the previous question's, picks a shape, and makes the timed statement and the
 * X and N answers. While the question runs, a filter on the application turns key presses into
 * checks of those answers; a check reaches onAnswered(), which queues the timeout. The life cycle
 * overrides put the filter on at start or resume and take it off at pause, leave or completion.
 */
#include "tests/reasoning/shape_properties/question.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/design_feed.h"
#include "core/statements/composite_statement.h"
#include "core/statements/image_statement.h"
#include "core/statements/progress_bar_statement.h"
#include "core/statements/sequential_timed_statement.h"
#include "core/statements/textual_statement.h"
#include "core/statements/timed_statement.h"
#include "tests/reasoning/shape_properties/test.h"

using namespace Qt::StringLiterals;
using Core::Statements::CompositeStatement;
using Core::Statements::TextualStatement;
using Core::Statements::TimedStatement;

namespace Tests::Reasoning::ShapeProperties {

namespace {

constexpr QSize shapeSize { 192, 192 };

// Texts of the rule's context, not the class's.
QString translated(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

Core::Answers::CheckableAnswer *letterAnswer(const QString &letter, bool right)
{
    return new Core::Answers::CheckableAnswer(new Core::Answers::TextualAnswer(letter, right));
}

} // namespace

Question::Question(Core::Tests::RandomSource &random, const Question *previous)
    : StatementsAnswersQuestion(1)
{
    if (!previous) {
        m_rule = std::make_shared<const Rule>(Rule::draw(random));
        auto *progress = new Core::Statements::ProgressBarStatement;
        auto *page = new TimedStatement(
            new CompositeStatement(
                { new TextualStatement(m_rule->instruction(), TextualStatement::Instruction), progress },
                Core::DesignFeed::mediumSpacing()),
            instructionTime);
        // The bar sits inside the page it measures, so it can be told of the page only once both
        // exist.
        progress->setTimeable(page);
        m_shape = m_rule->drawShape(random);
        auto *image = new Core::Statements::ImageStatement(shapeImageUrl(m_shape), shapeSize);
        // Set for the first question only; minimumTime() tells the two cases apart by it.
        m_sequence = new Core::Statements::SequentialTimedStatement(
            { page, new TimedStatement(new CompositeStatement({ image }, 0), flashTime) });
        setStatement(m_sequence);
    } else {
        m_rule = previous->rule();
        // The rule allows two colours, two fillings and two forms, thus 8 shapes, so a draw
        // differs from the previous shape 7 times in 8 and the loop soon ends.
        do
            m_shape = m_rule->drawShape(random);
        while (m_shape == previous->shape());
        m_lastResult = translated("Last question: %1")
                           .arg(previous->answer()->verified() ? translated("right") : translated("wrong"));
        setStatement(new TimedStatement(
            new CompositeStatement({ new TextualStatement(m_lastResult, TextualStatement::Normal),
                                       new Core::Statements::ImageStatement(shapeImageUrl(m_shape), shapeSize) },
                Core::DesignFeed::mediumSpacing()),
            flashTime));
    }
    const bool x = m_rule->callsForX(m_shape);
    m_x = letterAnswer(u"X"_s, x);
    m_n = letterAnswer(u"N"_s, !x);
    auto *answer = new Core::Answers::CompositeAnswer({ m_x, m_n }, Core::Answers::CompositeAnswer::SingleChoice, 0);
    answer->landscapeFlow = 0;
    answer->portraitFlow = 0;
    connect(answer, &Core::Answers::Answer::answeredChanged, this, &Question::onAnswered);
    setAnswer(answer);
}

Question::~Question()
{
    listenToKeys(false);
}

void Question::start()
{
    listenToKeys(true);
    StatementsAnswersQuestion::start();
}

void Question::pause()
{
    listenToKeys(false);
    StatementsAnswersQuestion::pause();
}

void Question::resume()
{
    listenToKeys(true);
    StatementsAnswersQuestion::resume();
}

void Question::leave()
{
    listenToKeys(false);
    StatementsAnswersQuestion::leave();
}

void Question::complete()
{
    listenToKeys(false);
    StatementsAnswersQuestion::complete();
}

// 10500 ms for the first question, 500 ms for a later one.
qint64 Question::minimumTime() const
{
    return m_sequence ? instructionTime + flashTime : flashTime;
}

const std::shared_ptr<const Rule> &Question::rule() const
{
    return m_rule;
}

const Shape &Question::shape() const
{
    return m_shape;
}

Core::Answers::CheckableAnswer *Question::xAnswer() const
{
    return m_x;
}

Core::Answers::CheckableAnswer *Question::nAnswer() const
{
    return m_n;
}

const QString &Question::lastResult() const
{
    return m_lastResult;
}

bool Question::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return StatementsAnswersQuestion::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Repeats are swallowed for every key: X held down since the flash would otherwise answer as
    // soon as the answers show.
    if (key->isAutoRepeat())
        return true;
    if (key->key() != Qt::Key_X && key->key() != Qt::Key_N)
        return StatementsAnswersQuestion::eventFilter(watched, event);
    // One answer a question: a second key would change what the candidate first chose.
    if (answerVisible() && !answer()->answered())
        (key->key() == Qt::Key_X ? m_x : m_n)->setCheckState(Qt::Checked);
    return true;
}

// Calls that change nothing return at once, so the overrides need not know the present state and
// the filter is not installed twice. A completed question can stop listening but not start again,
// and nothing is done without an application object, which may be gone by the time the destructor
// runs.
void Question::listenToKeys(bool listening)
{
    if (listening == m_listening || (listening && completed()) || !QCoreApplication::instance())
        return;
    m_listening = listening;
    if (listening)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
}

void Question::onAnswered(bool answered)
{
    if (!answered || !answerVisible() || m_endQueued)
        return;
    m_endQueued = true;
    // Queued, so that the question ends after the answer's signal and the key event behind it have
    // been dealt with, not from inside them.
    QMetaObject::invokeMethod(this, &Question::timeout, Qt::QueuedConnection);
}

} // namespace Tests::Reasoning::ShapeProperties
