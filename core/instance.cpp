/*
 * Drives one run: construction resolves the test kind and records why the run is impossible, load
 * draws the first questions, and the pause and resume slots hold the clock through a set of bits.
 * The composite calls back into its owner for each new question and each move, which is how
 * drawing reaches the kind and how a completed question stops the time. Finish, timeout and
 * abandon meet in stopAndComplete, guarded by one flag so that only the first takes effect.
 */
#include "core/instance.h"

#include <algorithm>

#include <QDebug>

#include "core/lookups.h"
#include "core/questions/composite_question.h"
#include "core/tests/test.h"
#include "models/test_variant.h"

namespace Core {

namespace {

// Both ends count: 1 ms and the limit itself are accepted, 0 and negative times are not.
bool isAllottedTimeValid(qint64 allottedTime)
{
    return allottedTime > 0 && allottedTime <= Instance::allottedTimeLimit;
}

// The time of the run: the variant's within the limit, none for a variant whose time is refused.
qint64 runTime(const Models::TestVariant *testVariant, qint64 timeLimit)
{
    // A null variant counts as 0 ms and so is refused below.
    const qint64 allottedTime = testVariant ? testVariant->effectiveAllottedTimeMs() : 0;
    if (!isAllottedTimeValid(allottedTime))
        return 0;
    // A limit of 0 or less means no limit. With 600000 ms allotted, a limit of 60000 gives 60000
    // and a limit of 900000 leaves 600000.
    return timeLimit > 0 ? std::min(allottedTime, timeLimit) : allottedTime;
}

} // namespace

// The composite that holds the questions of the run: its owner makes them, and moving onto a
// completed question stops the clock while its correction is reviewed.
class Instance::InnerCompositeQuestion final : public Questions::CompositeQuestion
{
public:
    // The composite is created while the owner's base class is still waiting to be constructed, so
    // the pointer may only be stored here, not used.
    explicit InnerCompositeQuestion(Instance *owner)
        : m_owner(owner)
    { }

    // Goes through the virtual, so a subclass of the instance can replace the source of questions.
    Questions::Question *createNextQuestion() override { return m_owner->createQuestion(); }

