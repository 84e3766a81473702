/*
 * Builds the six faces of a cube and paints each as tinted glass, with a thick diagonal cross on
 * the marked one. Glass and cross replace the pixels while edge and text are blended over them, so
 * the composition mode has to change in between.
 */
#include "tests/space/cube_commands/face_painter.h"

#include <QCoreApplication>
#include <QPainter>

#include "core/design_feed.h"

namespace Tests::Space::CubeCommands {

std::shared_ptr<const CubeFaces> FacePainter::cubeMarkedOn(int marked)
{
    auto faces = std::make_shared<CubeFaces>();
    // The faces go in by number, so the index in the list equals the face; a mark outside 0 to 5
    // would fall on none.
    for (int face = 0; face < 6; ++face)
        faces->push_back(std::make_unique<FacePainter>(face, face == marked));
    return faces;
}

void FacePainter::paint(QPainter *painter, const QRectF &rect)
{
    const qreal width = rect.width();
    QColor glass = Core::DesignFeed::foregroundColor();
    glass.setAlpha(48);
    // Source mode writes colour and alpha as they are: the cross keeps its alpha of 207 where its
    // strokes meet and does not mix with the glass beneath.
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->fillRect(rect, glass);
    if (marked) {
        QColor red(0xff, 0x35, 0x00);
        red.setAlpha(207);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(red, 0.15 * width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawLine(rect.topLeft(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.topRight());
    }
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(
        QPen(Core::DesignFeed::foregroundColor(), 0.02 * width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawRect(rect);
    QFont font = painter->font();
    font.setPixelSize(12);
    painter->setFont(font);
    QColor blue(0x00, 0x91, 0xd9);
    blue.setAlpha(80);
    painter->setPen(blue);
    painter->drawText(
        rect.adjusted(12, 12, -12, -12), Qt::AlignRight | Qt::AlignBottom, QCoreApplication::applicationName());
}

} // namespace Tests::Space::CubeCommands
