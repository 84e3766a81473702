/*
 * Builds a mental arithmetic exercise in the constructor, then plays it from the keyboard. While
 * it runs, an event filter on the application turns key presses into edits of the typed answer,
 * and Return compares that text with the computed result. The score comes from the status, the
 * time elapsed and the count of failures, so it can be read at any moment. Start, pause and resume
 * keep the timer and the filter in step, except that the timer stays stopped after a right answer.
 * Digits, Backspace and Return each pass a random draw that may lose the press.
 */
#include "tests/multitasking/four_task_psychometric/calculation_question.h"

#include <cmath>
#include <memory>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>

#include "core/tests/random_source.h"
#include "services/device_handler.h"
#include "tests/multitasking/four_task_psychometric/key_press.h"
#include "tests/multitasking/four_task_psychometric/percent.h"
#include "tests/multitasking/term_list.h"

using namespace Qt::StringLiterals;

namespace Tests::Multitasking::FourTaskPsychometric {

namespace {

constexpr double slopeMs = 15000;

// The digit a key types: the digit keys, and the unshifted digit row of French and Belgian keyboards.
QChar digitOf(int key)
{
    switch (key) {
    case Qt::Key_1:
    case Qt::Key_Ampersand:
        return u'1';
    case Qt::Key_2:
    case Qt::Key_Eacute:
        return u'2';
    case Qt::Key_3:
    case Qt::Key_QuoteDbl:
        return u'3';
    case Qt::Key_4:
    case Qt::Key_Apostrophe:
        return u'4';
    case Qt::Key_5:
    case Qt::Key_ParenLeft:
        return u'5';
    case Qt::Key_6:
    case Qt::Key_section:
        return u'6';
    case Qt::Key_7:
    case Qt::Key_Egrave:
        return u'7';
    case Qt::Key_8:
    case Qt::Key_Exclam:
    case Qt::Key_Underscore:
        return u'8';
    case Qt::Key_9:
    case Qt::Key_Ccedilla:
        return u'9';
    case Qt::Key_0:
    case Qt::Key_Agrave:
        return u'0';
    default:
        return {};
    }
}

// Follows the default locale's decimal separator and keeps the decimal of whole numbers, so a
// factor of 3 reads 3.0 in English.
QString oneDecimal(double value)
{
    return QLocale().toString(value, 'f', 1);
}

} // namespace

CalculationQuestion::CalculationQuestion(
    Core::Tests::RandomSource &random, qint64 duration, bool problem, int keypressFailureRate)
    : Core::Questions::Question(0)
    , m_random(random)
    , m_timer(duration, false)
    , m_keypressFailureRate(keypressFailureRate)
{
    // Statement and answer are fixed here, which lets their properties be CONSTANT.
    if (problem)
        makeProblem();
    else
        makeExpression();
}

CalculationQuestion::~CalculationQuestion()
{
    // The application may already be gone at shutdown; removing a filter that is not installed
    // does nothing.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

int CalculationQuestion::score() const
{
    // A right answer stops time from counting, but earlier failures still do: right after one
    // failure gives 0.8. Without a right answer, 6000 ms and one failure give 1 - 0.4 - 0.2 = 0.4.
    // Many failures or a long wait would go below zero, hence the floor.
    double x = m_status == Right ? 1 : 1 - double(m_timer.elapsedTime()) / slopeMs;
    x -= m_wrongAnswerCount / 5.0;
    return x < 0 ? 0 : truncatedPercent(x);
}

unsigned int CalculationQuestion::maxScore() const
{
    return 100;
}

void CalculationQuestion::start()
{
    m_timer.start();
    QCoreApplication::instance()->installEventFilter(this);
}

void CalculationQuestion::pause()
{
    m_timer.pause();
    // A paused question must not swallow keys meant for other parts of the application.
    QCoreApplication::instance()->removeEventFilter(this);
}

void CalculationQuestion::resume()
{
    // Once the result is right the timer stays stopped, though keys are taken again.
    if (m_status != Right)
        m_timer.resume();
    QCoreApplication::instance()->installEventFilter(this);
}

QString CalculationQuestion::statement() const
{
    return m_statement;
}

int CalculationQuestion::answer() const
{
    return m_answer;
}

QString CalculationQuestion::userAnswer() const
{
    return m_userAnswer;
}

void CalculationQuestion::setUserAnswer(const QString &userAnswer)
{
    // Replaces the whole text without the random loss that typed keys undergo; an equal text emits
    // nothing, which keeps two-way bindings from looping.
    if (m_userAnswer == userAnswer)
        return;
    m_userAnswer = userAnswer;
    emit userAnswerChanged();
}

CalculationQuestion::Status CalculationQuestion::status() const
{
    return m_status;
}

// Changes the status alone: unlike validate(), it touches neither the timer nor the failure count.
void CalculationQuestion::setStatus(Status status)
{
    if (m_status == status)
        return;
    m_status = status;
    emit statusChanged();
}

int CalculationQuestion::wrongAnswerCount() const
{
    return m_wrongAnswerCount;
}

void CalculationQuestion::appendDigit(QChar digit)
{
    if (keypressLost(m_random, m_keypressFailureRate))
        return;
    m_userAnswer += digit;
    emit userAnswerChanged();
}

void CalculationQuestion::validate()
{
    // Compares text, not numbers: for 42, "042" is wrong, and so is an empty answer. The typed
    // text stays after a failure, for the candidate to correct.
    if (m_userAnswer == QString::number(m_answer)) {
        m_status = Right;
        emit statusChanged();
        m_timer.stop();
        return;
    }
    m_status = Wrong;
    // Emitted even when the status was already Wrong, so that each repeated failure is announced.
    emit statusChanged();
    ++m_wrongAnswerCount;
    m_timer.start(Misc::Timer::KeepRunning);
}

bool CalculationQuestion::eventFilter(QObject *watched, QEvent *event)
{
    // As a filter on the application this sees events for all its objects. Returning true ends the
    // delivery, so a press handled here is not handled again on its way to another object.
    if (event->type() != QEvent::KeyPress)
        return Core::Questions::Question::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // A held key counts once; its repeats are left to the rest of the application.
    if (key->isAutoRepeat())
        return Core::Questions::Question::eventFilter(watched, event);
    // A null character means the key types no digit. The press is consumed even when appendDigit()
    // loses it.
    if (const QChar digit = digitOf(key->key()); !digit.isNull()) {
        appendDigit(digit);
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Minus:
        // The 6 of French keyboards; the keypad's minus types nothing.
        if (Services::DeviceHandler::storedKeyboardLayout() == Services::DeviceHandler::AzertyLayout
            && !key->modifiers().testFlag(Qt::KeypadModifier))
            appendDigit(u'6');
        return true;
    case Qt::Key_Backspace:
        if (!keypressLost(m_random, m_keypressFailureRate)) {
            // Chopping an empty text leaves it empty.
            m_userAnswer.chop(1);
            emit userAnswerChanged();
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!keypressLost(m_random, m_keypressFailureRate))
            validate();
        return true;
    default:
        return Core::Questions::Question::eventFilter(watched, event);
    }
}

void CalculationQuestion::makeExpression()
{
    // A negative sum is drawn again because the candidate has no way to type a minus sign; zero is
    // kept.
    do {
        auto terms = std::make_shared<TermList>();
        for (int i = 0; i < 4; ++i) {
            const int e = m_random.uniformInt<int>(-100, 100);
            // The sign moves into the operator and the term holds the magnitude: -37 becomes Minus
            // with 37, and 0 becomes Plus with 0.
            terms->push_back(e < 0 ? Term { Term::Minus, quint32(-e) } : Term { Term::Plus, quint32(e) });
        }
        m_statement = formatTerms(terms);
        m_answer = evaluateTerms(terms);
    } while (m_answer < 0);
}

// Three of the six kinds give a multiplication followed by a sum or difference; travel time,
// percentage and distance have one each. Each is built so that the answer is a whole number of at
// most three digits.
void CalculationQuestion::makeProblem()
{
    const int kind = m_random.uniformInt<int>(0, 5);
    if (kind <= 2) {
        do {
            const int a = 100 + m_random.uniformInt<int>(0, 99);
            double b = 0;
            // An odd number takes a whole factor from 2 to 5, since a half would leave a fraction.
            if (a % 2 != 0) {
                b = 2 + m_random.uniformInt<int>(0, 3);
            } else {
                // The top three bits of a 64-bit draw give 0 to 7, so the factor runs from 0.5 to
                // 4 in halves, with 1 drawn again as trivial. An even number times a half stays
                // whole: 120 × 2.5 = 300.
                do
                    b = double((m_random() >> 61) + 1) * 0.5;
                while (b == 1.0);
            }
            const int c = 70 + m_random.uniformInt<int>(0, 199);
            const int product = int(std::floor(a * b));
            if (m_random() % 100 < 50) {
                m_answer = product + c;
                m_statement = tr("What is the result of %1\u202f\u00d7\u202f%2 + %3?");
            } else {
                m_answer = product - c;
                m_statement = tr("What is the result of %1\u202f\u00d7\u202f%2 \u2212 %3?");
            }
            // Redrawn outside 0 to 999: 100 × 0.5 - 200 is negative, and 199 × 5 + 70 = 1065 is
            // too long.
            m_statement = m_statement.arg(a).arg(oneDecimal(b)).arg(c);
        } while (m_answer < 0 || m_answer > 999);
    } else if (kind == 3) {
        double speed = m_random.uniformInt<int>(15, 200);
        if (m_random() % 100 < 50)
            speed += 0.5;
        // The hours are drawn first and the distance derived from them, so the division comes out
        // whole: 4 hours at 62.5 give 250.0 to travel.
        const int hours = m_random.uniformInt<int>(2, 9);
        m_answer = hours;
        m_statement = tr("Time to travel %1 kms at %2 kmph?").arg(oneDecimal(hours * speed), oneDecimal(speed));
    } else if (kind == 4) {
        const int percent = m_random.uniformInt<int>(1, 9);
        // A multiple of 100 makes the integer division exact: 7 % of 300 is 2100 / 100 = 21.
        const int whole = 100 * m_random.uniformInt<int>(1, 9);
        m_answer = percent * whole / 100;
        m_statement = tr("What is %1 % of %2?").arg(percent).arg(double(whole));
    } else {
        int hours = 0;
        int speed = 0;
        do {
            hours = m_random.uniformInt<int>(1, 10);
            speed = m_random.uniformInt<int>(15, 199);
        } while (hours * speed >= 1000);
        m_answer = hours * speed;
        m_statement = tr("Distance travelled during %1 h at %2 kmph?").arg(hours).arg(speed);
    }
}

} // namespace Tests::Multitasking::FourTaskPsychometric
