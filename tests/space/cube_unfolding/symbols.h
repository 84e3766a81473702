#pragma once

#include <QColor>
#include <QString>

#include "tests/space/cube_unfolding/symbol.h"

class QPainter;
class QRectF;

namespace Tests::Space::CubeUnfolding {

// The symbol of an SVG file, or of the program's own vector glyph that replaces a file of that name,
// with the symmetry of its picture. The image is null when the symbol is not to be used: it does not
// load, draws nothing, is excluded, or nearly matches one of its turns without matching it exactly.
Symbol makeSymbolImage(const QString &path);
// The symbol tinted with colour, centred in target and turned clockwise by its quarter turns.
void drawSymbol(QPainter &painter, const Symbol &symbol, const QColor &colour, const QRectF &target);
// The mask in colour: its shape takes the colour, its alpha stays.
QImage tinted(const QImage &mask, const QColor &colour);
// "data:image/png;base64," and the image as PNG.
QString toPngDataUrl(const QImage &image);

} // namespace Tests::Space::CubeUnfolding
