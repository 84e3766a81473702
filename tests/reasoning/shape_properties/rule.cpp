/*
 * Draws a two-step rule, words it, draws shapes for it and judges them. Rule::draw() first fixes a
 * pair of colours and a pair of forms, from which the properties of both the rule and its shapes
 * are then drawn, so each shape has values the rule speaks of. Values are plain indices: the
 * colour pairs, the colours, the word tables and the image URL must keep the same numbering.
 */
#include "tests/reasoning/shape_properties/rule.h"

#include <QColor>
#include <QCoreApplication>
#include <QUrlQuery>

#include "core/tests/random_source.h"

using namespace Qt::StringLiterals;

namespace Tests::Reasoning::ShapeProperties {

namespace {

// Texts marked for the QObject context elsewhere; the literal ones call QCoreApplication::translate() themselves,
// since lupdate files a bare tr() call under the enclosing class.
QString translated(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

// Every pair of colours but blue with purple and pink with purple, which look too much alike.
constexpr std::array<std::array<qint32, 2>, 8> colorPairs { {
    { 0, 1 },
    { 0, 2 },
    { 0, 3 },
    { 1, 2 },
    { 1, 3 },
    { 1, 4 },
    { 2, 3 },
    { 2, 4 },
} };

// Puts either value of the pair first: of { 1, 4 }, k = 1 gives value 4 and otherValue 1.
Property pairProperty(Property::Kind kind, const std::array<qint32, 2> &pair, Core::Tests::RandomSource &random)
{
    const auto k = random.uniformInt<std::size_t>(0, 1);
    return { kind, pair[k], pair[1 - k] };
}

// Reads the rule's pairs, which must be set beforehand. Filling needs none, having just the values
// 0 and 1.
Property drawProperty(Property::Kind kind, const Rule &rule, Core::Tests::RandomSource &random)
{
    switch (kind) {
    case Property::Color:
        return pairProperty(kind, rule.colorPair, random);
    case Property::Form:
        return pairProperty(kind, rule.formPair, random);
    default: {
        const auto filled = random.uniformInt<qint32>(0, 1);
        return { kind, filled, 1 - filled };
    }
    }
}

QColor colorOf(qint32 value)
{
    switch (value) {
    case 0:
        return QColor::fromRgba(0xff0091d9);
    case 1:
        return QColor::fromRgba(0xffff9013);
    case 2:
        return QColor(u"limegreen"_s);
    case 3:
        return QColor::fromRgba(0xeee400ab);
    default:
        return QColor::fromRgba(0xdd9900ff);
    }
}

} // namespace

Property Property::opposite() const
{
    return { kind, otherValue, value };
}

QString Property::description() const
{
    // Only marked for translation here and translated at each call, since the array is made once
    // and would otherwise keep the language of the first call.
    static const std::array<const char *, 5> colors { QT_TRANSLATE_NOOP("QObject", "blue shape"),
        QT_TRANSLATE_NOOP("QObject", "orange shape"), QT_TRANSLATE_NOOP("QObject", "green shape"),
        QT_TRANSLATE_NOOP("QObject", "pink shape"), QT_TRANSLATE_NOOP("QObject", "purple shape") };
    switch (kind) {
    case Color:
        return value >= 0 && value < 5 ? translated(colors[std::size_t(value)]) : QString();
    case Filling:
        return value == 0 || value == 1 ? QCoreApplication::translate("QObject", "%1 shape").arg(valueText())
                                        : QString();
    default:
        return valueText();
    }
}

QString Property::valueText() const
{
    static const std::array<const char *, 5> colors { QT_TRANSLATE_NOOP("QObject", "blue"),
        QT_TRANSLATE_NOOP("QObject", "orange"), QT_TRANSLATE_NOOP("QObject", "green"),
        QT_TRANSLATE_NOOP("QObject", "pink"), QT_TRANSLATE_NOOP("QObject", "purple") };
    static const std::array<const char *, 3> forms { QT_TRANSLATE_NOOP("QObject", "square"),
        QT_TRANSLATE_NOOP("QObject", "triangle"), QT_TRANSLATE_NOOP("QObject", "diamond") };
    switch (kind) {
    case Color:
        return value >= 0 && value < 5 ? translated(colors[std::size_t(value)]) : QString();
    case Filling:
        if (value == 0)
            return QCoreApplication::translate("QObject", "empty", "property of a shape");
        return value == 1 ? QCoreApplication::translate("QObject", "filled", "property of a shape") : QString();
    default:
        return value >= 0 && value < 3 ? translated(forms[std::size_t(value)]) : QString();
    }
}

const Property &Shape::property(Property::Kind kind) const
{
    // The kind serves as index, which holds because drawShape() fills the array in the order of
    // the enum.
    return properties[std::size_t(kind)];
}

Rule Rule::draw(Core::Tests::RandomSource &random)
{
    Rule rule;
    rule.colorPair = colorPairs[random.uniformInt<std::size_t>(0, colorPairs.size() - 1)];
    std::array<qint32, 3> forms { 0, 1, 2 };
    random.shuffle(forms);
    rule.formPair = { forms[0], forms[1] };
    // Shuffled whole, so that the condition and the two judged properties have three different
    // kinds. With form, colour, filling, the form decides whether the colour or the filling is
    // judged.
    std::array<Property::Kind, 3> kinds { Property::Color, Property::Filling, Property::Form };
    random.shuffle(kinds);
    rule.condition = drawProperty(kinds[0], rule, random);
    rule.whenTrue = drawProperty(kinds[1], rule, random);
    rule.whenFalse = drawProperty(kinds[2], rule, random);
    return rule;
}

QString Rule::instruction() const
{
    const QString line = QCoreApplication::translate("QObject", "%1: X if %2, N if %3");
    // With blue (against orange) as condition, filled when true and square (against triangle) when
    // false, this reads "blue shape: X if filled, N if empty", then "orange shape: X if square, N
    // if triangle".
    return line.arg(condition.description(), whenTrue.valueText(), whenTrue.opposite().valueText()) + u'\n'
        + line.arg(condition.opposite().description(), whenFalse.valueText(), whenFalse.opposite().valueText());
}

Shape Rule::drawShape(Core::Tests::RandomSource &random) const
{
    Shape shape;
    shape.properties[0] = drawProperty(Property::Color, *this, random);
    shape.properties[1] = drawProperty(Property::Filling, *this, random);
    shape.properties[2] = drawProperty(Property::Form, *this, random);
    return shape;
}

// Under the rule blue: filled, orange: square, a blue filled triangle is judged on its filling and
// calls for X; an orange filled triangle is judged on its form and calls for N. Half of the 8
// possible shapes call for X.
bool Rule::callsForX(const Shape &shape) const
{
    const Property &judged = shape.property(condition.kind).value == condition.value ? whenTrue : whenFalse;
    return shape.property(judged.kind).value == judged.value;
}

QUrl shapeImageUrl(const Shape &shape)
{
    const qint32 form = shape.property(Property::Form).value;
    QUrl url(u"image://shapes/"_s + (form == 1 ? u"triangle"_s : form == 2 ? u"diamond"_s : u"square"_s));
    // name() gives #rrggbb without the alpha, so the pink 0xeee400ab becomes #e400ab.
    const QString color = colorOf(shape.property(Property::Color).value).name();
    QUrlQuery query;
    query.addQueryItem(u"penColor"_s, color);
    query.addQueryItem(u"penWidth"_s, u"10"_s);
    // An empty shape has no brushColor at all rather than a transparent one.
    if (shape.property(Property::Filling).value == 1)
        query.addQueryItem(u"brushColor"_s, color);
    url.setQuery(query);
    return url;
}

} // namespace Tests::Reasoning::ShapeProperties
