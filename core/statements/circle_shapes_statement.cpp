/*
 * Collects circles in a vector that owns them and lets QML read that same vector, uncopied,
 * through the count and index callbacks of circleList.
 */
#include "core/statements/circle_shapes_statement.h"

#include <utility>

#include <QQmlEngine>

#include "core/statements/shapes/circle.h"

namespace Core::Statements {

CircleShapesStatement::CircleShapesStatement() = default;

// Defined here, where Circle is a complete type, because the vector's unique_ptrs need its
// destructor.
CircleShapesStatement::~CircleShapesStatement() = default;

void CircleShapesStatement::addCircle(std::unique_ptr<Shapes::Circle> circle)
{
    if (!circle)
        return;
    // Parentless, so without this the engine could take a circle it reads for its own.
    QQmlEngine::setObjectOwnership(circle.get(), QQmlEngine::CppOwnership);
    m_circles.push_back(std::move(circle));
}

const std::vector<std::unique_ptr<Shapes::Circle>> &CircleShapesStatement::circles() const
{
    return m_circles;
}

QQmlListProperty<Shapes::Circle> CircleShapesStatement::circleList()
{
    // With no append or clear callback the list is read-only to QML; list->data carries the
    // address of m_circles back to the callbacks, which capture nothing.
    return QQmlListProperty<Shapes::Circle>(
        this, &m_circles,
        [](QQmlListProperty<Shapes::Circle> *list) {
            return static_cast<qsizetype>(
                static_cast<std::vector<std::unique_ptr<Shapes::Circle>> *>(list->data)->size());
        },
        [](QQmlListProperty<Shapes::Circle> *list, qsizetype index) {
            return static_cast<std::vector<std::unique_ptr<Shapes::Circle>> *>(list->data)
                ->at(static_cast<std::size_t>(index))
                .get();
        });
}

} // namespace Core::Statements
