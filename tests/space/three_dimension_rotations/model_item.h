#pragma once

#include <QMetaObject>
#include <QMatrix4x4>

#include "misc/clock.h"
#include "misc/rhi_item.h"
#include "tests/space/three_dimension_rotations/rotation.h"

namespace Tests::Space::ThreeDimensionRotations {

class ModelCache;

// A model of the cache in the orientation of a rotation list, or replaying the list's turns one after
// the other: each turn stands still for its first 400 ms of 2 s and turns during the rest. Owned by its
// parent.
class ModelItem final : public Misc::RhiItem
{
    Q_DISABLE_COPY_MOVE(ModelItem)

public:
    static constexpr qint64 turnPeriod = 2000;
    static constexpr qint64 turnPause = 400;

    ModelItem(QQuickItem *parent, ModelCache *cache, QString modelName, Rotations rotations);
    ~ModelItem() override;

    const QMatrix4x4 &orientation() const;
    const QString &modelName() const;
    ModelCache *modelCache() const;
    bool animating() const;

    // Ends an animation and shows the whole list.
    void showFinalOrientation();
    // Replays the list's turns on the window's frames; angles beyond half a turn the shorter way when
    // optimized. Without a window the final orientation stays.
    void animate(bool optimized);
    // One frame of the animation, at the time of the process's clock.
    void step();

protected:
    Misc::RhiItemRenderer *createRenderer() override;

private:
    void show(const QMatrix4x4 &orientation);

    ModelCache *const m_cache;
    const QString m_modelName;
    const Rotations m_rotations;
    Rotations m_animatedRotations;
    QMatrix4x4 m_orientation;
    Misc::Clock::TimePoint m_animationStart;
    QMetaObject::Connection m_frameConnection;
};

} // namespace Tests::Space::ThreeDimensionRotations
