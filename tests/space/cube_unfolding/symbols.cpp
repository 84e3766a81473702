/*
 * Turns the path of a symbol into a square alpha mask and measures which quarter turns leave that
 * mask unchanged. makeSymbolImage picks a built-in glyph or the SVG file, renders it, evens out
 * the glyph's declared symmetry, then measures the result and returns a null image for a picture
 * that cannot serve. The helpers before it work on the 32-bit premultiplied pixels it creates and
 * rely on their fixed square size. Drawing comes later and apart: drawSymbol colours a copy of the
 * mask through tinted and applies the turns stored in the Symbol, so one mask serves any colour
 * and orientation.
 */
#include "tests/space/cube_unfolding/symbols.h"

#include <map>

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>

using namespace Qt::StringLiterals;

namespace Tests::Space::CubeUnfolding {

namespace {

// Width and height are equal so that a quarter turn maps the picture onto its own pixel grid and
// can be compared pixel by pixel.
constexpr int side = 192;

struct Glyph
{
    const char *pathData;
    // Forced onto the picture, so that antialiasing cannot break a symmetry the shape has.
    int symmetryStep;
    // Centred on the outline, because the turns are made about the middle of the picture: an
    // outline spanning 0..66 both ways has "-1 -1 68 68", whose middle is 33, 33.
    const char *viewBox;
    // True fills the outline by the even-odd rule, which leaves an inner contour open as a hole;
    // false strokes the path with a width of 12 viewBox units.
    bool filled;
};

// Glyphs drawn here in place of the files of these names: exact outlines whose symmetry is known.
const std::map<QString, Glyph> builtinSymbols {
    { u"liberation_serif/H_H_V.svg"_s,
        { "M26 66H0V63.4L8.4 62V4L0 2.6V0H26V2.6L17.8 4V30.8H48.2V4L40 2.6V0H66V2.6L57.6 4V62L66 63.4V66H40V63.4L48.2 "
          "62V35.2H17.8V62L26 63.4Z",
            2, "-1 -1 68 68", true } },
    { u"liberation_serif/I_H_V.svg"_s,
        { "M17.7 4V62L26 63.4V66H0V63.4L8.3 62V4L0 2.6V0H26V2.6Z", 2, "-1 -1 28 68", true } },
    { u"liberation_serif/O_H_V.svg"_s,
        { "M32 0C10 0 0 11 0 34C0 57 10 68 32 68C54 68 64 57 64 34C64 11 54 0 32 0Z M32 4C16 4 10 14 10 34C10 54 16 64 "
          "32 64C48 64 54 54 54 34C54 14 48 4 32 4Z",
            2, "-1 -1 66 70", true } },
    { u"liberation_serif/Z.svg"_s,
        { "M0 66V61.8L38 4.2H23C17 4.2 10 4.6 7 5.5L4 17H0V0H50V4.2L12 61.8H27C33 61.8 40 61.4 43 60.5L46 49H50V66Z", 2,
            "-1 -1 52 68", true } },
    { u"liberation_serif/X.svg"_s,
        { "M0 0H27V2.6L19 4L34 26L50 4L42 2.6V0H65V2.6L57 4L37 30L58 62L65 63.4V66H38V63.4L46 62L31 40L15 62L23 "
          "63.4V66H0V63.4L8 62L28 36L7 4L0 2.6Z",
            2, "-1 -1 67 68", true } },
    { u"liberation_serif/S_H.svg"_s,
        { "M1 64V48H4.2L6 57C10 62 17 64 23 64C32 64 37 59 37 51C37 43 30 40 20 36C9 32 2 27 2 17C2 6 11 0 25 0C31 0 "
          "36 "
          "0.6 41 2V16H38L36.5 7C33 5 29 4 25 4C15 4 10 8 10 14C10 21 17 24 27 28C40 33 46 39 46 49C46 61 37 68 23 "
          "68C14 68 7 67 1 64Z",
            4, "0 -1 47 70", true } },
    { u"futhark/isaz_H_V.svg"_s, { "M96 28V164", 2, "0 0 192 192", false } },
    { u"futhark/gebo_H_V.svg"_s, { "M56 28L136 164M136 28L56 164", 2, "0 0 192 192", false } },
    { u"futhark/dagaz_H_V.svg"_s, { "M52 28V164L140 28V164Z", 2, "0 0 192 192", false } },
    { u"futhark/ingwaz_H_V.svg"_s, { "M96 28L140 96L96 164L52 96Z", 2, "0 0 192 192", false } },
    { u"futhark/ingwaz_variant_H_V.svg"_s, { "M52 28L140 96L52 164M140 28L52 96L140 164", 2, "0 0 192 192", false } },
    { u"futhark/ingwaz_variant2.svg"_s, { "M40 40H152V152H40Z", 1, "0 0 192 192", false } },
    { u"futhark/haglaz.svg"_s, { "M52 28V164M140 28V164M52 60L140 132", 2, "0 0 192 192", false } },
    { u"futhark/haglaz_variant.svg"_s,
        { "M52 28V164M140 28V164M52 48L140 112M52 80L140 144", 2, "0 0 192 192", false } },
    { u"futhark/iwaz.svg"_s, { "M96 164V28L136 48M96 164L56 144", 2, "0 0 192 192", false } },
    { u"futhark/jeran.svg"_s, { "M96 28L52 64L96 100M96 92L140 128L96 164", 2, "0 0 192 192", false } },
    { u"futhark/naudiz.svg"_s, { "M96 28V164M60 72L132 120", 2, "0 0 192 192", false } },
    { u"futhark/sowilo_H.svg"_s, { "M136 28L56 62L136 96L56 130L136 164", 4, "0 0 192 192", false } },
    { u"futhark/sowilo_variant.svg"_s, { "M136 28L56 74L136 118L56 164", 2, "0 0 192 192", false } },
};

// Pictures that read as another picture turned.
const QStringList excluded { u"concrete/food/530.svg"_s, u"concrete/home/722.svg"_s, u"concrete/food/316.svg"_s,
    u"concrete/food/1170.svg"_s };

// A negative section index counts from the right: with count 2, "icons/futhark/isaz_H_V.svg" gives
// "futhark/isaz_H_V.svg", the form of the table's keys.
QString lastComponents(const QString &path, int count)
{
    return path.section(u'/', -count);
}

QByteArray glyphDocument(const Glyph &glyph)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='"_ba + glyph.viewBox + "'><path "_ba
        + (glyph.filled ? "fill='black' fill-rule='evenodd' "_ba
                        : "fill='none' stroke='black' stroke-width='12' stroke-linejoin='round' "_ba)
        + "d='"_ba + glyph.pathData + "'/></svg>"_ba;
}

// Clockwise for positive turns, as y points down. A square picture keeps its size, which the pixel
// comparisons below need.
QImage turnedBy(const QImage &image, int quarterTurns)
{
    return image.transformed(QTransform().rotate(90.0 * quarterTurns));
}

// Each pixel takes the colour of the first pixel, in row-major order, of its orbit under the turns.
void symmetrize(QImage &image, int step)
{
    // In place: the first pixel of an orbit comes before the others and keeps its own colour.
    auto *pixels = reinterpret_cast<QRgb *>(image.bits());
    // One clockwise quarter turn takes (x, y) to (last - y, x): the corner (0, 0) goes to (191,
    // 0), then (191, 191), then (0, 191).
    const int last = side - 1;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            int bestX = x;
            int bestY = y;
            int px = x;
            int py = y;
            // Visits the other members of the orbit: three for step 1, one for step 2, none for
            // step 4. px and py carry over from one pass to the next, so each pass adds step
            // quarter turns to the position already reached.
            for (int turn = step; turn < 4; turn += step) {
                for (int q = 0; q < step; ++q)
                    std::tie(px, py) = std::pair(last - py, px);
                // Compares positions in row-major order. For step 2, pixel (191, 191) finds (0, 0)
                // and copies it, while (0, 0) finds nothing earlier and stays.
                if (py * side + px < bestY * side + bestX) {
                    bestX = px;
                    bestY = py;
                }
            }
            pixels[y * side + x] = pixels[bestY * side + bestX];
        }
    }
}

