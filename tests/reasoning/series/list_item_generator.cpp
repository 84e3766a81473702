/*
 * Serves questions on ordered lists: a subclass gives the whole list through allTerms, terms are
 * cut from it as a window and checked by walking along it. Number sequences supply plain values,
 * which are turned into decimal text here.
 */
#include "tests/reasoning/series/list_item_generator.h"

#include <QCoreApplication>
#include <QDebug>

#include "core/tests/random_source.h"

namespace Tests::Reasoning::Series {

Terms ListItemGenerator::makeTerms(int count, Core::Tests::RandomSource &random) const
{
    const Terms list = allTerms();
    // Also keeps the subtraction below from wrapping round, as sizes are unsigned.
    if (count < 1 || std::size_t(count) > list.size()) {
        qWarning().nospace() << "A list of " << list.size() << " items cannot give " << count
                             << " consecutive terms: the generator of kind " << kind() << " and parameter " << parameter
                             << " makes none";
        return {};
    }
    // With the 26 letters and a count of 5, start runs from 0 to 21, and 21 gives V to Z.
    const auto start = random.uniformInt<std::size_t>(0, list.size() - std::size_t(count));
    return Terms(list.begin() + qsizetype(start), list.begin() + qsizetype(start) + count);
}

bool ListItemGenerator::checkAnswer(const Terms &terms) const
{
    const Terms list = allTerms();
    if (terms.empty())
        return true;
    auto entry = std::find(list.begin(), list.end(), terms.front());
    if (entry == list.end())
        return false;
    // The Fibonacci numbers start 1, 1: terms starting 1, 2 start at the second 1.
    while (entry + 1 != list.end() && *(entry + 1) == *entry && terms.size() > 1 && terms[1] != terms[0])
        ++entry;
    // Terms that run past the end of the list fail, even if they matched up to there.
    for (const QString &term : terms) {
        if (entry == list.end() || *entry != term)
            return false;
        ++entry;
    }
    return true;
}

QString NumberSequenceItemGenerator::description() const
{
    return QCoreApplication::translate("QObject", "Famous mathematical sequence: %1").arg(sequenceName());
}

QString NumberSequenceItemGenerator::makeDistractor(const QString &, Core::Tests::RandomSource &random) const
{
    return QString::number(randomValue(random));
}

Terms NumberSequenceItemGenerator::allTerms() const
{
    Terms terms;
    for (const quint32 value : allValues())
        terms.push_back(QString::number(value));
    return terms;
}

} // namespace Tests::Reasoning::Series
