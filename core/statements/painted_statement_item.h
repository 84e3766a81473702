#pragma once

#include <QPointer>
#include <QQuickPaintedItem>

namespace Core::Statements {

class PaintedStatement;

// The scene item of a painted statement, owned by the scene item it was created under. Once the
// statement is gone it paints nothing but its fill colour.
class PaintedStatementItem final : public QQuickPaintedItem
{
    Q_DISABLE_COPY_MOVE(PaintedStatementItem)

public:
    PaintedStatementItem(const PaintedStatement *statement, QQuickItem *parent);
    ~PaintedStatementItem() override = default;

    void paint(QPainter *painter) override;

private:
    const QPointer<const PaintedStatement> m_statement;
};

} // namespace Core::Statements