int exactSymmetry(const QImage &image)
{
    // The quarter turn is tested first: a picture it leaves unchanged also passes the half-turn
    // test and would be reported as 2 instead of 1.
    if (image == turnedBy(image, 1))
        return 1;
    return image == turnedBy(image, 2) ? 2 : 4;
}

bool hasInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]))
                return true;
        }
    }
    return false;
}

// Differing from its turn by less than a fifth of the ink: the candidate could not tell them apart.
bool nearlyMatchesATurn(const QImage &image, int symmetryStep)
{
    // Stops before symmetryStep, since that turn matches exactly and would reject every symmetric
    // picture. Step 1 leaves nothing to test, step 2 tests the quarter turn, step 4 tests all
    // three turns.
    for (int turn = 1; turn < symmetryStep; ++turn) {
        const QImage other = turnedBy(image, turn);
        qint64 ink = 0;
        qint64 difference = 0;
        for (int y = 0; y < side; ++y) {
            const auto *mine = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            const auto *theirs = reinterpret_cast<const QRgb *>(other.constScanLine(y));
            for (int x = 0; x < side; ++x) {
                // The larger alpha of the two pixels counts as ink, so the sum covers the union of
                // both shapes and the ratio does not depend on how large the symbol is.
                ink += std::max(qAlpha(mine[x]), qAlpha(theirs[x]));
                difference += std::abs(qAlpha(mine[x]) - qAlpha(theirs[x]));
            }
        }
        // With an ink sum of 10000, a difference of 1900 gives 9500 and rejects the picture; 2000
        // gives 10000, which is not less, and keeps it.
        if (ink == 0 || 5 * difference < ink)
            return true;
    }
    return false;
}

} // namespace

