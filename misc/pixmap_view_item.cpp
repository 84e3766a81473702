/*
 * A write stores the pixmap, then its change signal updates the implicit size, and only then is a
 * repaint scheduled.
 */
#include "misc/pixmap_view_item.h"

#include <QPainter>

namespace Misc {

PixmapViewItem::PixmapViewItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    connect(this, &PixmapViewItem::pixmapChanged, this, &PixmapViewItem::onPixmapChanged);
}

QPixmap PixmapViewItem::pixmap() const
{
    return m_pixmap;
}

void PixmapViewItem::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    emit pixmapChanged();
    update();
}

void PixmapViewItem::paint(QPainter *painter)
{
    painter->drawPixmap(0, 0, m_pixmap);
}

void PixmapViewItem::onPixmapChanged()
{
    // A null pixmap measures 0 by 0, so clearing the pixmap collapses the implicit size too.
    setImplicitHeight(m_pixmap.height());
    setImplicitWidth(m_pixmap.width());
}

} // namespace Misc
