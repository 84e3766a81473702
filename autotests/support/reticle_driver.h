#pragma once

namespace Core::Questions {
class Question;
}

namespace TestSupport {

// How a candidate plays a question of a drifting reticle with two judgements: a question with the
// properties "reticleMovingUp", "reticleMovingRight", "reticleMovingDown" and "reticleMovingLeft", the
// signal reticleMovingChanged(), the pictures "questionImagePath" and "followingImagePath" and the truth
// "firstEquationTrue". Rightly, through the keys as the application delivers them: at every change of the
// drift the arrow of its way alone is held, Space is pressed when the pictures are identical and F when the
// equation is false. Wrongly, no arrow is held and both judgements are the wrong ones.
class ReticleDriver final
{
public:
    static bool drives(Core::Questions::Question *question);
    static bool answerRightly(Core::Questions::Question *question);
    static bool answerWrongly(Core::Questions::Question *question);
};

} // namespace TestSupport
