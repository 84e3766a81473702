/*
 * Paints one figure per request into a new transparent pixmap. requestPixmap() parses the id as a
 * URL: the path picks the shape, the query sets pen and brush, and shapes are inset by the pen
 * width to leave room for the stroke. For a domino, drawDomino() splits the body into two halves
 * and drawPips() fills them from the face table, both using the pen and brush already set on the
 * painter.
 */
#include "misc/shapes_image_provider.h"

#include <algorithm>
#include <array>

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace Misc {

namespace {

constexpr int defaultSide = 16;
constexpr int lowestFace = 0;
constexpr int highestFace = 6;
// Both halves of a domino at -1 mark the domino the candidate has to find.
constexpr int unknownFace = -1;

// The pips of each face on a 3 by 3 grid, read row by row from the top left.
constexpr std::array<std::array<bool, 9>, 7> faces { {
    { false, false, false, false, false, false, false, false, false },
    { false, false, false, false, true, false, false, false, false },
    { false, false, true, false, false, false, true, false, false },
    { false, false, true, false, true, false, true, false, false },
    { true, false, true, false, false, false, true, false, true },
    { true, false, true, false, true, false, true, false, true },
    { true, false, true, true, false, true, true, false, true },
} };

// Each side is judged alone: 40 by 0 becomes 40 by 16, and an invalid QSize (-1, -1) becomes 16 by
// 16.
int sideOrDefault(int side)
{
    return side < 1 ? defaultSide : side;
}

// A half is ten cells wide: pips of two cells start at cells 1, 4 and 7, which leaves one cell
// between them and at both edges. Rows use the same cell, so pips stay round and a half needs
// about ten cells of height. Clamping keeps the table index valid: 9 draws as 6, -1 as blank.
void drawPips(QPainter &painter, const QRectF &half, int face, qreal cell)
{
    const auto &pips = faces.at(static_cast<size_t>(std::clamp(face, lowestFace, highestFace)));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (pips.at(static_cast<size_t>(row * 3 + column)))
                painter.drawEllipse(
                    QRectF(half.x() + (1 + 3 * column) * cell, half.y() + (1 + 3 * row) * cell, 2 * cell, 2 * cell));
        }
    }
}

void drawDomino(QPainter &painter, const QUrlQuery &query, qreal width, qreal height, qreal penWidth)
{
    const QRectF body(penWidth, penWidth, width - 2 * penWidth, height - 2 * penWidth);
    // With height 100 and pen 2 the body spans 2 to 98 and each half is 46 high: top 2 to 48,
    // bottom 52 to 98. The divider below fills 49 to 51, the middle of the gap.
    const qreal halfHeight = body.height() / 2 - penWidth;
    const QRectF top(body.x(), body.y(), body.width(), halfHeight);
    const QRectF bottom(body.x(), body.y() + halfHeight + 2 * penWidth, body.width(), halfHeight);
    const QBrush brush = painter.brush();

    QLinearGradient gradient(body.topLeft(), body.bottomRight());
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, QColor(0xe8, 0xe8, 0xe8));
    painter.setBrush(gradient);
    // Relative radii are percentages of half the width and half the height, so corners are
    // circular when the body is twice as high as wide.
    painter.drawRoundedRect(body, 25, 12.5, Qt::RelativeSize);

    painter.setBrush(brush);
    painter.drawRect(QRectF(body.x(), body.y() + halfHeight + penWidth / 2, body.width(), penWidth));

    painter.setBrush(QColor(0x00, 0x91, 0xd9));
    painter.drawEllipse(body.center(), 1.75 * penWidth, 1.75 * penWidth);

    // A missing or non-numeric value converts to 0, a blank half.
    const int topNumber = query.queryItemValue(u"topNumber"_s).toInt();
    const int bottomNumber = query.queryItemValue(u"bottomNumber"_s).toInt();
    // Only -1 on both halves gives question marks; a single -1 is clamped to a blank half.
    if (topNumber == unknownFace && bottomNumber == unknownFace) {
        QFont font = painter.font();
        // A font needs a positive size, whatever the pen leaves of the halves.
        font.setPixelSize(std::max(1, static_cast<int>(halfHeight)));
        painter.setFont(font);
        painter.setPen(Qt::darkGray);
        painter.drawText(top, Qt::AlignCenter, u"?"_s);
        painter.drawText(bottom, Qt::AlignCenter, u"?"_s);
        return;
    }
    painter.setBrush(brush);
    const qreal cell = body.width() / 10;
    drawPips(painter, top, topNumber, cell);
    drawPips(painter, bottom, bottomNumber, cell);
}

} // namespace

ShapesImageProvider::ShapesImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Pixmap)
{ }

QPixmap ShapesImageProvider::requestPixmap(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QUrl url(id, QUrl::TolerantMode);
    const QUrlQuery query(url);
    QPixmap pixmap(sideOrDefault(requestedSize.width()), sideOrDefault(requestedSize.height()));
    if (size)
        *size = pixmap.size();
    // A new QPixmap holds uninitialised pixels, and it must not be filled while a painter is
    // active on it.
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QPen pen(Qt::red);
    pen.setWidthF(2.0);
    pen.setJoinStyle(Qt::MiterJoin);
    // A colour like #ff0000 must arrive as %23ff0000, because a bare # would end the query and
    // begin the fragment; full decoding restores it.
    if (query.hasQueryItem(u"penColor"_s))
        pen.setColor(QColor::fromString(query.queryItemValue(u"penColor"_s, QUrl::FullyDecoded)));
    if (query.hasQueryItem(u"penWidth"_s))
        pen.setWidthF(query.queryItemValue(u"penWidth"_s, QUrl::FullyDecoded).toDouble());
    painter.setPen(pen);
    if (query.hasQueryItem(u"brushColor"_s))
        painter.setBrush(QColor::fromString(query.queryItemValue(u"brushColor"_s, QUrl::FullyDecoded)));
    else
        painter.setBrush(Qt::NoBrush);

    const qreal width = pixmap.width();
    const qreal height = pixmap.height();
    const qreal penWidth = pen.widthF();
    // Diamond and vertical rectangle keep to the middle half of the width: at width 40 and pen 2
    // they span 12 to 28.
    const qreal left = width / 4 + penWidth;
    const qreal right = 3 * width / 4 - penWidth;
    const QString shape = url.path(QUrl::FullyDecoded);
    if (shape == u"diamond") {
        painter.drawConvexPolygon(QPolygonF {
            { left, height / 2 }, { width / 2, penWidth }, { right, height / 2 }, { width / 2, height - penWidth } });
    } else if (shape == u"ellipse") {
        painter.drawEllipse(QRectF(penWidth, penWidth, width - 2 * penWidth, height - 2 * penWidth));
    } else if (shape == u"square") {
        painter.drawPolygon(QPolygonF { { penWidth, penWidth }, { width - penWidth, penWidth },
            { width - penWidth, height - penWidth }, { penWidth, height - penWidth } });
    } else if (shape == u"triangle") {
        painter.drawPolygon(QPolygonF {
            { width / 2, penWidth }, { width - penWidth, height - penWidth }, { penWidth, height - penWidth } });
    } else if (shape == u"verticalRectangle") {
        painter.drawPolygon(QPolygonF {
            { left, penWidth }, { right, penWidth }, { right, height - penWidth }, { left, height - penWidth } });
    } else if (shape == u"domino") {
        drawDomino(painter, query, width, height, penWidth);
    } else {
        painter.fillRect(pixmap.rect(), Qt::blue);
    }
    painter.end();
    return pixmap;
}

} // namespace Misc
