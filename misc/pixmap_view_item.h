#pragma once

#include <QPixmap>
#include <QQuickPaintedItem>

#include "misc/loggable.h"
#include "misc/registered_in_qml.h"

namespace Misc {

// Shows a pixmap that an object exposes as a property, at its natural size from the item's top-left
// corner; the pixmap's size is the item's implicit size.
// Not final: the QML engine derives its element type from a creatable type.
class PixmapViewItem : public QQuickPaintedItem,
                       public Loggable<PixmapViewItem>,
                       public RegisteredInQml<PixmapViewItem, AsCreatable>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PixmapViewItem)
    Q_PROPERTY(QPixmap pixmap READ pixmap WRITE setPixmap NOTIFY pixmapChanged)

public:
    explicit PixmapViewItem(QQuickItem *parent = nullptr);
    ~PixmapViewItem() override = default;

    QPixmap pixmap() const;
    // Every write counts as a change: the pixmap may hold new pixels at the same size.
    void setPixmap(const QPixmap &pixmap);

    void paint(QPainter *painter) override;

signals:
    void pixmapChanged();

private:
    void onPixmapChanged();

    QPixmap m_pixmap;
};

} // namespace Misc
