#pragma once

#include <QLineF>
#include <QList>

#include "core/tests/kind.h"

namespace Tests::Space::TurnCounting {

// Turn counting: a path drawn segment by segment, and how many times it turns left, or right, as the
// letter beside it asks, to pick among 1 to 9. The drawing speeds up over the instance.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "93ce2bb2-d3ed-49f4-8939-80bed1c614bc";
    // A single segment has no vertex to count; beyond these the count seldom stays within 9.
    static constexpr qint64 fewestLines = 2;
    static constexpr qint64 mostLines = 20;
    // Paths drawn for one question before the count is given up as never within 1 to 9.
    static constexpr int mostPaths = 1000;

    Test() = default;
    ~Test() override = default;

    // The drawing time of the question after previousCount questions: from the pair's second value
    // at the first question to its first at the last; the second throughout a run of one question.
    static qint64 durationMs(qint64 last, qint64 first, quint32 questions, std::size_t previousCount);
    // A path of lineCount segments whose ends lie within the middle of the unit square and whose
    // vertices never go nearly straight on or back.
    static QList<QLineF> path(Core::Tests::RandomSource &random, qint64 lineCount);

    // Null, logged, for a line count outside fewestLines to mostLines, a negative duration, no question,
    // and paths whose count never falls within 1 to 9.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Space::TurnCounting
