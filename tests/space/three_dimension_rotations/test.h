#pragma once

#include "core/tests/kind.h"
#include "tests/space/three_dimension_rotations/model_cache.h"
#include "tests/space/three_dimension_rotations/rotation.h"

namespace Tests::Space::ThreeDimensionRotations {

// Three-dimension rotations: a model in a starting orientation and a list of turns about the view's
// axes, shown at once or one after the other; the candidate picks the rendering of the result, perhaps
// as seen from another side. Angle steps grow finer and the turns more numerous along the instance.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "646e44a5-a810-442d-a22e-c85c9c1acf03";
    // Bounds that keep a variant from the server to questions that can be drawn and shown.
    static constexpr quint32 maximumAnswerCount = 8;
    static constexpr quint32 maximumRotationCount = 12;
    static constexpr qint64 maximumPresentationSeconds = 600;
    // Candidate lists drawn for the wrong answers before the orientations count as exhausted.
    static constexpr int maximumWrongDraws = 1000;

    // The models are read from folder, the kind's folder of the test pack by default.
    explicit Test(const QString &folder = packFile(QString()));
    ~Test() override = default;

    ModelCache &modelCache();

    // A multiplier of step, never 0 nor a whole turn: 1 to 360 / step - 1, from 1 - 360 / step when
    // negative angles are allowed.
    static float drawAngle(Core::Tests::RandomSource &random, int step, bool negative);
    static Rotation drawRotation(Core::Tests::RandomSource &random, int step, bool negative);

    int canGenerateAhead() const override;
    // Null, logged, for a variant that cannot be asked.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;

private:
    ModelCache m_cache;
};

} // namespace Tests::Space::ThreeDimensionRotations
