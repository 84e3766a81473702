#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

namespace Tests::Multitasking::FourTaskPsychometric {

class GaugesQuestion;

// One gauge, 300 by 170 pixels: its track, its needle and a frame that tells whether it is selected or
// taken. It reads its gauge through its question, and draws nothing once the question is gone.
class GaugeItem final : public QQuickPaintedItem
{
    Q_DISABLE_COPY_MOVE(GaugeItem)

public:
    GaugeItem(QQuickItem *parent, GaugesQuestion *question, int index);
    ~GaugeItem() override;

    void paint(QPainter *painter) override;

private:
    QPointer<GaugesQuestion> m_question;
    const int m_index;
    QImage m_track;
};

} // namespace Tests::Multitasking::FourTaskPsychometric
