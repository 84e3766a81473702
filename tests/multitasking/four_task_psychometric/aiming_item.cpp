/*
 * Paints the aiming field in a fixed square of 300 units and scales it to the item's real size.
 * The question holds the positions and its change signals ask for a repaint; paint() then reads
 * them and places ready-made images. The cross and the target circle are shared by all items and
 * built on first use, while the disc is kept in each item.
 */
#include "tests/multitasking/four_task_psychometric/aiming_item.h"

#include <QPainter>

#include "tests/multitasking/four_task_psychometric/aiming_question.h"

namespace Tests::Multitasking::FourTaskPsychometric {

namespace {

constexpr double side = 300;
constexpr double centre = side / 2;
const QColor markColor(0xff009fe3);

QPen pen(const QColor &color, double width)
{
    return QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before anything is drawn over it.
    image.fill(Qt::transparent);
    return image;
}

const QImage &reticleImage()
{
    static const QImage image = [] {
        QImage cross = transparentImage(20, 20);
        QPainter painter(&cross);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(pen(markColor, 2));
        painter.drawLine(QPointF(10, 20), QPointF(10, 0));
        painter.drawLine(QPointF(20, 10), QPointF(0, 10));
        return cross;
    }();
    return image;
}

const QImage &targetImage()
{
    static const QImage image = [] {
        QImage circle = transparentImage(65, 65);
        QPainter painter(&circle);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(pen(markColor, 1.5));
        // The diameter of 60 matches AimingQuestion::circleRadiusPixels, so what is seen is what
        // is scored. The margin of 2.5 leaves room for the pen's width and centres the circle in
        // the 65 pixels.
        painter.drawEllipse(QRectF(2.5, 2.5, 60, 60));
        return circle;
    }();
    return image;
}

void drawCentredAt(QPainter *painter, const QImage &image, QPointF position)
{
    // Turns field units into pixels from the middle: the position (1, 0) gives (289, 150), on the
    // disc's right edge. Half the image size is then taken off, as drawImage() places the top left
    // corner.
    const QPointF at = QPointF(centre, centre) + position * AimingQuestion::pixelsPerUnit;
    painter->drawImage(at - QPointF(image.width() / 2.0, image.height() / 2.0), image);
}

} // namespace

AimingItem::AimingItem(QQuickItem *parent, AimingQuestion *question)
    : QQuickPaintedItem(parent)
    , m_question(question)
{
    setImplicitSize(side, side);
    setAntialiasing(false);
    connect(question, &AimingQuestion::circlePositionChanged, this, [this] { update(); });
    connect(question, &AimingQuestion::reticlePositionChanged, this, [this] { update(); });
}

AimingItem::~AimingItem() = default;

void AimingItem::paint(QPainter *painter)
{
    if (!m_question)
        return;
    // The disc never changes, so it is drawn at the first paint and reused.
    if (m_field.isNull()) {
        m_field = transparentImage(int(side), int(side));
        QPainter field(&m_field);
        field.setRenderHint(QPainter::Antialiasing);
        field.setPen(pen(QColor(0xff9e9e9e), 2));
        field.setBrush(Qt::white);
        field.drawEllipse(QRect(11, 11, 278, 278));
    }
    painter->save();
    // From here on coordinates are those of the 300 square: an item 600 wide is drawn at a factor
    // of 2. The later images cover the earlier ones, so the reticle stays on top.
    painter->scale(width() / side, height() / side);
    painter->drawImage(QRectF(0, 0, side, side), m_field);
    drawCentredAt(painter, targetImage(), m_question->circlePosition());
    drawCentredAt(painter, reticleImage(), m_question->reticlePosition());
    painter->restore();
}

} // namespace Tests::Multitasking::FourTaskPsychometric