Symbol makeSymbolImage(const QString &path)
{
    // Removes doubled slashes and dot segments, so that the last components compare equal to the
    // keys of both tables.
    const QString cleaned = QDir::cleanPath(path);
    if (excluded.contains(lastComponents(cleaned, 3)))
        return {};
    QSvgRenderer renderer;
    // A match takes the place of the file, which is then not opened at all.
    const auto glyph = builtinSymbols.find(lastComponents(cleaned, 2));
    const bool builtin = glyph != builtinSymbols.end();
    if (!(builtin ? renderer.load(glyphDocument(glyph->second)) : renderer.load(cleaned)) || !renderer.isValid())
        return {};
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    {
        // The inner block ends the painter before symmetrize writes to the pixels directly.
        QPainter painter(&image);
        // A margin of 12 on each side, 12 + 168 + 12 = 192, keeps the drawing centred on the point
        // that the turns use. A 192-unit viewBox is scaled by 0.875, so a stroke of 12 units
        // becomes 10.5 pixels wide.
        renderer.render(&painter, QRectF(12, 12, 168, 168));
    }
    if (builtin && glyph->second.symmetryStep < 4)
        symmetrize(image, glyph->second.symmetryStep);
    Symbol symbol;
    // Measured on the pixels for built-in glyphs too. Symmetrizing must come first, or
    // antialiasing could make an intended match fail here.
    symbol.symmetryStep = exactSymmetry(image);
    // The ink test is needed on its own: an empty picture equals its quarter turn and gets step 1,
    // for which nearlyMatchesATurn has no turn to test and returns false.
    if (!hasInk(image) || nearlyMatchesATurn(image, symbol.symmetryStep))
        return {};
    symbol.image = std::move(image);
    return symbol;
}

QImage tinted(const QImage &mask, const QColor &colour)
{
    QImage copy = mask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&copy);
    // SourceIn multiplies the fill by the alpha already there: clear pixels stay clear, and
    // antialiased edges keep their partial coverage.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(copy.rect(), colour);
    return copy;
}

void drawSymbol(QPainter &painter, const Symbol &symbol, const QColor &colour, const QRectF &target)
{
    painter.save();
    // The origin moves to the target's centre before the rotation, so that the symbol turns in
    // place; the rectangle drawn below is therefore centred on 0, 0.
    painter.translate(target.center());
    // The mask brings any count into 0..3: 5 turns become 1, and -1 becomes 3.
    painter.rotate(90.0 * (symbol.quarterTurns & 3));
    const QImage copy = tinted(symbol.image, colour);
    painter.drawImage(
        QRectF(-target.width() / 2, -target.height() / 2, target.width(), target.height()), copy, copy.rect());
    painter.restore();
}

QString toPngDataUrl(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return u"data:image/png;base64,"_s + QString::fromLatin1(bytes.toBase64());
}

} // namespace Tests::Space::CubeUnfolding
