#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <QString>

#include "tests/reasoning/laws/item.h"

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Reasoning::Laws {

// A rule that an item follows or breaks, over words, whole numbers or line figures. Types 0 to 50 are
// made by create; a law keeps no state between calls beyond its parameter.
class Law
{
    Q_DISABLE_COPY_MOVE(Law)

public:
    enum Family { Figures = 0, Numbers = 1, Words = 2 };
    static constexpr int typeCount = 51;

    Law() = default;
    virtual ~Law() = default;

    // A law of a type of 0 to 50, its parameter -1; null for any other type.
    static std::unique_ptr<Law> create(int type);
    // The types a board of the family is about, ascending; empty for an unknown family.
    static std::vector<int> familyTypes(int family);
    static Family familyOf(int type);

    // Both ends included; (-1, -1) for a law without parameter.
    virtual std::pair<int, int> parameterRange() const;
    virtual QString description() const = 0;
    // A random item of the law's domain, which may follow the law or not; null when the domain is
    // empty, the failure then logged.
    virtual ItemPointer makeItem(Core::Tests::RandomSource &random) const = 0;
    // Defined for items made by a law of the same kind only.
    virtual bool matches(const Item &item) const = 0;
    // Whether the domain holds both items that follow and items that break the law with its current
    // parameter, so that drawing until one or the other ends.
    virtual bool canDraw() const;

    int parameter = -1;
};

} // namespace Tests::Reasoning::Laws
