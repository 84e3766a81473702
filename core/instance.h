#pragma once

#include <cstddef>
#include <limits>

#include <QString>

#include "core/questions/timed_question.h"
#include "core/tests/random_source.h"
#include "misc/loggable.h"
#include "misc/registered_in_qml.h"

namespace Models {
class TestVariant;
}

namespace Core::Questions {
class CompositeQuestion;
}

namespace Core::Tests {
class Test;
}

namespace Core {

// One run of a test variant: a timed question of the variant's allotted time around a composite that
// the variant's test kind fills lazily, question by question, from a random source seeded with the
// instance's seed. Independent pause reasons (an open menu, a correction under review, the support
// form, the end of the run) pause and resume it without undoing each other. Whatever ends the run
// (abandon, finish, a timeout) ends it once: the questions not yet made are generated and every
// question is completed, so that the maximum score covers the whole test, and abandoned or finished is
// emitted once.
class Instance : public Questions::TimedQuestion,
                 public Misc::Loggable<Instance>,
                 public Misc::RegisteredInQml<Instance>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Instance)
    Q_MOC_INCLUDE("core/questions/composite_question.h")
    Q_MOC_INCLUDE("models/test_variant.h")
    Q_PROPERTY(Models::TestVariant *testVariant READ testVariant CONSTANT)
    Q_PROPERTY(Core::Questions::CompositeQuestion *innerCompositeQuestion READ innerCompositeQuestion CONSTANT)
    Q_PROPERTY(bool isFinished READ isFinished NOTIFY finished)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY loadFailure)

public:
    using Misc::Loggable<Instance>::lc;

    // Single bits that combine into the set of reasons why the run is paused.
    enum PauseReason {
        NotPaused = 0,
        MenuOpened = 1,
        ReviewingCorrection = 2,
        // The run is over; nothing in the engine clears it.
        Stopped = 4,
        // The candidate is writing to the support team about the run: its time must not count.
        SupportFormOpened = 8,
    };
    Q_ENUM(PauseReason)

    // The most questions one run holds, whatever the variant's questions maximum says. The maximum
    // comes from the server or from a user's variant, and ending a run generates every question up to
    // it: a value such as 4294967295 (a -1 read as unsigned) would make finishing hang until memory
    // runs out. Real tests have tens of questions, at most a few hundred.
    static constexpr std::size_t questionCountLimit = 1000;

    // The longest allotted time of a variant, in milliseconds: what the server's 32-bit field holds,
    // about 24.8 days. A variant whose time lies beyond it, or is not positive, is refused rather than
    // cut or run without time, which would end the run at once and report a result of nothing.
    static constexpr qint64 allottedTimeLimit = std::numeric_limits<qint32>::max();

    // The variant is not owned and may be null, which makes an instance that cannot run. A positive
    // time limit (milliseconds) makes the run last at most that long.
    Instance(Models::TestVariant *testVariant, quint64 seed, qint64 timeLimit = 0);
    ~Instance() override;

    Models::TestVariant *testVariant() const;
    Questions::CompositeQuestion *innerCompositeQuestion() const;
    bool isFinished() const;
    // Why the instance cannot run, for the scene to show; empty while nothing went wrong.
    QString failureMessage() const;
    int pauseReasons() const;

    // 0 once the instance's own time has run out: its countdown keeps the time left at its last pause.
    qint64 remainingTime() const override;
    qint64 elapsedTime() const override;

    // A new question for the run, or null for a failed draw.
    virtual Questions::Question *createQuestion();

signals:
    void loaded();
    void abandoned();
    void finished();
    // Emitted by load in place of loaded when the run cannot have a question.
    void loadFailure(const QString &message);

public slots:
    void load();
    void pauseWithReason(Core::Instance::PauseReason reason);
    void resumeWithReason(Core::Instance::PauseReason reason);
    void abandon();
    void finish();

protected:
    // An instance without a variant, whose owner sets the time and the number of questions.
    Instance(quint64 seed, qint64 allottedTime, std::size_t maximumQuestionCount);

    Tests::RandomSource &random();
    // The kind that generates the variant's questions, or null after a warning; failureMessage, when
    // given, receives what the user is told then.
    static Tests::Test *findTestKind(const Models::TestVariant *testVariant, QString *failureMessage = nullptr);
    // The composite moved: onto a completed question the run pauses while it is reviewed, onto an open one
    // it goes on.
    virtual void onCurrentQuestionChanged();

private:
    class InnerCompositeQuestion;

    Instance(Models::TestVariant *testVariant, quint64 seed, qint64 allottedTime, std::size_t maximumQuestionCount);

    void onTimeout();
    // Shared by finish and the timeout.
    void end();
    // Pauses the run for good, generates the questions not made yet and completes them all.
    void stopAndComplete();

    InnerCompositeQuestion *const m_innerComposite;
    Models::TestVariant *const m_testVariant;
    Tests::RandomSource m_random;
    // The kind found at construction: kinds live as long as the bank, which outlives every instance.
    Tests::Test *m_testKind = nullptr;
    QString m_failureMessage;
    int m_pauseReasons = NotPaused;
    bool m_isFinished = false;
    // Set by whatever ends the run first (abandon, finish, a timeout); the others then do nothing.
    bool m_ended = false;
};

} // namespace Core
