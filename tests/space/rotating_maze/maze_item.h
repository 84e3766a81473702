#pragma once

#include <QPointer>
#include <QQuickPaintedItem>

namespace Tests::Space::RotatingMaze {

class Question;

// The maze of a question in its disc, turned by the question's angle, with the ball, the cells around
// it, the cross on the end cell and, once the question is completed, the route. The question may go
// before the item, which then draws nothing.
class MazeItem final : public QQuickPaintedItem
{
    Q_DISABLE_COPY_MOVE(MazeItem)

public:
    MazeItem(QQuickItem *parent, const Question *question);
    ~MazeItem() override = default;

    void paint(QPainter *painter) override;

private:
    const QPointer<const Question> m_question;
};

} // namespace Tests::Space::RotatingMaze
