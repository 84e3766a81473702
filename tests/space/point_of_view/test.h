#pragma once

#include <map>
#include <memory>

#include <QString>

#include "core/tests/kind.h"
#include "tests/space/point_of_view/mesh.h"

namespace Tests::Space::PointOfView {

struct Scene;

// Point of view: a few solids of one colour on a round table, seen in perspective from one of N places
// around it; the candidate picks that place on the table seen from above.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "dfaa6d2b-3d09-46bc-8c80-a3a2866cf885";
    // Bounds that keep a variant from the server to questions that can be drawn and shown.
    static constexpr quint32 maximumPovCount = 24;
    static constexpr quint32 maximumShapeCount = 24;
    // Placement passes before a shape count is given up as one that does not fit on the table.
    static constexpr int maximumPasses = 200;
    // No position lies farther from the centre, and no two positions lie nearer.
    static const double placementRadius;
    static const double minimumDistance;

    // Imports every OBJ model of folder (the kind's folder of the test pack by default), which is
    // registered before the bank makes its kinds.
    explicit Test(const QString &folder = packFile(QString()));
    ~Test() override = default;

    // Keyed by resource path and walked in the order of the paths, the same in every process.
    const std::map<QString, std::shared_ptr<const Mesh>> &models() const;
    const std::shared_ptr<const Mesh> &disc() const;

    // The scene of a question; null, logged, when the shape count does not fit on the table.
    std::shared_ptr<Scene> placeShapes(Core::Tests::RandomSource &random, quint32 shapeCount) const;

    // Null, logged, for a variant that cannot be asked.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;

private:
    const std::shared_ptr<const Mesh> m_disc;
    std::map<QString, std::shared_ptr<const Mesh>> m_models;
};

} // namespace Tests::Space::PointOfView
