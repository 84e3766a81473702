#pragma once

#include <QString>

#include "core/statements/painted_statement.h"
#include "tests/space/image_angles/layout.h"

namespace Tests::Space::ImageAngles {

// A picture of 512 x 384 drawn from a layout, in picture coordinates: a leg runs from the centre
// (256, 192) for its length times the leg unit, a label sits the label gap beyond its end.
class AngleStatement : public Core::Statements::PaintedStatement
{
    Q_DISABLE_COPY_MOVE(AngleStatement)

public:
    static constexpr double width = 512;
    static constexpr double height = 384;
    static constexpr double legUnit = 0.85 * 192;
    static constexpr double labelGap = (192 - legUnit) / 1.75;

    ~AngleStatement() override = default;

    QSizeF implicitSize() const override;

    const AngleLayout layout;

    static QPointF centre();
    // The end of the leg of that length and picture angle.
    static QPointF legEnd(double length, int angle);
    static QRectF labelRect(const QString &text, const QFont &font, double length, int angle);

protected:
    explicit AngleStatement(const AngleLayout &layout);
};

// A photograph over the whole picture, and legs O (first) and A (second) over it: the turn from O to A.
class ParasiteImageStatement final : public AngleStatement
{
    Q_DISABLE_COPY_MOVE(ParasiteImageStatement)

public:
    ParasiteImageStatement(const AngleLayout &layout, const QString &imagePath);
    ~ParasiteImageStatement() override = default;

    // A photograph that cannot be read leaves the legs alone in the picture.
    void paint(QPainter *painter) const override;

    const QString imagePath;
};

// An arrow along the first leg and a dot at the end of the second: the turn that brings the arrow onto
// the dot.
class PointAndArrowStatement final : public AngleStatement
{
    Q_DISABLE_COPY_MOVE(PointAndArrowStatement)

public:
    explicit PointAndArrowStatement(const AngleLayout &layout);
    ~PointAndArrowStatement() override = default;

    void paint(QPainter *painter) const override;
};

// A small red cross at the centre and blue dots O and A at the ends of the legs: the turn about the
// cross from O to A.
class PointsAndCrossStatement final : public AngleStatement
{
    Q_DISABLE_COPY_MOVE(PointsAndCrossStatement)

public:
    explicit PointsAndCrossStatement(const AngleLayout &layout);
    ~PointsAndCrossStatement() override = default;

    void paint(QPainter *painter) const override;
};

// An object drawn turned clockwise by secondAngle - firstAngle, "H" above its top and "B" below its
// bottom: the turn that sets it upright.
class StraightenObjectStatement final : public AngleStatement
{
    Q_DISABLE_COPY_MOVE(StraightenObjectStatement)

public:
    StraightenObjectStatement(const AngleLayout &layout, const QString &imagePath);
    ~StraightenObjectStatement() override = default;

    void paint(QPainter *painter) const override;

    const QString imagePath;
};

} // namespace Tests::Space::ImageAngles
