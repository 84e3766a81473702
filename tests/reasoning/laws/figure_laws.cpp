/*
 * Defines the laws over line figures and hands them out by type number through makeFigureLaw. They
 * come in two groups. The DrawnFigureLaw classes are told through a flag whether the picture
 * should follow the law, and pass that flag on to a shape that draws itself accordingly. The
 * FigureLaw classes work the other way round: they are given a finished Figure and judge it from
 * its lines in holdsFor. Nothing is shared between the laws, and only LineCountLaw reads the
 * parameter.
 */
#include "tests/reasoning/laws/figure_laws.h"

#include <QCoreApplication>

#include "tests/reasoning/laws/drawn_figure_law.h"
#include "tests/reasoning/laws/figure.h"
#include "tests/reasoning/laws/figure_drawing.h"
#include "tests/reasoning/laws/figure_law.h"

namespace Tests::Reasoning::Laws {

namespace {

// Shape needs a static random(random, bool) whose result has a render() that QPixmap::fromImage
// accepts. The flag has the meaning the shape gives it, which need not be that of the calling law:
// see ConcavePolygonsLaw.
template <typename Shape> QPixmap drawn(Core::Tests::RandomSource &random, bool shapeFollowing)
{
    return QPixmap::fromImage(Shape::random(random, shapeFollowing).render());
}

// Tries each unordered pair once, since j starts after i, so relation has to give the same answer
// whichever line comes first. A figure with fewer than two lines has no pair and gives false.
bool anyPair(const Figure &figure, bool (*relation)(const QLineF &, const QLineF &))
{
    for (std::size_t i = 0; i < figure.lines.size(); ++i) {
        for (std::size_t j = i + 1; j < figure.lines.size(); ++j) {
            if (relation(figure.lines[i].line, figure.lines[j].line))
                return true;
        }
    }
    return false;
}

class AcuteAnglesLaw final : public DrawnFigureLaw
{
public:
    QString description() const override
    {
        return QCoreApplication::translate("QObject", "Acute angles", "A law relative to a geometrical figure");
    }
    QPixmap drawPixmap(Core::Tests::RandomSource &random, bool following) const override
    {
        return drawn<Angle>(random, following);
    }
};

class CircleLinesLaw final : public DrawnFigureLaw
{
public:
    QString description() const override
    {
        return QCoreApplication::translate(
            "QObject", "Lines whose extension intercepts a circle", "A law relative to a geometrical figure");
    }
    QPixmap drawPixmap(Core::Tests::RandomSource &random, bool following) const override
    {
        return drawn<CircleStrokes>(random, following);
    }
};

class ConvexPolygonsLaw final : public DrawnFigureLaw
{
public:
    QString description() const override
    {
        return QCoreApplication::translate("QObject", "Convex polygons", "A law relative to a geometrical figure");
    }
    QPixmap drawPixmap(Core::Tests::RandomSource &random, bool following) const override
    {
        return drawn<Polygon>(random, following);
    }
};

// The exact opposite of ConvexPolygonsLaw on the same shape: a picture that should follow this law
// is a Polygon asked for with false, and one that should break it is asked for with true.
class ConcavePolygonsLaw final : public DrawnFigureLaw
{
public:
    QString description() const override
    {
        return QCoreApplication::translate("QObject", "Concave polygons", "A law relative to a geometrical figure");
    }
    QPixmap drawPixmap(Core::Tests::RandomSource &random, bool following) const override
    {
        return drawn<Polygon>(random, !following);
    }
};

class OutsideArcsLaw final : public DrawnFigureLaw
{
public:
    QString description() const override
    {
        return QCoreApplication::translate(
            "QObject", "Arc of circles outside a large circular arc", "A law relative to a geometrical figure");
    }
    QPixmap drawPixmap(Core::Tests::RandomSource &random, bool following) const override
    {
        return drawn<Arcs>(random, following);
    }
};

class ParallelLinesLaw final : public FigureLaw
{
public:
    QString description() const override
    {
        return QCoreApplication::translate("QObject", "Parallel lines", "A law relative to a geometrical figure");
    }
    bool holdsFor(const Figure &figure) const override { return anyPair(figure, &areParallel); }
};

class PerpendicularLinesLaw final : public FigureLaw
{
public:
    QString description() const override
    {
        return QCoreApplication::translate("QObject", "Perpendicular lines", "A law relative to a geometrical figure");
    }
    bool holdsFor(const Figure &figure) const override { return anyPair(figure, &arePerpendicular); }
};

// The parameter has to be set within the range before use: at its initial -1 no figure would
// match. The size is cast to int so that the comparison with the parameter stays signed.
class LineCountLaw final : public FigureLaw
{
public:
    std::pair<int, int> parameterRange() const override { return { 3, 6 }; }
    QString description() const override
    {
        return QCoreApplication::translate("QObject", "Figure with %1 lines", "A law relative to a geometrical figure")
            .arg(parameter);
    }
    bool holdsFor(const Figure &figure) const override { return int(figure.lines.size()) == parameter; }
};

} // namespace

// The cases have to cover the same types as the Figures range in Law::familyOf, because
// Law::create sends that whole range here and returns whatever comes back.
std::unique_ptr<Law> makeFigureLaw(int type)
{
    switch (type) {
    case 36:
        return std::make_unique<AcuteAnglesLaw>();
    case 37:
        return std::make_unique<CircleLinesLaw>();
    case 38:
        return std::make_unique<ConvexPolygonsLaw>();
    case 39:
        return std::make_unique<ConcavePolygonsLaw>();
    case 40:
        return std::make_unique<OutsideArcsLaw>();
    case 41:
        return std::make_unique<ParallelLinesLaw>();
    case 42:
        return std::make_unique<PerpendicularLinesLaw>();
    case 43:
        return std::make_unique<LineCountLaw>();
    default:
        return nullptr;
    }
}

} // namespace Tests::Reasoning::Laws
