#pragma once

#include <QColor>
#include <QPointer>
#include <QSizeF>

#include "core/statements/statement.h"

class QPainter;

namespace Core::Statements {

class PaintedStatementItem;

// A figure drawn by the program with QPainter rather than by a component. Subclasses give the size
// and draw; the statement makes a plain painted item, with no component and no context. It has no
// meta-object of its own: to QML it is a statement.
class PaintedStatement : public Statement
{
    Q_DISABLE_COPY_MOVE(PaintedStatement)

public:
    ~PaintedStatement() override = default;

    // The fill colour and the implicit size are read once, when the item is created.
    virtual QColor backgroundColor() const;
    virtual QSizeF implicitSize() const = 0;
    // Called by the scene graph whenever the item needs redrawing, with antialiasing on: it only reads
    // the statement.
    virtual void paint(QPainter *painter) const = 0;

    // The setup function is not used. The statement remembers only the last item it made.
    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn = {}) const override;

    // Repaints the last item made, for subclasses whose figure changes; nothing when there is none.
    void updateVisualItem();

protected:
    PaintedStatement() = default;

private:
    mutable QPointer<PaintedStatementItem> m_item;
};

} // namespace Core::Statements
