/*
 * Holds a candidate's placement of symbols on a net, judges it and supplies the pictures shown
 * with it. The constructor starts makePictures on a worker thread, and the image getters wait for
 * its result. setInput changes the placement until complete() fixes the correction and the
 * feedback; the pictures of the candidate's net and of the correction are drawn on request after
 * that. In the placements -1 stands for a symbol without a cell.
 */
#include "tests/space/cube_unfolding/puzzle_answer.h"

#include <algorithm>

#include <QPainter>
#include <QtConcurrentRun>

#include "tests/space/cube_unfolding/symbols.h"

using namespace Qt::StringLiterals;

namespace Tests::Space::CubeUnfolding {

namespace {

// The cube seen from its (1, 1, 1) corner, +y up on the screen.
QPointF project(const Vector &w)
{
    // The corner (1, 1, 1) and the centre both land on (0, 0). +y goes to about (0, -0.816),
    // upwards because screen y grows downwards, and the other two axes get the same length.
    return { (w.z - w.x) * 0.7071067812, (w.x + w.z - 2 * w.y) * 0.4082482905 };
}

bool passes(const Puzzle &puzzle, const Arrangement &arrangement)
{
    // The permutation test comes first because firstUnmatchedView returns -1 for a puzzle without
    // views whatever the placement. It also makes any incomplete input fail.
    return isFacePermutation(arrangement)
        && (!puzzle.anchored
            || arrangement[std::size_t(puzzle.anchoredSymbol)]
                == puzzle.arrangement[std::size_t(puzzle.anchoredSymbol)])
        && firstUnmatchedView(puzzle, arrangement) == -1;
}

// The compatible placement that keeps the most of the candidate's numbers, the first in lexicographic
// order among equals.
Arrangement closestCompatible(const Puzzle &puzzle, const Arrangement &inputs)
{
    Arrangement permutation { 0, 1, 2, 3, 4, 5 };
    Arrangement best = puzzle.arrangement;
    // Starting at -1 lets a compatible placement with no number in common, agreement 0, still be
    // taken. An empty input is -1 and agrees with nothing.
    int bestAgreement = -1;
    do {
        if (!passes(puzzle, permutation))
            continue;
        int agreement = 0;
        for (std::size_t k = 0; k < permutation.size(); ++k)
            agreement += permutation[k] == inputs[k];
        // The strict comparison keeps the earliest of equally close placements.
        if (agreement > bestAgreement) {
            best = permutation;
            bestAgreement = agreement;
        }
    } while (std::next_permutation(permutation.begin(), permutation.end()));
    return best;
}

QStringList numberTexts(const Arrangement &cells)
{
    QStringList texts;
    for (const int cell : cells)
        texts.append(cell < 0 ? QString() : QString::number(cell + 1));
    return texts;
}

} // namespace

PuzzleAnswer::PuzzleAnswer(Puzzle puzzle, const QColor &symbolColor)
    : m_symbolColor(symbolColor)
    , m_puzzle(std::move(puzzle))
    , m_correction(m_puzzle.arrangement)
{
    // The anchored symbol starts in its solution cell, and setInput refuses to move it.
    if (m_puzzle.anchored) {
        const auto anchor = std::size_t(m_puzzle.anchoredSymbol);
        m_inputs[anchor] = m_puzzle.arrangement[anchor];
    }
    // Started last, once the puzzle and the colour it reads are in place. The puzzle must not
    // change from here on, as the worker reads it without a lock.
    m_pictures = QtConcurrent::run([this] { return makePictures(); });
}

PuzzleAnswer::~PuzzleAnswer()
{
    // The worker uses this object's members, so they must outlive it.
    m_pictures.waitForFinished();
}

bool PuzzleAnswer::answered() const
{
    for (std::size_t k = 0; k < m_inputs.size(); ++k) {
        // The symbol placed in advance does not count as an answer by the candidate.
        if (m_inputs[k] >= 0 && !(m_puzzle.anchored && int(k) == m_puzzle.anchoredSymbol))
            return true;
    }
    return false;
}

bool PuzzleAnswer::verified() const
{
    return passes(m_puzzle, m_inputs);
}

void PuzzleAnswer::complete()
{
    if (completed())
        return;
    if (verified()) {
        m_correction = m_inputs;
        m_feedback = tr("Correct: your pattern reproduces all the views, including the orientation of the symbols.");
    } else {
        // The correction may differ from the puzzle's own solution when other placements fit the
        // views, so that the candidate's numbers are kept where possible.
        m_correction = closestCompatible(m_puzzle, m_inputs);
        if (std::find(m_inputs.begin(), m_inputs.end(), -1) != m_inputs.end())
            m_feedback = tr("Your answer is incomplete. A compatible pattern is shown below.");
        else if (!isFacePermutation(m_inputs))
            m_feedback = tr("Each number must be used exactly once. Several symbols were assigned to the same cell.");
        else
            m_feedback = tr("When folded, your pattern cannot reproduce view %1 with the symbols in the shown "
                            "orientations. Compare it with the compatible pattern below.")
                             .arg(firstUnmatchedView(m_puzzle, m_inputs) + 1);
    }
    // The correction and the feedback are set before this call so that whatever reacts to
    // completion finds them ready.
    Answer::complete();
    emit correctionChanged();
}

bool PuzzleAnswer::hasCorrection() const
{
    return true;
}

const Puzzle &PuzzleAnswer::puzzle() const
{
    return m_puzzle;
}

const Arrangement &PuzzleAnswer::inputs() const
{
    return m_inputs;
}

const Arrangement &PuzzleAnswer::correction() const
{
    return m_correction;
}

PuzzleAnswer::Pictures PuzzleAnswer::makePictures() const
{
    Pictures pictures;
    for (const Symbol &symbol : m_puzzle.symbols) {
        QImage image(192, 192, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawSymbol(painter, symbol, m_symbolColor, image.rect());
        painter.end();
        pictures.symbols.append(toPngDataUrl(image));
    }
    for (qsizetype view = 0; view < m_puzzle.views.size(); ++view)
        pictures.views.append(toPngDataUrl(viewPicture(view)));
    // Built from the puzzle and not from m_inputs, which setInput may change while this runs on
    // the worker thread.
    Arrangement assignment { -1, -1, -1, -1, -1, -1 };
    if (m_puzzle.anchored) {
        const auto anchor = std::size_t(m_puzzle.anchoredSymbol);
        assignment[anchor] = m_puzzle.arrangement[anchor];
    }
    pictures.net = toPngDataUrl(netPicture(assignment, true));
    return pictures;
}

QStringList PuzzleAnswer::symbolImages() const
{
    // result() blocks until the worker has finished, so an early call may wait for all the
    // pictures, not just these.
    return m_pictures.result().symbols;
}

QStringList PuzzleAnswer::viewImages() const
{
    return m_pictures.result().views;
}

QString PuzzleAnswer::netImage() const
{
    return m_pictures.result().net;
}

int PuzzleAnswer::netImageCellSize() const
{
    return cellSize;
}

QStringList PuzzleAnswer::inputTexts() const
{
    return numberTexts(m_inputs);
}

int PuzzleAnswer::anchoredSymbol() const
{
    return m_puzzle.anchored ? m_puzzle.anchoredSymbol : -1;
}

QString PuzzleAnswer::feedback() const
{
    return m_feedback;
}

QString PuzzleAnswer::userNetImage() const
{
    return completed() ? toPngDataUrl(netPicture(m_inputs, false)) : QString();
}

QString PuzzleAnswer::correctionNetImage() const
{
    // m_correction holds the solution from construction on, so nothing is returned before
    // completion.
    return completed() ? toPngDataUrl(netPicture(m_correction, false)) : QString();
}

QStringList PuzzleAnswer::correctionNumbers() const
{
    return completed() ? numberTexts(m_correction) : QStringList();
}

void PuzzleAnswer::setInput(int symbol, const QString &text)
{
    if (completed() || symbol < 0 || symbol > 5 || (m_puzzle.anchored && symbol == m_puzzle.anchoredSymbol))
        return;
    int value = -1;
    // "3" is stored as 2, the index of the cell. Empty text clears the entry to -1, while any
    // other text is ignored and leaves the earlier value without a signal.
    if (text.size() == 1 && text.at(0) >= u'1' && text.at(0) <= u'6')
        value = text.at(0).unicode() - u'1';
    else if (!text.isEmpty())
        return;
    if (value == m_inputs[std::size_t(symbol)])
        return;
    m_inputs[std::size_t(symbol)] = value;
    emit inputsChanged();
    // Both signals go out on every change of an input, even when the value they carry is the same
    // as before.
    emit answeredChanged(answered());
    emit verifiedChanged(verified());
}

QImage PuzzleAnswer::netPicture(const Arrangement &assignment, bool largeNumbers) const
{
    int width = 0;
    int height = 0;
    for (const Cell &cell : m_puzzle.cells) {
        // Normalised cells start at 0, so the largest coordinate plus one is the extent in cells.
        width = std::max(width, cell.x + 1);
        height = std::max(height, cell.y + 1);
    }
    QImage image(width * cellSize + 8, height * cellSize + 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Half of the 8 extra pixels lies on each side, leaving room for the outer half of the
    // outline.
    painter.translate(4, 4);
    for (std::size_t i = 0; i < m_puzzle.cells.size(); ++i) {
        const QRectF square(m_puzzle.cells[i].x * cellSize, m_puzzle.cells[i].y * cellSize, cellSize, cellSize);
        painter.setPen(QPen(m_symbolColor, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(m_faceColor);
        painter.drawRect(square);
        QList<std::size_t> placed;
        // Assignments map symbols to cells, so the symbols of a cell have to be searched for. The
        // candidate may have given one cell to several symbols; it is then crossed out instead of
        // showing one of them.
        for (std::size_t k = 0; k < assignment.size(); ++k) {
            if (assignment[k] == int(i))
                placed.append(k);
        }
        if (placed.size() == 1) {
            drawSymbol(painter, m_puzzle.symbols[placed.first()], m_symbolColor, square.adjusted(10, 10, -10, -10));
        } else if (placed.size() > 1) {
            painter.setPen(QPen(QColor(u"tomato"_s), 1));
            painter.drawLine(square.topLeft(), square.bottomRight());
            painter.drawLine(square.topRight(), square.bottomLeft());
        }
        QFont font = painter.font();
        // Only an empty cell gets the large centred number; otherwise the number stays small in
        // the corner, clear of the symbol.
        const bool large = largeNumbers && placed.isEmpty();
        font.setPixelSize(large ? 36 : 18);
        painter.setFont(font);
        painter.setPen(m_numberColor);
        painter.drawText(square.adjusted(5, 3, -5, -3), large ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop,
            QString::number(i + 1));
    }
    return image;
}

QImage PuzzleAnswer::viewPicture(qsizetype view) const
{
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(200, 190);
    // From here one unit is a cube edge before projection. The cube reaches about 0.816 up and
    // down from its centre, 180 pixels, so it spans 10 to 370 of the 400.
    painter.scale(220, 220);
    const Rotation &rotation = cubeRotations()[std::size_t(m_puzzle.views.at(view))];
    const std::array<FaceFrame, 6> frames = orientSymbols(m_puzzle, m_puzzle.arrangement);
    // The three visible faces of a cube never hide one another, so they can be drawn in any order.
    for (const int k : visibleSymbols(m_puzzle, view)) {
        const FaceFrame &frame = frames[std::size_t(k)];
        const QPointF u = project(rotation(frame.u));
        const QPointF v = project(rotation(frame.v));
        // The centre of a face is n / 2, and half of u and half of v back from it is the corner
        // where its picture starts. For u = +x, v = +y, n = +z that is (-0.5, -0.5, 0.5).
        const QPointF origin = (project(rotation(frame.n)) - u - v) / 2;
        painter.save();
        // Maps the unit square onto the projected face; true combines this with the scale set
        // above. The frame already includes the symbol's quarter turns, so its image is drawn
        // upright. Without save and restore the transforms of the faces would add up.
        painter.setTransform(QTransform(u.x(), u.y(), v.x(), v.y(), origin.x(), origin.y()), true);
        // The width is in face units too: 0.012 * 220 is about 2.6 pixels before the slant.
        painter.setPen(QPen(m_symbolColor, 0.012));
        painter.setBrush(m_faceColor);
        painter.drawRect(QRectF(0, 0, 1, 1));
        const QImage symbol = tinted(m_puzzle.symbols[std::size_t(k)].image, m_symbolColor);
        painter.drawImage(QRectF(0.12, 0.12, 0.76, 0.76), symbol, symbol.rect());
        painter.restore();
    }
    return image;
}

} // namespace Tests::Space::CubeUnfolding
