#pragma once

namespace Core::Questions {
class Question;
}

namespace TestSupport {

// How a candidate plays a question of a ball steered with the arrow keys through a turning maze: a
// question with the properties "route" (cells as points, x the column), "ballPosition" (the ball's
// top-left corner in cell units, the ball 0.8 of a cell) and "angle" (the maze's clockwise turn in
// degrees), and the slot step() that its timer runs. Rightly, the keys are pressed as the application
// would deliver them, step after step, to bring the ball from cell middle to cell middle along the whole
// route; wrongly, the ball is never moved.
class MazeDriver final
{
public:
    static bool drives(Core::Questions::Question *question);
    // False when the ball could not be brought to the end.
    static bool answerRightly(Core::Questions::Question *question);
    // False for a route of one cell, which the ball already stands on.
    static bool answerWrongly(Core::Questions::Question *question);
};

} // namespace TestSupport
