#pragma once

#include <QPointF>
#include <QPointer>

#include "core/questions/question.h"
#include "misc/timer.h"

class QQuickItem;

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Multitasking::FourTaskPsychometric {

class HandStick;

// Pursuit: a target circle wanders in a disc, faster and slower over a 20-second cycle, turning at random
// at the edge; the reticle follows the right-hand stick's deflection, or without one the held arrow keys,
// and drifts back toward the centre. Field units: the disc's radius is 1, 139 pixels of the view.
class AimingQuestion final : public Core::Questions::Question
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AimingQuestion)
    Q_PROPERTY(QPointF circlePosition READ circlePosition NOTIFY circlePositionChanged)
    Q_PROPERTY(QPointF reticlePosition READ reticlePosition NOTIFY reticlePositionChanged)

public:
    static constexpr double pixelsPerUnit = 139;
    static constexpr double circleRadiusPixels = 30;
    // The circle's centre stays within 109 pixels of the field's.
    static constexpr double circleLimit = 109.0 / 139.0;
    static constexpr double keyStep = 0.0175;
    static constexpr double pull = 0.9975;

    explicit AimingQuestion(Core::Tests::RandomSource &random);
    ~AimingQuestion() override;

    // Position, direction and reticle of the previous question's aiming; the speed cycle starts anew.
    void continueFrom(const AimingQuestion &previous);

    int score() const override;
    // 100 with the reticle within the circle, falling to 0 at 79 pixels outside it.
    static int scoreAt(QPointF circle, QPointF reticle);
    unsigned int maxScore() const override;
    void start() override;
    void pause() override;
    void resume() override;

    QPointF circlePosition() const;
    QPointF circleDirection() const;
    QPointF reticlePosition() const;
    QPointF keyVelocity() const;

    // The painted field, for the scene to lay out.
    Q_INVOKABLE QQuickItem *createAimingItem(QQuickItem *parent);

signals:
    void circlePositionChanged();
    void reticlePositionChanged();

public slots:
    void moveCircle();
    void updateReticleFromJoystick();
    void moveReticleFromKeys();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointF drawDirection();
    void connectStick();

    Core::Tests::RandomSource &m_random;
    Misc::Timer m_cycleTimer;
    Misc::Timer m_motionTimer;
    Misc::Timer m_keyTimer;
    QPointF m_circlePosition;
    QPointF m_circleDirection;
    QPointF m_reticlePosition;
    // The held arrow keys, one bit each: a release counts only for a key whose press was seen, so a key
    // let go while the keys were not watched leaves nothing behind.
    int m_heldKeys = 0;
    HandStick *m_stick;
    QMetaObject::Connection m_horizontalAxis;
    QMetaObject::Connection m_verticalAxis;
};

} // namespace Tests::Multitasking::FourTaskPsychometric
