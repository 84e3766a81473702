#pragma once

#include <QStringList>

#include "core/tests/kind.h"

namespace Tests::Space::ObjectTracking {

// Object tracking: a lettered map of pictures and a large upper view of pictures around a reference
// mark, and every letter whose picture stands again in the upper view at its mapped place to tick. The
// upper view grows over the instance from 26 pictures to about a hundred.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "a437f628-5d57-4d7e-81b8-0c27bfc4e57b";
    // Statements built for one question before it is given up: one without a right letter is built
    // again, and so is one whose pictures could not be placed.
    static constexpr int mostStatements = 10;

    // The pictures of the pack: it is registered before the bank makes its kinds.
    Test();
    explicit Test(QStringList pictures);
    ~Test() override = default;

    // The folder of the pictures in the test pack.
    static QString pictureFolder();
    const QStringList &pictures() const;
    // The upper view's pictures but its reference, after previousCount of questions questions.
    static int objectCount(std::size_t previousCount, quint32 questions);

    // Null, logged, without pictures or questions, and when no statement with a right letter could be
    // built.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;

private:
    const QStringList m_pictures;
};

} // namespace Tests::Space::ObjectTracking
