#pragma once

#include <QQuickItem>

namespace Misc {

// Places its children along one axis. A pass runs at once, synchronously, whenever the layout's
// geometry, direction or spacing changes, a child is added or removed, or a child's visibility or
// implicit size changes.
class BaseLayout : public QQuickItem
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BaseLayout)
    Q_PROPERTY(LayoutDirection direction READ direction WRITE setDirection NOTIFY directionChanged)
    Q_PROPERTY(double spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)

public:
    // The scenes name these through the design object, which publishes the same values.
    enum LayoutDirection {
        LeftToRight = 0,
        TopToBottom = 1,
    };
    Q_ENUM(LayoutDirection)

    explicit BaseLayout(QQuickItem *parent = nullptr);
    ~BaseLayout() override;

    LayoutDirection direction() const;
    void setDirection(LayoutDirection direction);
    double spacing() const;
    void setSpacing(double spacing);

    virtual void relayout() = 0;

signals:
    void directionChanged();
    void spacingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

    // What in a child starts a pass: a pass stops watching a child while it changes the child itself.
    void watchChild(QQuickItem *child);
    void unwatchChild(QQuickItem *child);

private:
    LayoutDirection m_direction = LeftToRight;
    double m_spacing = 0;
};

} // namespace Misc
