/*
 * Runs a letter-marking task: create checks the reference letters, the constructor fills a row of
 * nine, and start installs an application-wide event filter that turns key presses into
 * activateLetter calls. Those calls update the found and error counts, which score combines with
 * the time on the timer. Pausing removes the filter and pauses the timer; resuming restores the
 * filter, and the timer too while targets remain. The random source is held by reference and used
 * again at each mark, so it must outlive the question.
 */
#include "tests/multitasking/four_task_psychometric/letters_question.h"

#include <algorithm>
#include <array>

#include <QCoreApplication>
#include <QKeyEvent>

#include "core/tests/random_source.h"
#include "services/device_handler.h"
#include "tests/multitasking/four_task_psychometric/hand_stick.h"
#include "tests/multitasking/four_task_psychometric/percent.h"
#include "tests/multitasking/four_task_psychometric/key_press.h"

namespace Tests::Multitasking::FourTaskPsychometric {

namespace {

constexpr int alphabetSize = 26;
// The time in which a score with no finds and no errors falls from 100 to 0.
constexpr double decayMs = 10000;

QChar letterAt(int index)
{
    return QChar(u'A' + index);
}

// The first nine keys of the top letter row.
int letterKeyIndex(Services::DeviceHandler::KeyboardLayout layout, int key)
{
    // The position in the array is the index in the row, so both arrays must keep the keys in
    // left-to-right order and match rowLength.
    static constexpr std::array<int, 9> azerty { Qt::Key_A, Qt::Key_Z, Qt::Key_E, Qt::Key_R, Qt::Key_T, Qt::Key_Y,
        Qt::Key_U, Qt::Key_I, Qt::Key_O };
    static constexpr std::array<int, 9> qwerty { Qt::Key_Q, Qt::Key_W, Qt::Key_E, Qt::Key_R, Qt::Key_T, Qt::Key_Y,
        Qt::Key_U, Qt::Key_I, Qt::Key_O };
    const std::array<int, 9> *keys = layout == Services::DeviceHandler::AzertyLayout ? &azerty
        : layout == Services::DeviceHandler::QwertyLayout                            ? &qwerty
                                                                                     : nullptr;
    // With a layout other than these two, no letter key marks anything.
    if (!keys)
        return -1;
    const auto found = std::ranges::find(*keys, key);
    return found == keys->end() ? -1 : int(found - keys->begin());
}

} // namespace

LettersQuestion *LettersQuestion::create(Core::Tests::RandomSource &random, qint64 duration, int keypressFailureRate,
    std::vector<QChar> referenceLetters, int selectedLetterIndex)
{
    // The check sorts a copy so that duplicates become neighbours, while the caller's order
    // survives for referenceLettersText.
    std::vector<QChar> sorted = referenceLetters;
    std::ranges::sort(sorted);
    const bool letters = std::ranges::all_of(sorted, [](QChar c) { return c >= u'A' && c <= u'Z'; });
    // With all 26 letters as references, the constructor's redraw loop could never find a letter
    // outside them and would not end.
    if (sorted.empty() || sorted.size() >= std::size_t(alphabetSize) || !letters
        || std::ranges::adjacent_find(sorted) != sorted.end()) {
        qCWarning(lc()) << "No row of letters around" << sorted.size()
                        << "reference letters: they must be 1 to 25 distinct letters A to Z";
        return nullptr;
    }
    // The cursor is clamped rather than refused: 12 becomes 8 and -1 becomes 0.
    return new LettersQuestion(random, duration, keypressFailureRate, std::move(referenceLetters),
        std::clamp(selectedLetterIndex, 0, rowLength - 1));
}

LettersQuestion::LettersQuestion(Core::Tests::RandomSource &random, qint64 duration, int keypressFailureRate,
    std::vector<QChar> referenceLetters, int selectedLetterIndex)
    : Core::Questions::Question(0)
    , m_random(random)
    , m_referenceLetters(std::move(referenceLetters))
    , m_timer(duration, false)
    , m_selectedLetterIndex(selectedLetterIndex)
    , m_keypressFailureRate(keypressFailureRate)
    , m_leftStick(new HandStick(HandStick::Left, this))
    , m_rightStick(new HandStick(HandStick::Right, this))
{
    while (m_letters.size() < std::size_t(rowLength)) {
        // Remainders 40 to 99 give a letter outside the references, so about 60% of the row; the
        // number of targets therefore varies from row to row, from 0 to 9.
        if (m_random() % 100 > 39) {
            QChar letter;
            do
                letter = letterAt(m_random.uniformInt<int>(0, alphabetSize - 1));
            while (isReference(letter));
            m_letters.push_back(new Letter(letter, false, this));
        } else {
            // The same reference letter can be picked several times, so m_targetCount counts
            // places in the row, not distinct letters.
            const QChar letter = m_referenceLetters[m_random.uniformInt<std::size_t>(0, m_referenceLetters.size() - 1)];
            m_letters.push_back(new Letter(letter, true, this));
            ++m_targetCount;
        }
    }
    m_random.shuffle(m_letters.begin(), m_letters.end());
}

LettersQuestion::~LettersQuestion()
{
    // The question may be destroyed while still listening, or after the application object is
    // gone, when instance() is null.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

std::vector<QChar> LettersQuestion::drawReferenceLetters(Core::Tests::RandomSource &random)
{
    std::vector<QChar> pool;
    for (int i = 0; i < alphabetSize; ++i)
        pool.push_back(letterAt(i));
    std::vector<QChar> drawn;
    for (int i = 0; i < referenceCount; ++i) {
        // The upper bound is inclusive and shrinks with the pool (25, 24, 23), since each drawn
        // letter is erased and cannot come again.
        const auto at = pool.begin() + random.uniformInt<std::ptrdiff_t>(0, std::ptrdiff_t(pool.size()) - 1);
        drawn.push_back(*at);
        pool.erase(at);
    }
    return drawn;
}

int LettersQuestion::score() const
{
    // In a row of five targets three finds are enough; in a row of two, both are needed. Time no
    // longer matters once this holds, but a second error sends the score back to the formula
    // below.
    if (m_foundCount >= std::min(m_targetCount, referenceCount) && m_errorCount <= 1)
        return 100;
    // After 5000 ms with one find and no error: 1 - 0.5 + 0.333 = 0.833, so 83. Dividing by 3.0
    // keeps the thirds, which integer division would lose.
    const double x = 1 - double(m_timer.elapsedTime()) / decayMs + (m_foundCount - m_errorCount) / 3.0;
    return x >= 1 ? 100 : x <= 0 ? 0 : truncatedPercent(x);
}

unsigned int LettersQuestion::maxScore() const
{
    return 100;
}

void LettersQuestion::start()
{
    m_timer.start();
    QCoreApplication::instance()->installEventFilter(this);
}

void LettersQuestion::pause()
{
    m_timer.pause();
    QCoreApplication::instance()->removeEventFilter(this);
}

void LettersQuestion::resume()
{
    // activateLetter stopped the timer when the last target was found; resuming it then would let
    // the decay run on.
    if (m_foundCount != m_targetCount)
        m_timer.resume();
    QCoreApplication::instance()->installEventFilter(this);
}

const std::vector<QChar> &LettersQuestion::referenceLetters() const
{
    return m_referenceLetters;
}

const std::vector<Letter *> &LettersQuestion::letters() const
{
    return m_letters;
}

QString LettersQuestion::referenceLettersText() const
{
    return QString(m_referenceLetters.data(), qsizetype(m_referenceLetters.size()));
}

int LettersQuestion::selectedLetterIndex() const
{
    return m_selectedLetterIndex;
}

void LettersQuestion::setSelectedLetterIndex(int index)
{
    if (index < 0 || index >= rowLength || index == m_selectedLetterIndex)
        return;
    m_selectedLetterIndex = index;
    emit selectedLetterIndexChanged();
}

int LettersQuestion::targetCount() const
{
    return m_targetCount;
}

int LettersQuestion::foundCount() const
{
    return m_foundCount;
}

int LettersQuestion::errorCount() const
{
    return m_errorCount;
}

void LettersQuestion::activateLetter(int index)
{
    // The loss is decided before the letter is touched, so a lost press leaves everything as it
    // was and the key can be pressed again.
    if (keypressLost(m_random, m_keypressFailureRate))
        return;
    Letter *letter = m_letters.at(std::size_t(index));
    // A marked letter stays marked and is counted once, whether as a find or as an error.
    if (letter->activated())
        return;
    letter->setActivated(true);
    if (letter->right())
        ++m_foundCount;
    else
        ++m_errorCount;
    if (m_foundCount == m_targetCount)
        m_timer.stop();
}

// Tries the ways of marking in turn: function keys work for everyone, letter keys need the left
// stick, and the arrows need both. Returning true consumes the press, so no other object receives
// it.
bool LettersQuestion::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return Core::Questions::Question::eventFilter(watched, event);
    const auto *keyEvent = static_cast<QKeyEvent *>(event);
    const int key = keyEvent->key();
    // Holding a key down must not mark repeatedly or run the cursor along the row.
    if (keyEvent->isAutoRepeat())
        return Core::Questions::Question::eventFilter(watched, event);
    // Qt numbers the function keys consecutively, so F1 to F9 give 0 to 8, the valid indices of
    // the row.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F9) {
        activateLetter(key - Qt::Key_F1);
        return true;
    }
    if (!m_leftStick->isPresent())
        return false;
    if (const int index = letterKeyIndex(Services::DeviceHandler::storedKeyboardLayout(), key); index >= 0) {
        activateLetter(index);
        return true;
    }
    if (!m_rightStick->isPresent())
        return false;
    switch (key) {
    case Qt::Key_Right:
        // The cursor wraps at both ends: right from 8 goes to 0, and left from 0 goes to 8.
        m_selectedLetterIndex = m_selectedLetterIndex == rowLength - 1 ? 0 : m_selectedLetterIndex + 1;
        emit selectedLetterIndexChanged();
        return true;
    case Qt::Key_Left:
        m_selectedLetterIndex = m_selectedLetterIndex == 0 ? rowLength - 1 : m_selectedLetterIndex - 1;
        emit selectedLetterIndexChanged();
        return true;
    case Qt::Key_Down:
        activateLetter(m_selectedLetterIndex);
        return true;
    default:
        return false;
    }
}

QQmlListProperty<Letter> LettersQuestion::lettersProperty()
{
    // Just the count and element functions are given, so QML can read the row but not append to it
    // or clear it. The list points into m_letters and is valid only while this question lives.
    return QQmlListProperty<Letter>(
        this, &m_letters,
        [](QQmlListProperty<Letter> *list) {
            return qsizetype(static_cast<std::vector<Letter *> *>(list->data)->size());
        },
        [](QQmlListProperty<Letter> *list, qsizetype index) {
            return static_cast<std::vector<Letter *> *>(list->data)->at(std::size_t(index));
        });
}

bool LettersQuestion::isReference(QChar letter) const
{
    return std::ranges::find(m_referenceLetters, letter) != m_referenceLetters.end();
}

} // namespace Tests::Multitasking::FourTaskPsychometric
