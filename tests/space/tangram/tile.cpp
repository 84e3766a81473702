/*
 * Stores a tile's picture, letter, colour and rank, all fixed at construction, so QML can read
 * them as constants.
 */
#include "tests/space/tangram/tile.h"

namespace Tests::Space::Tangram {

Tile::Tile(QObject *parent, const QString &imagePath, QChar letter, const QColor &color, int rank)
    : QObject(parent)
    , m_imagePath(imagePath)
    , m_letter(letter)
    , m_color(color)
    , m_rank(rank)
{
    registerInQml();
}

QString Tile::imagePath() const
{
    return m_imagePath;
}

QColor Tile::color() const
{
    return m_color;
}

int Tile::rank() const
{
    return m_rank;
}

QChar Tile::letter() const
{
    return m_letter;
}

QString Tile::letterText() const
{
    // QML gets the letter as a string, while the C++ code compares the QChar.
    return QString(m_letter);
}

} // namespace Tests::Space::Tangram
