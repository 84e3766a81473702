/*
 * Sorts type numbers into families and passes creation on to the figure, number or word laws. It
 * also gives the defaults for laws that have no parameter and can be drawn from at any time.
 */
#include "tests/reasoning/laws/law.h"

#include "tests/reasoning/laws/figure_laws.h"
#include "tests/reasoning/laws/number_law.h"
#include "tests/reasoning/laws/word_law.h"

namespace Tests::Reasoning::Laws {

std::unique_ptr<Law> Law::create(int type)
{
    if (type < 0 || type >= typeCount)
        return nullptr;
    if (familyOf(type) == Figures)
        return makeFigureLaw(type);
    if (familyOf(type) == Numbers)
        return NumberLaw::create(type);
    return WordLaw::create(type);
}

std::vector<int> Law::familyTypes(int family)
{
    std::vector<int> types;
    for (int type = 0; type < typeCount; ++type) {
        // 14 is never asked about, and 44 to 50 only guard word boards against a second reading.
        if (familyOf(type) == family && type != 14 && type < 44)
            types.push_back(type);
    }
    return types;
}

// Does no range check: a type outside 0 to 50 comes out as Words, which is why create tests the
// range first.
Law::Family Law::familyOf(int type)
{
    if (type >= 36 && type <= 43)
        return Figures;
    if (type >= NumberLaw::firstType && type <= NumberLaw::lastType)
        return Numbers;
    return Words;
}

std::pair<int, int> Law::parameterRange() const
{
    return { -1, -1 };
}

bool Law::canDraw() const
{
    return true;
}

} // namespace Tests::Reasoning::Laws
