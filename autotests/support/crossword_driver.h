#pragma once

namespace Core::Questions {
class Question;
}

namespace TestSupport {

// How a candidate fills a crossword question through the calls its scene makes, without knowing the
// solution: a question with the lists "wordPropositions" and "wordSlots" and the invokables
// selectWordProposition, placeWordInSlot and removeWordInSlot, whose slots tell whether they are
// "correct". Rightly, slot after slot, it tries the words left until every filled slot is correct,
// taking a word out again when no word fits a later slot; wrongly, it leaves the slots empty.
class CrosswordDriver final
{
public:
    static bool drives(Core::Questions::Question *question);
    static void answerRightly(Core::Questions::Question *question);
    static bool answerWrongly(Core::Questions::Question *question);
};

} // namespace TestSupport