    void notifyCurrentQuestionChanged() override
    {
        // The signal goes out first, then the owner pauses or resumes; listeners therefore run
        // before the pause reasons are updated.
        CompositeQuestion::notifyCurrentQuestionChanged();
        m_owner->onCurrentQuestionChanged();
    }

private:
    Instance *const m_owner;
};

// The time and the count are settled in the delegated call, before the body runs. The body only
// looks up the kind and explains what those values hide, such as a refused time that has become 0.
Instance::Instance(Models::TestVariant *testVariant, quint64 seed, qint64 timeLimit)
    : Instance(testVariant, seed, runTime(testVariant, timeLimit),
        testVariant ? std::min<std::size_t>(testVariant->questionsMaximum(), questionCountLimit) : 0)
{
    m_testKind = findTestKind(testVariant, &m_failureMessage);
    // Past this point the variant is not null, since a kind is found only for a variant.
    if (!m_testKind)
        return;
    // Overrides the look-ahead of 1 set by the delegated constructor, so that such a kind sees the
    // previous question answered before it makes the next.
    if (m_testKind->canGenerateAhead() == 0)
        m_innerComposite->setLookAhead(0);
    if (const qint64 allottedTime = testVariant->effectiveAllottedTimeMs(); !isAllottedTimeValid(allottedTime)) {
        qCWarning(lc()).noquote() << "The allotted time" << allottedTime << "ms of" << testVariant
                                  << QString::fromLatin1("is not within [1, %1] ms").arg(allottedTimeLimit);
        m_failureMessage = tr("The time allowed for this test variant is not valid.");
    } else if (testVariant->questionsMaximum() == 0) {
        qCWarning(lc()) << "No question to make for" << testVariant;
        m_failureMessage = tr("This test variant has no questions.");
    } else if (testVariant->questionsMaximum() > questionCountLimit) {
        qCWarning(lc()) << "The questions maximum" << testVariant->questionsMaximum() << "of" << testVariant
                        << "is beyond the" << questionCountLimit << "questions one run can hold; using"
                        << questionCountLimit;
    }
}

// Leaves both the kind and the failure message empty. The base createQuestion then returns null,
// so a subclass using this constructor has to override it to get questions.
Instance::Instance(quint64 seed, qint64 allottedTime, std::size_t maximumQuestionCount)
    : Instance(nullptr, seed, allottedTime, maximumQuestionCount)
{ }

// Every constructor ends here. The base receives the composite first, and inner() then gives it
// back under its real type, which is why the static_cast holds.
Instance::Instance(
    Models::TestVariant *testVariant, quint64 seed, qint64 allottedTime, std::size_t maximumQuestionCount)
    : TimedQuestion(new InnerCompositeQuestion(this), allottedTime)
    , m_innerComposite(static_cast<InnerCompositeQuestion *>(inner()))
    , m_testVariant(testVariant)
    , m_random(seed)
{
    m_innerComposite->setMaximumQuestionCount(maximumQuestionCount);
    // Questions are made one ahead unless the kind builds each on how the previous one went.
    m_innerComposite->setLookAhead(1);
    connect(this, &TimeableVisualizable::timeout, this, &Instance::onTimeout);

    QString description;
    QDebug(&description).nospace() << metaObject()->className() << '(' << static_cast<const void *>(this)
                                   << ", variant = " << m_testVariant << ", seed = " << seed << ')';
    qCInfo(lc()).noquote() << "Created" << description << "with" << allottedTime / 1000 << "s";
}

Instance::~Instance() = default;

Models::TestVariant *Instance::testVariant() const
{
    return m_testVariant;
}

Questions::CompositeQuestion *Instance::innerCompositeQuestion() const
{
    return m_innerComposite;
}

bool Instance::isFinished() const
{
    return m_isFinished;
}

QString Instance::failureMessage() const
{
    return m_failureMessage;
}

int Instance::pauseReasons() const
{
    return m_pauseReasons;
}

qint64 Instance::remainingTime() const
{
    // The expiry test comes first because the base value would still be the time left at the last
    // pause.
    return timer.hasExpired() ? 0 : TimedQuestion::remainingTime();
}

qint64 Instance::elapsedTime() const
{
    // Once the time has run out this equals the whole allotted time.
    return allottedTime() - remainingTime();
}

Questions::Question *Instance::createQuestion()
{
    if (!m_testKind)
        return nullptr;
    // The questions made so far are handed over, so the kind can take them into account.
    return m_testKind->generate(m_testVariant, m_random, m_innerComposite->childQuestions());
}

void Instance::load()
{
    // A failure found at construction skips the drawing and is reported below.
    if (m_failureMessage.isEmpty()) {
        m_innerComposite->fillAhead();
        // A maximum of 0 is no failure here: a run made without a variant and with no questions
        // still emits loaded.
        if (!m_innerComposite->currentChild() && m_innerComposite->maximumQuestionCount() > 0)
            m_failureMessage = tr("No question could be made for this test.");
    }
    if (!m_failureMessage.isEmpty()) {
        qCWarning(lc()) << "Cannot run" << m_testVariant << ':' << m_failureMessage;
        emit loadFailure(m_failureMessage);
        return;
    }
    emit loaded();
}

// Reasons are bits, and only the first one stops the clock. Menu then correction gives 1 | 2 = 3;
// closing the menu leaves 2, still paused; ending the review gives 0 and the clock resumes.
void Instance::pauseWithReason(Core::Instance::PauseReason reason)
{
    if (reason == NotPaused || (m_pauseReasons & reason) == reason)
        return;
    if (m_pauseReasons == NotPaused)
        TimedQuestion::pause();
    m_pauseReasons |= reason;
}

void Instance::resumeWithReason(Core::Instance::PauseReason reason)
{
    // NotPaused asks for a plain resume and is honoured only when no reason is held; it cannot
    // clear the others. A reason that is not held is ignored.
    const bool applicable = reason == NotPaused ? m_pauseReasons == NotPaused : (m_pauseReasons & reason) == reason;
    if (!applicable)
        return;
    m_pauseReasons &= ~reason;
    if (m_pauseReasons == NotPaused)
        TimedQuestion::resume();
}

void Instance::abandon()
{
    // Unlike end, this leaves m_isFinished false, so an abandoned run can be told from a finished
    // one.
    if (m_ended)
        return;
    stopAndComplete();
    emit abandoned();
}

void Instance::finish()
{
    end();
}

Tests::RandomSource &Instance::random()
{
    return m_random;
}

Tests::Test *Instance::findTestKind(const Models::TestVariant *testVariant, QString *failureMessage)
{
    QString failure;
    Tests::Test *kind = nullptr;
    const Lookups *lookups = Lookups::installed();
    if (!testVariant) {
        qCWarning(lc()) << "No test variant to run";
        // Without installed lookups the UUID is null too, so this branch also covers that case and
        // lookups can be used freely in the next one.
        failure = tr("There is no test variant to run.");
    } else if (const QUuid uuid = lookups ? lookups->findTestUuid(testVariant->testId()) : QUuid(); uuid.isNull()) {
        qCWarning(lc()) << "The catalogue has no test of id" << testVariant->testId() << "for" << testVariant;
        failure = tr("This test is not in the catalogue.");
    } else if (kind = lookups->findTestKind(uuid); !kind) {
        qCWarning(lc()) << "No test kind is registered under" << uuid << "for" << testVariant;
        failure = tr("This test is not available in this version of the application.");
    }
    // Written on success as well, which clears whatever text the caller's string held.
    if (failureMessage)
        *failureMessage = failure;
    return kind;
}

void Instance::onCurrentQuestionChanged()
{
    // The innermost question decides, because a nested composite may be current at the top level.
    const Questions::Question *current = m_innerComposite->innermostCurrentQuestion();
    if (current && current->completed())
        pauseWithReason(ReviewingCorrection);
    else if (m_pauseReasons & ReviewingCorrection)
        resumeWithReason(ReviewingCorrection);
}

void Instance::onTimeout()
{
    end();
}

void Instance::end()
{
    if (m_ended)
        return;
    // Set before any signal goes out, so that a handler reading isFinished already gets true.
    m_isFinished = true;
    stopAndComplete();
    emit finished();
}

void Instance::stopAndComplete()
{
    // Set first, since filling and completing emit signals whose handlers could try to end the run
    // again.
    m_ended = true;
    if (!(m_pauseReasons & Stopped)) {
        // With another reason held the clock is already stopped. Stopped is added to the set all
        // the same: with the menu open it becomes 1 | 4 = 5, and closing the menu leaves 4, so the
        // clock stays stopped.
        if (m_pauseReasons == NotPaused)
            TimedQuestion::pause();
        m_pauseReasons |= Stopped;
    }
    // An instance that could not run has no kind to ask.
    if (m_failureMessage.isEmpty())
        m_innerComposite->fillUp();
    // Comes after fillUp so that the questions just added are completed too.
    m_innerComposite->complete();
}

} // namespace Core
