#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

namespace Tests::Multitasking::FourTaskPsychometric {

class AimingQuestion;

// The aiming field, 300 pixels square: the disc, the target circle and the reticle, from images drawn
// once per item; it follows its question's moves and draws nothing once the question is gone.
class AimingItem final : public QQuickPaintedItem
{
    Q_DISABLE_COPY_MOVE(AimingItem)

public:
    AimingItem(QQuickItem *parent, AimingQuestion *question);
    ~AimingItem() override;

    void paint(QPainter *painter) override;

private:
    QPointer<AimingQuestion> m_question;
    QImage m_field;
};

} // namespace Tests::Multitasking::FourTaskPsychometric
