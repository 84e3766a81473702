#pragma once

#include <functional>
#include <utility>

#include <QObject>
#include <QStringList>

#include "core/answers/answer.h"
#include "core/questions/composite_question.h"
#include "core/questions/question.h"

// Stand-ins shared by the question tests. None has signals of its own, so none needs a meta-object.
namespace Fixtures {

// Generous: the countdowns last tens of milliseconds, but sanitizers and loaded machines are slow.
constexpr int waitTimeout = 5000;

// A question with a settable score; start, pause and resume only emit, as a leaf of the tree does.
class FakeQuestion final : public Core::Questions::Question
{
public:
    explicit FakeQuestion(int score = 0, unsigned int maxScore = 1, int completeOnLeave = 1)
        : Question(completeOnLeave)
        , m_score(score)
        , m_maxScore(maxScore)
    { }

    int score() const override { return m_score; }
    unsigned int maxScore() const override { return m_maxScore; }
    void setScore(int score) { m_score = score; }

private:
    int m_score;
    unsigned int m_maxScore;
};

// An answer that the test answers and verifies.
class FakeAnswer final : public Core::Answers::Answer
{
public:
    bool answered() const override { return m_answered; }
    bool verified() const override { return m_verified; }

    void setAnswered(bool answered)
    {
        if (m_answered == answered)
            return;
        m_answered = answered;
        emit answeredChanged(answered);
    }

    void setVerified(bool verified)
    {
        if (m_verified == verified)
            return;
        m_verified = verified;
        emit verifiedChanged(verified);
    }

private:
    bool m_answered = false;
    bool m_verified = false;
};

// A composite whose children come from a script; null stands for a failed draw.
class ScriptedComposite final : public Core::Questions::CompositeQuestion
{
public:
    using Generator = std::function<Core::Questions::Question *()>;

    explicit ScriptedComposite(Generator generator)
        : m_generator(std::move(generator))
    { }

    Core::Questions::Question *createNextQuestion() override
    {
        ++draws;
        return m_generator();
    }

    int draws = 0;

private:
    Generator m_generator;
};

// Every timing signal of the objects it watches, as "name.signal", in the order they are emitted.
class TimingLog final : public QObject
{
public:
    void watch(Core::Base::TimeableVisualizable *object, const QString &name)
    {
        const auto record = [this, name](const char *signal) {
            return [this, name, signal] { entries << name + u'.' + QLatin1String(signal); };
        };
        connect(object, &Core::Base::TimeableVisualizable::started, this, record("started"));
        connect(object, &Core::Base::TimeableVisualizable::paused, this, record("paused"));
        connect(object, &Core::Base::TimeableVisualizable::resumed, this, record("resumed"));
        connect(object, &Core::Base::TimeableVisualizable::timeout, this, record("timeout"));
    }

    // The entries recorded so far, which are then forgotten.
    QStringList take() { return std::exchange(entries, {}); }

    int count(const QString &entry) const { return static_cast<int>(entries.count(entry)); }

    QStringList entries;
};

} // namespace Fixtures
