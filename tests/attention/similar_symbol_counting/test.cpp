/*
 * Draws a family, a reference picture in it, then a block of 100 to 159 symbols, counting the
 * reference as it is appended. The families are read once at construction and do not change
 * afterwards, so generate keeps no state between calls: the last of the previous questions tells
 * it which family to leave out.
 */
#include "tests/attention/similar_symbol_counting/test.h"

#include <QDebug>

#include "core/tests/random_source.h"
#include "tests/attention/similar_symbol_counting/question.h"

using namespace Qt::StringLiterals;

namespace Tests::Attention::SimilarSymbolCounting {

namespace {

// Uniform among the first count - 1 positions, the one at skip and those after it moved up by one:
// any position but skip. count is at least 2.
qsizetype drawOtherThan(qsizetype skip, qsizetype count, Core::Tests::RandomSource &random)
{
    // With count 5 and skip 2 the draw is 0 to 3: 0 and 1 stay, 2 and 3 become 3 and 4.
    const auto drawn = random.uniformInt<qsizetype>(0, count - 2);
    return drawn < skip ? drawn : drawn + 1;
}

} // namespace

Test::Test()
    : Test(familiesFolder())
{ }

Test::Test(const QString &folder)
    : m_families(readSymbolFamilies(folder))
{ }

QString Test::familiesFolder()
{
    return u":/tests/attention/symbol_with_similar_counting"_s;
}

const std::vector<SymbolFamily> &Test::families() const
{
    return m_families;
}

Core::Questions::Question *Test::generate(const Models::TestVariant *, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    const auto familyCount = qsizetype(m_families.size());
    if (familyCount == 0) {
        qWarning() << "There is no family of similar symbols to count: no question is made";
        return nullptr;
    }
    // Stays 0 when a later question has a single family to draw from, since drawOtherThan needs
    // two.
    qsizetype familyIndex = 0;
    if (previousQuestions.empty()) {
        familyIndex = random.uniformInt<qsizetype>(0, familyCount - 1);
    } else if (familyCount > 1) {
        const auto *last = dynamic_cast<const Question *>(previousQuestions.back());
        qsizetype lastIndex = familyCount;
        for (qsizetype i = 0; last && i < familyCount; ++i) {
            if (m_families[std::size_t(i)].name == last->family())
                lastIndex = i;
        }
        familyIndex = drawOtherThan(lastIndex, familyCount, random);
    }
    const SymbolFamily &family = m_families[std::size_t(familyIndex)];
    const QStringList &pictures = family.pictures;
    const auto referenceIndex = random.uniformInt<qsizetype>(0, pictures.size() - 1);
    const QString &reference = pictures.at(referenceIndex);
    const qsizetype length = 100 + random.uniformInt(0, 59);

    SymbolSequence block;
    block.images = true;
    for (qsizetype i = 0; i < length; ++i) {
        // Remainders up to 65 give the reference, about two symbols in three. A family of one
        // picture gives it every time, as there is no other for drawOtherThan to pick.
        if (random() % 100 <= 65 || pictures.size() == 1) {
            block.symbols.append(reference);
            ++block.expectedCount;
        } else {
            block.symbols.append(pictures.at(drawOtherThan(referenceIndex, pictures.size(), random)));
        }
    }
    return new Question(family.name, reference, block);
}

} // namespace Tests::Attention::SimilarSymbolCounting
