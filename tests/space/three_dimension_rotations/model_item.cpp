/*
 * Keeps one orientation matrix for a model and changes it either at once, to the whole rotation
 * list composed, or gradually over the window's frames. animate() connects step() to the window's
 * afterAnimating signal; step() composes a partial list from the elapsed time, and show() stores
 * the result and asks for a redraw. The renderer from createRenderer() picks the matrix up through
 * orientation().
 */
#include "tests/space/three_dimension_rotations/model_item.h"

#include <QQuickWindow>

#include "tests/space/three_dimension_rotations/renderer.h"

namespace Tests::Space::ThreeDimensionRotations {

ModelItem::ModelItem(QQuickItem *parent, ModelCache *cache, QString modelName, Rotations rotations)
    : RhiItem(parent)
    , m_cache(cache)
    , m_modelName(std::move(modelName))
    , m_rotations(std::move(rotations))
{
    setAlphaBlending(true);
    setImplicitWidth(256);
    setImplicitHeight(256);
    setSampleCount(4);
    showFinalOrientation();
}

ModelItem::~ModelItem()
{
    disconnect(m_frameConnection);
}

const QMatrix4x4 &ModelItem::orientation() const
{
    return m_orientation;
}

const QString &ModelItem::modelName() const
{
    return m_modelName;
}

ModelCache *ModelItem::modelCache() const
{
    return m_cache;
}

bool ModelItem::animating() const
{
    return bool(m_frameConnection);
}

void ModelItem::showFinalOrientation()
{
    disconnect(m_frameConnection);
    m_frameConnection = {};
    show(composeRotations(m_rotations));
}

void ModelItem::animate(bool optimized)
{
    // Drops the connection of a running animation first; a second call would otherwise leave two
    // connections driving step().
    showFinalOrientation();
    if (!window())
        return;
    m_animatedRotations = m_rotations;
    if (optimized) {
        for (Rotation &rotation : m_animatedRotations) {
            // 270 becomes -90 and -270 becomes 90, while exactly 180 keeps its direction.
            if (rotation.angle > 180)
                rotation.angle -= 360;
            else if (rotation.angle < -180)
                rotation.angle += 360;
        }
    }
    m_frameConnection = connect(window(), &QQuickWindow::afterAnimating, this, &ModelItem::step);
    m_animationStart = Misc::Clock::instance().now();
    step();
}

void ModelItem::step()
{
    const qint64 t
        = std::chrono::duration_cast<std::chrono::milliseconds>(Misc::Clock::instance().now() - m_animationStart)
              .count();
    const qsizetype count = m_animatedRotations.size();
    // With three rotations and t = 2900, whole is 1: elements 0 and 1 are complete and element 2
    // has turned by (900 - 400) / 1600 = 0.3125 of its angle.
    const qsizetype whole = qsizetype(std::min<qint64>(t / turnPeriod, count));
    Rotations shown = m_animatedRotations.mid(0, std::min<qsizetype>(count, 1 + whole));
    const qint64 rest = t % turnPeriod;
    if (rest > turnPause && 1 + whole < count) {
        Rotation turning = m_animatedRotations[1 + whole];
        turning.angle *= float(rest - turnPause) / float(turnPeriod - turnPause);
        shown.append(turning);
    }
    if (count <= whole) {
        showFinalOrientation();
        return;
    }
    show(composeRotations(shown));
    // A pause leaves the matrix unchanged and show() returns early, so the next frame has to be
    // requested here to keep step() being called.
    update();
}

void ModelItem::show(const QMatrix4x4 &orientation)
{
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    update();
}

Misc::RhiItemRenderer *ModelItem::createRenderer()
{
    return new Renderer(m_cache, m_modelName);
}

} // namespace Tests::Space::ThreeDimensionRotations
