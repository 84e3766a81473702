#pragma once

#include <memory>

#include <QPointer>
#include <QVariantAnimation>

#include "core/statements/statement.h"
#include "tests/space/point_of_view/scene.h"

namespace Tests::Space::PointOfView {

class SceneItem;

// The table in perspective from one of the points of view, which lie evenly on a circle around it: point
// k at the angle 2πk / N from +x, toward +z. Showing the correction of another point turns the camera
// there.
class Statement final : public Core::Statements::Statement
{
    Q_DISABLE_COPY_MOVE(Statement)

public:
    static constexpr int turnDuration = 300;

    Statement(
        std::shared_ptr<const Scene> scene, std::shared_ptr<const Mesh> disc, quint32 povCount, quint32 correctPov);
    ~Statement() override = default;

    const std::shared_ptr<const Scene> &scene() const;
    quint32 povCount() const;
    quint32 correctPov() const;
    const Camera &camera() const;
    // The angle of the camera about the table, in radians; not wrapped into one turn.
    double viewAngle() const;

    // The camera 1.25 away from the table's centre at angle and 0.2 above it, looking at the centre.
    void setViewAngle(double angle);
    // Turns the camera from where it stands to point of view pov, through the points in between.
    void animateToPov(quint32 pov);
    QVariantAnimation &animation();

    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn = {}) const override;

private:
    const std::shared_ptr<const Scene> m_scene;
    const std::shared_ptr<const Mesh> m_disc;
    const quint32 m_povCount;
    const quint32 m_correctPov;
    Camera m_camera;
    double m_angle = 0;
    QVariantAnimation m_animation;
    mutable QPointer<SceneItem> m_item;
};

} // namespace Tests::Space::PointOfView
