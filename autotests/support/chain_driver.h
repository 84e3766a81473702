#pragma once

namespace Core::Questions {
class AlternatingPropertySequencesQuestionBase;
}

namespace TestSupport {

// How a candidate works a chain question out through its scene's clicks, without knowing the kind's
// order: trying the unchecked items until one continues the chain, and after a wrong click, which
// starts the chain again, clicking the links found so far once more.
class ChainDriver final
{
public:
    // Checks every item, the longest chain being the whole grid.
    static void answerRightly(Core::Questions::AlternatingPropertySequencesQuestionBase *question);
    // Clicks until a click breaks the chain; false when none did before the chain was whole.
    static bool answerWrongly(Core::Questions::AlternatingPropertySequencesQuestionBase *question);
};

} // namespace TestSupport
