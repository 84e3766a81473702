/*
 * Turns numbers into items and judges them through the two hooks of a concrete law, drawValue and
 * holdsFor. The digits are computed once, when the item is made, and matches reads them from
 * there.
 */
#include "tests/reasoning/laws/number_law.h"

#include "core/tests/random_source.h"

namespace Tests::Reasoning::Laws {

NumberValue::NumberValue(int value)
    : value(value)
    , digits(QString::number(value))
{ }

int NumberValue::digit(qsizetype k) const
{
    return digits[k].unicode() - u'0';
}

int NumberValue::digitSum() const
{
    int sum = 0;
    for (qsizetype k = 0; k < digits.size(); ++k)
        sum += digit(k);
    return sum;
}

NumberItem::NumberItem(int value)
    : StringItem(QString::number(value))
    , number(value)
{ }

ItemPointer NumberLaw::makeItem(Core::Tests::RandomSource &random) const
{
    return std::make_shared<NumberItem>(drawValue(random));
}

// The cast is unchecked, so the item has to be a NumberItem.
bool NumberLaw::matches(const Item &item) const
{
    return holdsFor(static_cast<const NumberItem &>(item).number);
}

std::vector<std::unique_ptr<NumberLaw>> numberLaws()
{
    std::vector<std::unique_ptr<NumberLaw>> laws;
    for (int type = NumberLaw::firstType; type <= NumberLaw::lastType; ++type) {
        const auto [minimum, maximum] = NumberLaw::create(type)->parameterRange();
        // A law without parameter has the range (-1, -1), so this loop still runs once and leaves
        // its parameter at -1.
        for (int p = minimum; p <= maximum; ++p) {
            auto law = NumberLaw::create(type);
            law->parameter = p;
            laws.push_back(std::move(law));
        }
    }
    return laws;
}

} // namespace Tests::Reasoning::Laws
