/*
 * Runs a list of test variants as one timed sequence. The base class owns the clock and the
 * composite; this class supplies the questions, one per variant, in the order of the list. The
 * number of children already in the composite selects the variant to draw from, and the same
 * position in the list gives the titles, so questions and variants stay aligned as long as each
 * draw adds exactly one child.
 */
#include "core/benchmark_instance.h"

#include <utility>

#include "core/base/has_sequential_children.h"
#include "core/questions/composite_question.h"
#include "core/tests/test.h"
#include "models/test_variant.h"

namespace Core {

// The base is initialised before the members, so both uses of variants.size() come before the move
// empties the parameter. Three variants give 3 * 2000 = 6000 ms and at most three questions.
BenchmarkInstance::BenchmarkInstance(std::vector<Models::TestVariant *> variants, quint64 seed)
    : Instance(seed, questionDuration * static_cast<qint64>(variants.size()), variants.size())
    , m_variants(std::move(variants))
{
    connect(innerCompositeQuestion(), &Questions::CompositeQuestion::currentQuestionChanged, this,
        &BenchmarkInstance::currentQuestionChanged);
}

QString BenchmarkInstance::currentTestTitle() const
{
    return titleAt(innerCompositeQuestion()->currentIndex());
}

QString BenchmarkInstance::nextTestTitle() const
{
    const Questions::CompositeQuestion *composite = innerCompositeQuestion();
    return composite->nextExists() ? titleAt(composite->currentIndex() + 1) : QString();
}

Questions::Question *BenchmarkInstance::createQuestion()
{
    // With two children present the index is 2, the third variant. Skipping a variant without
    // adding a child would make the next call pick the same one again.
    const std::size_t index = innerCompositeQuestion()->childQuestions().size();
    if (index >= m_variants.size())
        return nullptr;
    const Models::TestVariant *variant = m_variants[index];
    Questions::Question *question = nullptr;
    if (Tests::Test *kind = findTestKind(variant)) {
        // A null draw is retried, and the first question obtained ends the loop.
        for (int draw = 0; !question && draw < Base::HasSequentialChildren::maximumFailedDraws; ++draw)
            question = kind->generate(variant, random(), {});
        if (!question) {
            qCWarning(lc()) << "No question after" << Base::HasSequentialChildren::maximumFailedDraws
                            << "draws in a row for" << variant;
        }
    }
    return new Questions::TimedQuestion(question, questionDuration);
}

void BenchmarkInstance::onCurrentQuestionChanged()
{
    // The base version is not called, so ReviewingCorrection is not set here and the clock keeps
    // running. Open questions are left out because goNext starts those itself after this
    // notification.
    if (Questions::Question *current = innerCompositeQuestion()->currentChild(); current && current->completed())
        current->start();
}

QString BenchmarkInstance::titleAt(std::size_t index) const
{
    // An index past the end and a null variant both give an empty title.
    return index < m_variants.size() && m_variants[index] ? m_variants[index]->title() : QString();
}

} // namespace Core
