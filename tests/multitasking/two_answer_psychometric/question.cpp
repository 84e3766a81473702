/*
 * Runs one question of three simultaneous tasks and scores it. The tick timer moves the reticle
 * and counts the ticks with the right key, the drift timer changes its way, and the question timer
 * opens the end phase. Key events come through a filter on the application and end in setKeyDown()
 * or one of the two declare methods. Answers left open are settled as silence, by startEndPhase()
 * or complete(). A following question takes its state through continueFrom(), which has to run
 * before that question is shown or started.
 */
#include "tests/multitasking/two_answer_psychometric/question.h"

#include <array>
#include <cmath>

#include <QCoreApplication>
#include <QKeyEvent>

namespace Tests::Multitasking::TwoAnswerPsychometric {

namespace {

// A way is kept for 1000 to 8000 ms unless an edge ends it sooner.
constexpr qint64 shortestDriftMs = 1000;
constexpr int longestExtraDriftMs = 7000;

QPointF drawPosition(Core::Tests::RandomSource &random)
{
    const double x = random.uniformReal();
    const double y = random.uniformReal();
    return { x, y };
}

// Half of the equations are true; the others are off by one or two either way.
int drawOffset(Core::Tests::RandomSource &random)
{
    if (random() % 100 <= 49)
        return 0;
    // The draw of −2 to 1 steps over 0, so a false equation cannot come out true: −2 and −1 stay,
    // 0 and 1 become 1 and 2.
    const int j = random.uniformInt<int>(-2, 1);
    return j >= 0 ? j + 1 : j;
}

// The state tells whether the candidate judged rightly, not whether the equation is true or the
// pictures are alike. A wrong judgement costs half of what a right one earns.
double termOf(Question::AnswerState state)
{
    switch (state) {
    case Question::Verified:
        return 1;
    case Question::Unverified:
        return -0.5;
    default:
        return 0;
    }
}

// A sum of weights that rounding left a hair below a whole score, as 0.3 + 0.4 + 0.2 + 0.1 is, counts as that
// score: perfect play earns the maximum.
constexpr double roundingSlack = 1e-9;

bool isOne(double term)
{
    return std::abs(term - 1) <= 1e-12;
}

} // namespace

// Members are initialised in the order the class declares them, so the position is drawn first,
// then the drift interval, and the two copies are taken after both. Moving a member that draws
// changes the sequence of draws. The drift starts at zero, which makes the first tick choose a
// way.
Question::Question(
    Core::Tests::RandomSource &random, const QStringList &images, qint64 duration, const Multipliers &multipliers)
    : Core::Questions::Question(0)
    , m_reticlePosition(drawPosition(random))
    , m_tickTimer(tickMs, true)
    , m_driftTimer(shortestDriftMs + random.uniformInt<int>(0, longestExtraDriftMs), false)
    , m_tickRandom(random.copy())
    , m_driftRandom(random.copy())
    , m_questionTimer(duration, false)
    , m_multipliers(multipliers)
{
    Q_ASSERT(!images.isEmpty());
    connect(&m_tickTimer, &Misc::Timer::timeout, this, &Question::advanceReticle);
    connect(&m_driftTimer, &Misc::Timer::timeout, this, [this] { changeDrift(m_driftRandom); });
    connect(&m_questionTimer, &Misc::Timer::timeout, this, &Question::startEndPhase);
    // Whether a key is correct depends on both the drift and the held keys, so a change of either
    // has to refresh it.
    connect(this, &Question::reticleMovingChanged, this, &Question::correctChanged);
    connect(this, &Question::inputChanged, this, &Question::correctChanged);

    const auto count = qsizetype(images.size());
    const auto following = random.uniformInt<qsizetype>(0, count - 1);
    m_followingImagePath = images[following];
    if (random() % 100 <= 49 || count == 1) {
        m_questionImagePath = m_followingImagePath;
    } else {
        // One index fewer is drawn and those from the following picture on move up by one, so each
        // other picture is as likely. With 5 pictures and the following one at 2, draws 0 to 3
        // give 0, 1, 3 and 4.
        const auto j = random.uniformInt<qsizetype>(0, count - 2);
        m_questionImagePath = images[j < following ? j : j + 1];
    }
    for (int i = 0; i < equationCount; ++i) {
        const int offset = drawOffset(random);
        m_equations.push_back(makeEquation(random, offset));
    }
}

Question::~Question()
{
    // The application object may already be gone when the question is destroyed.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

// Overwrites what the constructor drew, without emitting signals. The key connections form a
// chain: a change in p passes through this question's setters, which emit it again for the
// question after.
void Question::continueFrom(Question &p)
{
    m_keyDown = p.m_keyDown;
    m_reticlePosition = p.m_reticlePosition;
    m_drift = p.m_drift;
    connect(&p, &Question::upKeyDownChanged, this, &Question::setUpKeyDown);
    connect(&p, &Question::rightKeyDownChanged, this, &Question::setRightKeyDown);
    connect(&p, &Question::downKeyDownChanged, this, &Question::setDownKeyDown);
    connect(&p, &Question::leftKeyDownChanged, this, &Question::setLeftKeyDown);
    // Places 0 to 2 take p's equations 1 to 3, and the last place keeps the one drawn by this
    // question's constructor.
    for (std::size_t k = 1; k < p.m_equations.size(); ++k)
        m_equations[k - 1] = p.m_equations[k];
    if (p.m_endPhase)
        m_equationAnswerState = p.m_nextEquationAnswerState;
}

// The property is declared CONSTANT and no signal goes out, so the path has to be set before QML
// reads it.
void Question::setQuestionImagePath(const QString &path)
{
    m_questionImagePath = path;
}

void Question::setFollowingImagePath(const QString &path)
{
    m_followingImagePath = path;
}

// Each task's term is weighted and the sum rounded down to whole points. With multipliers 0.4,
// 0.2, 0.3 and 0.1, 80 right ticks of 100, a right picture and a wrong equation give 0.32 + 0.2 −
// 0.15, so 37. Wrong answers can bring the result below 0. Without a counted tick it is 0,
// whatever the answers.
int Question::score() const
{
    if (m_totalTicks == 0)
        return 0;
    const double reticle = double(m_correctTicks) / double(m_totalTicks);
    const double image = imageTerm();
    const double equation = equationTerm();
    // Coherence looks at the keys held at the moment of the call, not over the whole question, and
    // needs both other answers right.
    const double coherence = inputCorrect() && isOne(image) && isOne(equation) ? 1 : 0;
    return int(std::floor(100
            * (reticle * m_multipliers.reticle + image * m_multipliers.image + equation * m_multipliers.equation
                + coherence * m_multipliers.coherence)
        + roundingSlack));
}

unsigned int Question::maxScore() const
{
    return 100;
}

void Question::start()
{
    m_tickTimer.start();
    m_driftTimer.start();
    m_questionTimer.start();
    QCoreApplication::instance()->installEventFilter(this);
    emit started();
}

void Question::pause()
{
    m_tickTimer.pause();
    m_driftTimer.pause();
    m_questionTimer.pause();
    QCoreApplication::instance()->removeEventFilter(this);
    emit paused();
}

void Question::resume()
{
    m_tickTimer.resume();
    m_driftTimer.resume();
    m_questionTimer.resume();
    QCoreApplication::instance()->installEventFilter(this);
    emit resumed();
}

// Both open answers are settled before the base class completes. The equation is still open here
// when the question is left before its end phase; with a question timer of 0 ms it stays
// unanswered.
void Question::complete()
{
    if (m_equationAnswerState == Unanswered) {
        if (m_questionTimer.interval() != 0)
            m_equationAnswerState = judgementOfSilence();
        emit equationAnswerStateChanged();
    }
    if (m_imageAnswerState == Unanswered) {
        // Silence claims that the pictures differ, so it is wrong when they are the same.
        m_imageAnswerState = m_questionImagePath == m_followingImagePath ? Unverified : Verified;
        emit imageAnswerStateChanged();
    }
    Core::Questions::Question::complete();
}

QPointF Question::reticlePosition() const
{
    return m_reticlePosition;
}

void Question::setReticlePosition(QPointF position)
{
    if (position == m_reticlePosition)
        return;
    m_reticlePosition = position;
    emit reticlePositionChanged();
}

QPointF Question::drift() const
{
    return m_drift;
}

// The y axis grows downward, so up is a negative step.
bool Question::reticleMovingUp() const
{
    return m_drift.y() < 0;
}

bool Question::reticleMovingRight() const
{
    return m_drift.x() > 0;
}

bool Question::reticleMovingDown() const
{
    return m_drift.y() > 0;
}

bool Question::reticleMovingLeft() const
{
    return m_drift.x() < 0;
}

// The whole array is compared, in the order of Arrow, so a second held arrow makes all four inputs
// false.
bool Question::inputUp() const
{
    return m_keyDown == std::array { true, false, false, false };
}

bool Question::inputRight() const
{
    return m_keyDown == std::array { false, true, false, false };
}

bool Question::inputDown() const
{
    return m_keyDown == std::array { false, false, true, false };
}

bool Question::inputLeft() const
{
    return m_keyDown == std::array { false, false, false, true };
}

bool Question::correctUp() const
{
    return reticleMovingUp() && inputUp();
}

bool Question::correctRight() const
{
    return reticleMovingRight() && inputRight();
}

bool Question::correctDown() const
{
    return reticleMovingDown() && inputDown();
}

bool Question::correctLeft() const
{
    return reticleMovingLeft() && inputLeft();
}

bool Question::inputCorrect() const
{
    return correctUp() || correctRight() || correctDown() || correctLeft();
}

QString Question::followingImagePath() const
{
    return m_followingImagePath;
}

QString Question::questionImagePath() const
{
    return m_questionImagePath;
}

const std::vector<Equation> &Question::equations() const
{
    return m_equations;
}

bool Question::firstEquationTrue() const
{
    return m_equations[0].isTrue();
}

QStringList Question::equationTexts() const
{
    QStringList texts;
    for (const Equation &equation : m_equations)
        texts.append(equation.text());
    return texts;
}

Question::AnswerState Question::imageAnswerState() const
{
    return m_imageAnswerState;
}

void Question::setImageAnswerState(AnswerState state)
{
    if (state == m_imageAnswerState)
        return;
    m_imageAnswerState = state;
    emit imageAnswerStateChanged();
}

Question::AnswerState Question::equationAnswerState() const
{
    return m_equationAnswerState;
}

void Question::setEquationAnswerState(AnswerState state)
{
    if (state == m_equationAnswerState)
        return;
    m_equationAnswerState = state;
    emit equationAnswerStateChanged();
}

Question::AnswerState Question::nextEquationAnswerState() const
{
    return m_nextEquationAnswerState;
}

bool Question::endPhase() const
{
    return m_endPhase;
}

quint32 Question::correctTicks() const
{
    return m_correctTicks;
}

quint32 Question::totalTicks() const
{
    return m_totalTicks;
}

void Question::setUpKeyDown(bool down)
{
    setKeyDown(Up, down);
}

void Question::setRightKeyDown(bool down)
{
    setKeyDown(Right, down);
}

void Question::setDownKeyDown(bool down)
{
    setKeyDown(Down, down);
}

void Question::setLeftKeyDown(bool down)
{
    setKeyDown(Left, down);
}

// The first judgement stands and later presses change nothing. In the end phase the key is about
// the second equation of the queue, and the result waits here without a signal until
// continueFrom() reads it.
void Question::declareFalseEquation()
{
    if (!m_endPhase) {
        if (m_equationAnswerState == Unanswered)
            setEquationAnswerState(firstEquationTrue() ? Unverified : Verified);
        return;
    }
    // The next question takes this judgement over.
    if (m_nextEquationAnswerState == Unanswered)
        m_nextEquationAnswerState = m_equations[1].isTrue() ? Unverified : Verified;
}

void Question::declareIdenticalImages()
{
    if (m_imageAnswerState == Unanswered)
        setImageAnswerState(m_questionImagePath == m_followingImagePath ? Verified : Unverified);
}

bool Question::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::KeyPress;
    if (!press && event->type() != QEvent::KeyRelease)
        return Core::Questions::Question::eventFilter(watched, event);
    const auto *keyEvent = static_cast<QKeyEvent *>(event);
    // Repeats of a held key are left to the base class, so holding Space or F does not count as
    // further presses.
    if (keyEvent->isAutoRepeat())
        return Core::Questions::Question::eventFilter(watched, event);
    switch (keyEvent->key()) {
    case Qt::Key_Up:
        setKeyDown(Up, press);
        return true;
    case Qt::Key_Right:
        setKeyDown(Right, press);
        return true;
    case Qt::Key_Down:
        setKeyDown(Down, press);
        return true;
    case Qt::Key_Left:
        setKeyDown(Left, press);
        return true;
    case Qt::Key_Space:
        // Arrow keys are consumed on press and release, since holding matters. Space and F act on
        // the press, and their release is passed on.
        if (!press)
            break;
        declareIdenticalImages();
        return true;
    case Qt::Key_F:
        if (!press)
            break;
        declareFalseEquation();
        return true;
    default:
        break;
    }
    return Core::Questions::Question::eventFilter(watched, event);
}

void Question::setKeyDown(Arrow arrow, bool down)
{
    bool &held = m_keyDown[std::size_t(arrow)];
    // An unchanged key emits nothing, so a press reported twice does not run through the chain of
    // questions again.
    if (held == down)
        return;
    held = down;
    switch (arrow) {
    case Up:
        emit upKeyDownChanged(down);
        break;
    case Right:
        emit rightKeyDownChanged(down);
        break;
    case Down:
        emit downKeyDownChanged(down);
        break;
    case Left:
        emit leftKeyDownChanged(down);
        break;
    }
    emit inputChanged();
}

// The caller passes its own random source, keeping the draws of ticks and of the drift timer
// apart. The new way may equal the old one. The timer restarts with a fresh interval, so a change
// made by a tick also puts off the next timed one.
void Question::changeDrift(Core::Tests::RandomSource &random)
{
    static constexpr std::array<QPointF, 4> drifts { QPointF(driftStep, 0), QPointF(0, driftStep),
        QPointF(-driftStep, 0), QPointF(0, -driftStep) };
    // The top two bits of a 64-bit draw give an index from 0 to 3.
    m_drift = drifts[std::size_t(random() >> 62)];
    emit reticleMovingChanged();
    m_driftTimer.stop();
    m_driftTimer.setInterval(shortestDriftMs + random.uniformInt<int>(0, longestExtraDriftMs));
    m_driftTimer.start();
}

void Question::advanceReticle()
{
    if (m_drift.x() == 0 && m_drift.y() == 0)
        changeDrift(m_tickRandom);
    const QPointF next = m_reticlePosition + m_drift;
    if (next.x() >= 0 && next.x() <= 1 && next.y() >= 0 && next.y() <= 1) {
        m_reticlePosition = next;
        emit reticlePositionChanged();
    } else {
        m_drift = {};
        emit reticleMovingChanged();
        return;
    }
    if (inputCorrect())
        ++m_correctTicks;
    ++m_totalTicks;
}

void Question::startEndPhase()
{
    // Silence on the first equation is settled before the phase flag is set, because from then on
    // F judges the next one.
    if (m_equationAnswerState == Unanswered)
        setEquationAnswerState(judgementOfSilence());
    m_endPhase = true;
    emit needStartEndOfQuestionAnimation();
}

Question::AnswerState Question::judgementOfSilence() const
{
    return firstEquationTrue() ? Verified : Unverified;
}

// An open answer is worth what silence would earn, so a score read before complete() agrees with
// the one after it.
double Question::imageTerm() const
{
    if (m_imageAnswerState == Unanswered)
        return m_questionImagePath == m_followingImagePath ? -0.5 : 1;
    return termOf(m_imageAnswerState);
}

double Question::equationTerm() const
{
    if (m_equationAnswerState == Unanswered)
        return firstEquationTrue() ? 1 : -0.5;
    return termOf(m_equationAnswerState);
}

} // namespace Tests::Multitasking::TwoAnswerPsychometric
