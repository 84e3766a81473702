#pragma once

#include <memory>
#include <vector>

#include <QColor>
#include <QVector3D>

#include "tests/space/point_of_view/mesh.h"

namespace Tests::Space::PointOfView {

// One solid on the table, at (x, 0, z), turned about the vertical axis.
struct Shape
{
    std::shared_ptr<const Mesh> model;
    QColor colour;
    double x = 0;
    double z = 0;
    // The uniform scale of the fitted model.
    double size = 0.15;
    float rotation = 0;
};

// The table of one question, which its statement, its answer and their renderers share; it does not
// change once generated.
struct Scene
{
    std::vector<Shape> shapes;
    QVector3D light;
};

struct Camera
{
    QVector3D position;
    QVector3D target;
    QVector3D up;
    float fieldOfView = 45;
};

} // namespace Tests::Space::PointOfView
