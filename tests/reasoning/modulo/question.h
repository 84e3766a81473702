#pragma once

#include <QList>
#include <QPoint>
#include <QQmlListProperty>

#include "core/questions/question.h"
#include "tests/reasoning/modulo/board.h"

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Reasoning::Modulo {

// A board of signs to turn into the target board by laying pieces on it: each cell of a piece
// multiplies the sign under it. The target is the same pieces laid at random.
class Question final : public Core::Questions::Question
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Question)
    Q_PROPERTY(Tests::Reasoning::Modulo::Board *correctBoard READ correctBoard CONSTANT)
    Q_PROPERTY(Tests::Reasoning::Modulo::Board *userBoard READ userBoard CONSTANT)
    Q_PROPERTY(Tests::Reasoning::Modulo::Board *rulesBoard READ rulesBoard CONSTANT)
    Q_PROPERTY(QQmlListProperty<Tests::Reasoning::Modulo::Piece> correctPieces READ correctPieceList CONSTANT)
    Q_PROPERTY(QQmlListProperty<Tests::Reasoning::Modulo::Piece> userPieces READ userPieceList CONSTANT)

public:
    // boardSize at least 5, pieceCount at least 1; marked pieces start their walk on a positive cell.
    Question(quint32 boardSize, quint32 pieceCount, bool marked, Core::Tests::RandomSource &random);
    ~Question() override = default;

    QUrl qmlUrl() const override;
    int score() const override;
    unsigned int maxScore() const override;
    bool userCanGoToNext() const override;

    Board *correctBoard() const;
    Board *userBoard() const;
    Board *rulesBoard() const;
    const Board &startBoard() const;
    const QList<Piece *> &correctPieces() const;
    const QList<Piece *> &userPieces() const;

    // Pieces of another question are ignored: the scene may only move this question's own.
    Q_INVOKABLE void startPieceDrag(Tests::Reasoning::Modulo::Piece *piece);
    Q_INVOKABLE void setDragOrigin(int dragRow, int dragCol);
    Q_INVOKABLE void cancelPieceDrag();
    Q_INVOKABLE void completePieceDrag();

private:
    Piece *makePiece(const QColor &color, bool marked, Core::Tests::RandomSource &random);
    void updateBoard(Board &target, const QList<Piece *> &pieces) const;
    void endDrag();
    QQmlListProperty<Piece> correctPieceList();
    QQmlListProperty<Piece> userPieceList();

    Board *const m_startBoard;
    Board *const m_correctBoard;
    Board *const m_userBoard;
    Board *const m_rulesBoard;
    QList<Piece *> m_userPieces;
    QList<Piece *> m_correctPieces;
    QPoint m_dragOrigin;
    bool m_dragOriginValid = false;
    Piece *m_draggedPiece = nullptr;
};

} // namespace Tests::Reasoning::Modulo
