#pragma once

#include <array>
#include <memory>

#include <QString>
#include <QUrl>
#include <QtGlobal>

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Reasoning::ShapeProperties {

// One property of a shape: its colour (0 blue, 1 orange, 2 green, 3 pink, 4 purple), its filling
// (0 empty, 1 filled) or its form (0 square, 1 triangle, 2 diamond). Colours and forms come in the
// rule's pairs: otherValue is the pair's other value.
struct Property
{
    enum Kind {
        Color = 0,
        Filling = 1,
        Form = 2,
    };

    Kind kind = Color;
    qint32 value = 0;
    qint32 otherValue = 0;

    Property opposite() const;
    // A shape of this value, at the head of a line of the rule.
    QString description() const;
    // The value as a word.
    QString valueText() const;
    bool operator==(const Property &other) const = default;
};

// A colour, a filling and a form, in that order.
struct Shape
{
    std::array<Property, 3> properties;

    const Property &property(Property::Kind kind) const;
    bool operator==(const Shape &other) const = default;
};

// The rule of an instance: the condition's kind decides which of the two other kinds is judged, X
// when the shape has the judged value and N otherwise.
struct Rule
{
    std::array<qint32, 2> colorPair {};
    std::array<qint32, 2> formPair {};
    Property condition;
    Property whenTrue;
    Property whenFalse;

    static Rule draw(Core::Tests::RandomSource &random);
    // Two lines, one a value of the condition.
    QString instruction() const;
    // A shape of the rule's pairs.
    Shape drawShape(Core::Tests::RandomSource &random) const;
    // Whether X is the right answer for the shape.
    bool callsForX(const Shape &shape) const;
};

// The shape as the "shapes" image provider draws it: its form outlined in its colour, filled when it is.
QUrl shapeImageUrl(const Shape &shape);

} // namespace Tests::Reasoning::ShapeProperties
