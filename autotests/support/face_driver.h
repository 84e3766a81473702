#pragma once

namespace Core::Questions {
class Question;
}

namespace TestSupport {

// How a candidate plays a question of faces dragged from a pool onto a die, through the calls its scene
// makes: a question with the lists "userFaces", "correctFaces" and "draggableFaces", the property
// "facesSymetrical" and the invokables startFaceDrag and completeFaceDrag, and faces with rotate().
// Rightly, each face goes to the direction of the correct face of its content, turned as it; wrongly,
// each goes to the place of the next one, which always holds another symbol.
class FaceDriver final
{
public:
    static bool drives(Core::Questions::Question *question);
    static void answerRightly(Core::Questions::Question *question);
    // False when the pool holds a single face, which has nowhere wrong to go.
    static bool answerWrongly(Core::Questions::Question *question);
};

} // namespace TestSupport
