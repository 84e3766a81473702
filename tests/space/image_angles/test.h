#pragma once

#include <QStringList>

#include "core/tests/kind.h"

namespace Tests::Space::ImageAngles {

// A clock dial beside a picture that asks for a turn, to type in degrees in the dial's direction:
// first the legs over a photograph, then an arrow to turn onto a dot, then two dots about a cross,
// each for as many questions as the variant says, and from then on a tilted object to set upright.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "7459ab02-bdd7-4a6c-8e8e-793232fc0af7";

    // Lists the photographs of the kind's folder and the objects of the pack's concrete icons, in the
    // order the resources give them.
    Test();
    ~Test() override = default;

    const QStringList &parasiteImagePaths() const;
    const QStringList &objectImagePaths() const;

    // Null, logged, for a count below 0, or for a picture of a list that is empty.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;

private:
    QStringList m_parasiteImagePaths;
    QStringList m_objectImagePaths;
};

} // namespace Tests::Space::ImageAngles
