#pragma once

#include <vector>

#include <QString>

#include "core/instance.h"
#include "misc/loggable.h"

namespace Models {
class TestVariant;
}

namespace Core {

// The instance of the benchmark mode: one question of each variant in turn, each shown for a fixed
// time, so that every test kind is generated and displayed once in a row. Every question is made as
// the first of its test.
class BenchmarkInstance final : public Instance, public Misc::Loggable<BenchmarkInstance>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BenchmarkInstance)
    Q_PROPERTY(QString currentTestTitle READ currentTestTitle NOTIFY currentQuestionChanged)
    Q_PROPERTY(QString nextTestTitle READ nextTestTitle NOTIFY currentQuestionChanged)

public:
    using Misc::Loggable<BenchmarkInstance>::lc;

    static constexpr qint64 questionDuration = 2000;

    // The variants are not owned and must outlive the benchmark. The run lasts questionDuration for
    // each variant and has one question per variant.
    BenchmarkInstance(std::vector<Models::TestVariant *> variants, quint64 seed);
    ~BenchmarkInstance() override = default;

    QString currentTestTitle() const;
    // Empty while the next question does not exist.
    QString nextTestTitle() const;

    // A question of the variant whose turn it is, in a timed question of questionDuration. A variant
    // that gives no question (its kind is missing or keeps returning null) shows an empty timed
    // question for its time, so that the run goes on to the next variants.
    Questions::Question *createQuestion() override;

signals:
    void currentQuestionChanged();

protected:
    // No question of the benchmark is reviewed: the composite starts only an open question, and this one
    // starts a completed one, such as a question with nothing to answer, so that its time runs too. Each
    // question moves on at its time, whatever it does.
    void onCurrentQuestionChanged() override;

private:
    QString titleAt(std::size_t index) const;

    const std::vector<Models::TestVariant *> m_variants;
};

} // namespace Core
