#pragma once

namespace Core::Questions {
class Question;
}

namespace TestSupport {

// How a candidate plays a question of pieces laid on a board, through the calls its scene makes: a
// question with the lists "userPieces" and "correctPieces" and the invokables startPieceDrag,
// setDragOrigin and completePieceDrag. Rightly, each piece goes where its correct copy lies; wrongly,
// the board is left as it starts, or, where that already solves it, one piece is laid on it.
class PieceDriver final
{
public:
    static bool drives(Core::Questions::Question *question);
    static void answerRightly(Core::Questions::Question *question);
    static bool answerWrongly(Core::Questions::Question *question);
};

} // namespace TestSupport
