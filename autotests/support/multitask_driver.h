#pragma once

namespace Core::Questions {
class Question;
}

namespace TestSupport {

// How a candidate plays a question of sub-tasks run side by side and scored continuously: a question with
// the properties "aimingQuestion", "calculationQuestion", "gaugesQuestion" and "lettersQuestion" (each a
// sub-task or null) and the signal scoresChanged() of its 16 ms refresh. Rightly, through the keys as the
// application delivers them: the result is typed and validated and the reference letters are marked at
// once, and at every refresh the arrows bring the reticle onto the circle ("circlePosition" and
// "reticlePosition") and the gauge furthest from its centre is selected, taken, steered back and let go
// (gaugeValue, gaugeActive and gaugeSelected of the gauges, 0 and 3 horizontal). Wrongly, nothing is played.
class MultitaskDriver final
{
public:
    static bool drives(Core::Questions::Question *question);
    static bool answerRightly(Core::Questions::Question *question);
    // Always possible: a sub-task left alone loses its score.
    static bool answerWrongly(Core::Questions::Question *question);
};

} // namespace TestSupport
