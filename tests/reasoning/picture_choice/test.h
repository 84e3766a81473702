#pragma once

#include <vector>

#include <QString>

#include "core/tests/kind.h"

namespace Tests::Reasoning::PictureChoice {

// The pictures of a folder of the test pack, and the letter of the right answer of each question,
// the first question's first.
struct PictureSet
{
    QString name;
    QString keys;
};

// Picture choice: a question picture and eight answer pictures A to H of the pack's sets, the first
// half of an instance from the first set, the second half from the second, the questions beyond the
// maximum from the last; no question twice in an instance.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "323231d6-e97e-4733-bb6d-e5a6a5e48134";

    Test();
    ~Test() override = default;

    const std::vector<PictureSet> &sets() const;
    // The set of a question made after previousCount others, of questionsMaximum (not 0): the sets
    // but the last share the maximum in turn, and the last takes every question beyond it.
    std::size_t setIndex(std::size_t previousCount, quint32 questionsMaximum) const;
    // The picture of question number (from 1) of the set; letter "_" is the question's own.
    static QUrl pictureUrl(const QString &setName, int number, QChar letter);

    // Null, logged, for a variant of no question and once the set has no question left to ask.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;

private:
    const std::vector<PictureSet> m_sets;
};

} // namespace Tests::Reasoning::PictureChoice
