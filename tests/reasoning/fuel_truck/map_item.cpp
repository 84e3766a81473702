/*
 * Draws the route over its background picture. For each section, paint moves the painter to the
 * cell, turns it to the section's angle and draws the arrow there; once the question is completed
 * the cost goes on top. The arrow pictures and the cell pitch are shared by all maps in the
 * process, while each item loads its own background.
 */
#include "tests/reasoning/fuel_truck/map_item.h"

#include <array>
#include <atomic>

#include <QDebug>
#include <QPainter>

#include "core/design_feed.h"
#include "tests/reasoning/fuel_truck/map_statement.h"
#include "tests/reasoning/fuel_truck/test.h"

using namespace Qt::StringLiterals;

namespace Tests::Reasoning::FuelTruck {

namespace {

// The first cell's centre on the background, and the side of an arrow.
constexpr int firstCentre = 29;
constexpr int arrowSide = 42;
// The background's frame around the cells.
constexpr int frame = 8;

QString arrowFile(const Section &section)
{
    // Angle and cost have no part in the name, as the same picture is turned when painted. Wide
    // and safe gives arrow_empty_green.png.
    const auto shape = section.width == Width::Normal ? "normal"_L1
        : section.width == Width::Wide                ? "empty"_L1
                                                      : "fat"_L1;
    const auto colour = section.safety == Safety::Normal ? "black"_L1
        : section.safety == Safety::Safe                 ? "green"_L1
                                                         : "red"_L1;
    return Test::packFile(u"arrow_%1_%2.png"_s.arg(shape, colour));
}

// Nine arrows, read once for every map.
const QImage &arrow(const Section &section)
{
    static const auto arrows = [] {
        // The index is width times 3 plus safety, so both enumerations must run from 0 to 2: width
        // 2 with safety 1 is at 7. A picture that cannot be read stays null for the rest of the
        // process.
        std::array<QImage, 9> images;
        for (const Width width : { Width::Sinuous, Width::Normal, Width::Wide }) {
            for (const Safety safety : { Safety::Dangerous, Safety::Normal, Safety::Safe })
                images.at(std::size_t(width) * 3 + std::size_t(safety)) = QImage(arrowFile({ 0, width, safety }));
        }
        return images;
    }();
    return arrows.at(std::size_t(section.width) * 3 + std::size_t(section.safety));
}

// The pitch of the grid's cells, from the first background that has room for them: a picture that
// failed to load must not fix it for the rest of the process. 0 until then.
std::atomic<int> cellWidth = 0;
std::atomic<int> cellHeight = 0;

bool knowsPitch(const QImage &background)
{
    if (cellWidth > 0)
        return true;
    // A background that failed to load has size 0, so the pitch comes out below 1 and nothing is
    // stored.
    const int width = (background.width() - frame) / MapStatement::columns;
    const int height = (background.height() - frame) / MapStatement::rows;
    if (width < 1 || height < 1)
        return false;
    cellWidth = width;
    cellHeight = height;
    return true;
}

void drawCost(QPainter *painter, const Section &section)
{
    // Undoes the arrow's turn so that the text is upright; the origin stays at the cell's centre.
    painter->rotate(-section.angle);
    QFont font = painter->font();
    font.setPointSizeF(Core::DesignFeed::normalFontSize());
    painter->setFont(font);
    const QString text = QString::number(section.cost());
    // QRect counts both corners in, so −21 to 20 makes the 42 pixels of an arrow.
    const QRect box(QPoint(-arrowSide / 2, -arrowSide / 2), QPoint(arrowSide / 2 - 1, arrowSide / 2 - 1));
    // Measured after the font is set and with the flags of drawText, so that the dark box fits the
    // text.
    const QRect shown = painter->boundingRect(box, Qt::AlignHCenter | Qt::AlignBottom, text);
    painter->setPen(Qt::transparent);
    painter->setBrush(QColor(0, 0, 0, 127));
    painter->drawRect(shown);
    painter->setPen(Qt::white);
    painter->drawText(box, Qt::AlignHCenter | Qt::AlignBottom, text);
}

} // namespace

MapItem::MapItem(QQuickItem *parent, const MapStatement *statement)
    : QQuickPaintedItem(parent)
    , m_statement(statement)
    , m_background(Test::packFile(u"background.png"_s))
{
    if (m_background.isNull())
        qWarning() << "The route map's background" << Test::packFile(u"background.png"_s) << "could not be read";
    setImplicitSize(m_background.width(), m_background.height());
}

void MapItem::paint(QPainter *painter)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter->drawImage(QPoint(0, 0), m_background);
    if (!m_statement || !knowsPitch(m_background))
        return;
    const bool completed = m_statement->questionCompleted();
    for (const auto &[point, section] : m_statement->sections()) {
        painter->save();
        // The move must come before the turn, so that the arrow turns about its own centre and not
        // the map's corner. With a pitch of 42, column 2 is centred at 2 * 42 + 29 = 113.
        painter->translate(point.first * cellWidth + firstCentre, point.second * cellHeight + firstCentre);
        painter->rotate(section.angle);
        painter->drawImage(QRect(-arrowSide / 2, -arrowSide / 2, arrowSide, arrowSide), arrow(section));
        if (completed)
            drawCost(painter, section);
        painter->restore();
    }
}

} // namespace Tests::Reasoning::FuelTruck
