#pragma once

#include <memory>
#include <vector>

#include <QQmlListProperty>

#include "core/statements/statement.h"

namespace Core::Statements {

namespace Shapes {
class Circle;
}

// Labelled circles in an area of a fixed size, drawn by the statement's component from the circles'
// properties, in list order.
class CircleShapesStatement final : public Statement
{
    Q_OBJECT
    Q_MOC_INCLUDE("core/statements/shapes/circle.h")
    Q_DISABLE_COPY_MOVE(CircleShapesStatement)
    Q_PROPERTY(double width MEMBER width CONSTANT)
    Q_PROPERTY(double height MEMBER height CONSTANT)
    Q_PROPERTY(QQmlListProperty<Core::Statements::Shapes::Circle> circles READ circleList NOTIFY circlesChanged)

public:
    CircleShapesStatement();
    ~CircleShapesStatement() override;

    // Takes ownership; emits nothing, since the scene reads the circles once.
    void addCircle(std::unique_ptr<Shapes::Circle> circle);
    const std::vector<std::unique_ptr<Shapes::Circle>> &circles() const;

    // The area, in scene units; set it before the item is created.
    double width = 384;
    double height = 256;

signals:
    void circlesChanged();

private:
    QQmlListProperty<Shapes::Circle> circleList();

    std::vector<std::unique_ptr<Shapes::Circle>> m_circles;
};

} // namespace Core::Statements
