/*
 * Keeps the camera of a question's table and turns it from one point of view to another. The
 * constructor puts it at the correct point; animateToPov() starts an animation whose values run
 * through setViewAngle(), which stores the position and passes the camera to the item last made by
 * createVisualItem(). An item made later starts from the stored camera.
 */
#include "tests/space/point_of_view/statement.h"

#include <cmath>
#include <numbers>

#include "tests/space/point_of_view/scene_item.h"

namespace Tests::Space::PointOfView {

namespace {

constexpr QRgb skyColour = 0xff9a92f9;

} // namespace

Statement::Statement(
    std::shared_ptr<const Scene> scene, std::shared_ptr<const Mesh> disc, quint32 povCount, quint32 correctPov)
    : m_scene(std::move(scene))
    , m_disc(std::move(disc))
    , m_povCount(povCount)
    , m_correctPov(correctPov)
{
    m_camera.target = QVector3D(0, 0, 0);
    m_camera.up = QVector3D(0, 1, 0);
    m_camera.fieldOfView = 45;
    m_animation.setDuration(turnDuration);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    QObject::connect(&m_animation, &QVariantAnimation::valueChanged, this,
        [this](const QVariant &value) { setViewAngle(value.toDouble()); });
    // The first picture is taken from the right place at once.
    m_angle = 2 * std::numbers::pi * m_correctPov / m_povCount;
    setViewAngle(m_angle);
}

const std::shared_ptr<const Scene> &Statement::scene() const
{
    return m_scene;
}

quint32 Statement::povCount() const
{
    return m_povCount;
}

quint32 Statement::correctPov() const
{
    return m_correctPov;
}

const Camera &Statement::camera() const
{
    return m_camera;
}

double Statement::viewAngle() const
{
    // During a turn this is already the end angle; the position in camera() tells where the camera
    // is.
    return m_angle;
}

void Statement::setViewAngle(double angle)
{
    m_camera.position = QVector3D(float(1.25 * std::cos(angle)), 0.2f, float(1.25 * std::sin(angle)));
    if (m_item) {
        m_item->camera = m_camera;
        m_item->update();
    }
}

void Statement::animateToPov(quint32 pov)
{
    m_animation.stop();
    m_camera.target = QVector3D(0, 0, 0);
    m_camera.up = QVector3D(0, 1, 0);
    m_camera.fieldOfView = 45;
    // From where the camera stands now, which is where a stopped turn left it.
    const double from = m_animation.currentValue().isValid() ? m_animation.currentValue().toDouble() : m_angle;
    setViewAngle(from);
    // Multiplied in double before the division: point 3 of 8 gives 3π/4. The turn runs straight
    // from number to number, so from point 0 to point 7 of 8 it covers 7π/4.
    m_angle = 2 * std::numbers::pi * pov / m_povCount;
    m_animation.setStartValue(from);
    m_animation.setEndValue(m_angle);
    m_animation.start();
}

QVariantAnimation &Statement::animation()
{
    return m_animation;
}

QQuickItem *Statement::createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn) const
{
    Q_UNUSED(setupContextFn)
    auto *item = new SceneItem(visualParent, m_scene, m_disc, QColor::fromRgba(skyColour));
    item->setSampleCount(4);
    item->setImplicitWidth(472);
    item->setImplicitHeight(354);
    item->camera = m_camera;
    // Kept so that later turns reach this item; an item made earlier gets no more of them.
    m_item = item;
    return item;
}

} // namespace Tests::Space::PointOfView
