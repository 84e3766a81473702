#pragma once

#include <optional>
#include <vector>

#include <QUuid>
#include <QtGlobal>

namespace Models {
class TestVariant;
}

namespace Core::Questions {
class Question;
}

namespace Core::Tests {

class RandomSource;

// A test kind: a question factory whose only state is what it read once at construction. The bank
// keeps one object per kind, shared read-only by every instance, so generate must not change it.
class Test
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    virtual ~Test();

    virtual QUuid uuid() const = 0;
    // Only zero or non-zero matters: 0 makes an instance generate each question when it becomes
    // current, for kinds whose next question depends on how the current one was handled.
    virtual int canGenerateAhead() const;
    // A value replaces the variant's allotted time.
    virtual std::optional<qint64> derivedDuration(const Models::TestVariant *variant);
    // The next question, owned by the caller. previousQuestions holds, in creation order, what this
    // kind already returned for the instance, timed wrappers included.
    virtual Core::Questions::Question *generate(const Models::TestVariant *variant, RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions)
        = 0;

protected:
    Test() = default;
};

} // namespace Core::Tests
