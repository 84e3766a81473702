#pragma once

#include <QStringList>

#include "core/tests/kind.h"

namespace Tests::Multitasking::TwoAnswerPsychometric {

// The two-answer exercise: one continuous exercise cut into questions of equal time, each continuing the
// reticle, the held keys and the equation queue of the one before; the question picture changes every
// "equations_per_image" questions. Each question is made only when the instance reaches it.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "169ea88a-5ed7-453b-aad1-41606a1f6687";
    // A multiplier beyond ten times the question's worth is no weighting.
    static constexpr qint64 largestMultiplierPercent = 1000;

    // Lists the pictures of the pack folder's images, sorted by name.
    Test();
    // These pictures, by file name.
    explicit Test(QStringList images);
    ~Test() override = default;

    int canGenerateAhead() const override;
    // Null, logged, for no picture, no question, a share of the time of 400 ms or less or beyond what a
    // timer holds, fewer than one equation per picture, or a multiplier outside 0 to 1000 %.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;

    const QStringList &images() const;
    // "qrc:/tests/<uuid>/images/<name>".
    static QString imageUrl(const QString &name);

private:
    const QStringList m_images;
};

} // namespace Tests::Multitasking::TwoAnswerPsychometric
