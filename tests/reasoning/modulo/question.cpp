/*
 * Builds a sign-flipping puzzle and keeps its boards in step with piece drags. The constructor
 * draws a start board and pieces, lays copies at random places and derives the target from them,
 * so a solution exists. A drag runs through startPieceDrag(), any number of setDragOrigin() calls,
 * then completePieceDrag() or cancelPieceDrag(), and endDrag() closes it. updateBoard() recomputes
 * a whole board from the start board and a piece list.
 */
#include "tests/reasoning/modulo/question.h"

#include <cmath>

#include "core/tests/random_source.h"
#include "tests/reasoning/modulo/test.h"

using namespace Qt::StringLiterals;

namespace Tests::Reasoning::Modulo {

namespace {

// Directions of the walk, from the top two bits of an engine output.
enum Direction : quint64 {
    Left = 0,
    Down = 1,
    Right = 2,
    Up = 3,
};

// Keeps the walk inside the piece's grid: row and col are unsigned, so a step left from 0 would
// wrap to a huge number.
bool allowed(quint64 direction, quint32 row, quint32 col)
{
    switch (direction) {
    case Left:
        return col > 0;
    case Down:
        return row < Piece::side - 1;
    case Right:
        return col < Piece::side - 1;
    default:
        return row > 0;
    }
}

// One sign product a row: + . + = +, + . - = -, - . - = +.
void fillRules(Board &rules)
{
    constexpr struct
    {
        quint32 row;
        quint32 col;
        Cell::Value value;
    } signs[] = { { 0, 0, Cell::Positive }, { 0, 2, Cell::Positive }, { 0, 4, Cell::Positive },
        { 2, 0, Cell::Positive }, { 2, 2, Cell::Negative }, { 2, 4, Cell::Negative }, { 4, 0, Cell::Negative },
        { 4, 2, Cell::Negative }, { 4, 4, Cell::Positive } };
    for (const auto &sign : signs)
        rules.setCell(sign.row, sign.col, sign.value);
}

} // namespace

Question::Question(quint32 boardSize, quint32 pieceCount, bool marked, Core::Tests::RandomSource &random)
    : m_startBoard(new Board(this, boardSize))
    , m_correctBoard(new Board(this, boardSize))
    , m_userBoard(new Board(this, boardSize))
    , m_rulesBoard(new Board(this, boardSize))
{
    m_startBoard->fill(Cell::Positive);
    // Makes 2 to boardSize draws. A cell drawn twice stays negative, since it is set and not
    // toggled, so fewer cells than draws may change.
    const auto flips = random.uniformInt<quint32>(0, boardSize - 2) + 2;
    for (quint32 i = 0; i < flips; ++i) {
        const auto row = random.uniformInt<quint32>(0, boardSize - 1);
        const auto col = random.uniformInt<quint32>(0, boardSize - 1);
        m_startBoard->setCell(row, col, Cell::Negative);
    }

    // A single-precision draw in [0, 1) from the top 24 bits of one output.
    float hue = float(random() >> 40) / float(1 << 24);
    // Spreads the hues evenly: four pieces starting at 0.9 get 0.9, 0.15, 0.4 and 0.65. The loop
    // marks the smaller half, two of five pieces and none of a single one.
    const float step = 1.0F / float(pieceCount);
    for (quint32 p = 0; p < pieceCount; ++p) {
        m_userPieces.append(makePiece(QColor::fromHsvF(hue, 0.7F, 0.95F, 1.0F), marked && p < pieceCount / 2, random));
        hue = std::fmod(hue + step, 1.0F);
    }
    // Without the shuffle the marked pieces would come first and the hues would run in order.
    random.shuffle(m_userPieces);

    // The target is built from copies, so the user's pieces stay unplaced. The largest origin,
    // boardSize - Piece::side, still keeps a piece's full square on the board.
    for (const Piece *piece : std::as_const(m_userPieces)) {
        Piece *copy = piece->copy(this);
        const auto x = random.uniformInt<quint32>(0, boardSize - Piece::side);
        const auto y = random.uniformInt<quint32>(0, boardSize - Piece::side);
        copy->place(QPoint(int(x), int(y)));
        m_correctPieces.append(copy);
    }
    m_correctBoard->fill(Cell::Positive);
    updateBoard(*m_correctBoard, m_correctPieces);
    m_userBoard->fill(Cell::Positive);
    updateBoard(*m_userBoard, m_userPieces);
    fillRules(*m_rulesBoard);
}

Piece *Question::makePiece(const QColor &color, bool marked, Core::Tests::RandomSource &random)
{
    auto *piece = new Piece(this, color);
    auto row = random.uniformInt<quint32>(0, Piece::side - 1);
    auto col = random.uniformInt<quint32>(0, Piece::side - 1);
    quint32 cells = 0;
    // The walk sets a cell wherever it stands on an empty one and passes over set cells without
    // counting them. Each step goes to a side neighbour, so the four cells are connected.
    do {
        if (!piece->cell(row, col)) {
            // cells is still the count before this one, so just the first cell of a marked piece
            // is positive.
            piece->setCell(row, col, cells == 0 && marked ? Cell::Positive : Cell::Negative);
            ++cells;
        }
        quint64 direction = 0;
        do
            direction = random() >> 62;
        while (!allowed(direction, row, col));
        switch (direction) {
        case Left:
            --col;
            break;
        case Down:
            ++row;
            break;
        case Right:
            ++col;
            break;
        default:
            --row;
        }
    } while (cells < 4);
    piece->shiftToOrigin();
    return piece;
}

void Question::updateBoard(Board &target, const QList<Piece *> &pieces) const
{
    // Starting from the start board keeps earlier results from piling up. Overlapping negatives
    // cancel: a positive cell under two of them gives 1 * -1 * -1 = 1.
    for (quint32 i = 0; i < target.size(); ++i) {
        for (quint32 j = 0; j < target.size(); ++j) {
            int value = m_startBoard->cell(i, j)->value();
            for (const Piece *piece : pieces) {
                if (piece != m_draggedPiece)
                    value *= piece->signAt(i, j);
            }
            target.setCell(i, j, Cell::Value(value));
        }
    }
}

QUrl Question::qmlUrl() const
{
    return Test::sceneUrl(u"Question.qml"_s);
}

int Question::score() const
{
    // Compares signs, not places, so another arrangement with the same result scores too.
    return m_userBoard->sameAs(*m_correctBoard) ? 1 : 0;
}

unsigned int Question::maxScore() const
{
    return 1;
}

bool Question::userCanGoToNext() const
{
    return m_userBoard->sameAs(*m_correctBoard);
}

Board *Question::correctBoard() const
{
    return m_correctBoard;
}

Board *Question::userBoard() const
{
    return m_userBoard;
}

Board *Question::rulesBoard() const
{
    return m_rulesBoard;
}

const Board &Question::startBoard() const
{
    return *m_startBoard;
}

const QList<Piece *> &Question::correctPieces() const
{
    return m_correctPieces;
}

const QList<Piece *> &Question::userPieces() const
{
    return m_userPieces;
}

void Question::startPieceDrag(Piece *piece)
{
    if (!m_userPieces.contains(piece))
        return;
    // An origin left from another piece's drag would drop this one where it may not fit.
    m_draggedPiece = piece;
    m_dragOriginValid = false;
    updateBoard(*m_userBoard, m_userPieces);
}

void Question::setDragOrigin(int dragRow, int dragCol)
{
    if (!m_draggedPiece) {
        m_userBoard->clearHovered();
        return;
    }
    // Signed values let the clamping below go negative, where unsigned subtraction would wrap.
    const auto size = qint64(m_userBoard->size());
    const auto height = qint64(m_draggedPiece->actualHeight());
    const auto width = qint64(m_draggedPiece->actualWidth());
    qint64 row = dragRow;
    qint64 col = dragCol;
    // On a side of 5, a piece two rows high dragged to row 4 is pulled back to 5 - 2 = 3. The next
    // test accepts rows down to -firstRow() and sends lower ones to 0; columns follow the same
    // rule.
    if (row + height > size)
        row = size - height;
    if (row < -qint64(m_draggedPiece->firstRow()))
        row = 0;
    if (col + width > size)
        col = size - width;
    if (col < -qint64(m_draggedPiece->firstCol()))
        col = 0;
    m_dragOrigin = QPoint(int(col), int(row));
    m_dragOriginValid = true;
    // Visits the whole board so that cells of the previous position lose their highlight. Testing
    // inside first keeps the piece indices within its height and width.
    for (qint64 i = 0; i < size; ++i) {
        for (qint64 j = 0; j < size; ++j) {
            const bool inside = i >= row && i < row + height && j >= col && j < col + width;
            m_userBoard->cell(i, j)->setHovered(inside && m_draggedPiece->cell(i - row, j - col));
        }
    }
}

void Question::cancelPieceDrag()
{
    if (m_draggedPiece) {
        // Must precede endDrag(), which forgets the piece and recomputes the board.
        m_draggedPiece->takeOff();
        endDrag();
    }
    m_userBoard->clearHovered();
}

void Question::completePieceDrag()
{
    if (m_draggedPiece && m_dragOriginValid) {
        // The others sink by one and the dropped piece takes the list size, which puts it on top.
        // Of three pieces, the latest dropped is at 3 and the one dropped before it at 2.
        for (Piece *piece : std::as_const(m_userPieces)) {
            if (piece != m_draggedPiece)
                piece->setZ(piece->z() - 1);
        }
        m_draggedPiece->setZ(double(m_userPieces.size()));
        m_draggedPiece->place(m_dragOrigin);
        endDrag();
    }
    m_userBoard->clearHovered();
}

void Question::endDrag()
{
    // Cleared before updateBoard(), which would otherwise still skip the piece. The signal comes
    // last so that listeners see the new board.
    m_draggedPiece = nullptr;
    m_dragOriginValid = false;
    updateBoard(*m_userBoard, m_userPieces);
    emit userCanGoToNextChanged();
}

QQmlListProperty<Piece> Question::correctPieceList()
{
    return QQmlListProperty<Piece>(this, &m_correctPieces);
}

QQmlListProperty<Piece> Question::userPieceList()
{
    return QQmlListProperty<Piece>(this, &m_userPieces);
}

} // namespace Tests::Reasoning::Modulo
