#pragma once

#include <QPoint>
#include <QString>

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Reasoning::NumericDials {

class Statement;

// How a sentence relates dial X to dial Y. The values are fixed: sentences draw them. The relations
// of the numbers are those r with r & ~5 == 0; the others are of the places on the panel.
enum Relation {
    GreaterThan = 0,
    EqualTo = 1,
    LeftOf = 2,
    Above = 3,
    LowerThan = 4,
    DifferentFrom = 5,
    RightOf = 6,
    Below = 7,
};

// "X is <relation> Y" about two different dials of a statement, or its negation.
struct Sentence
{
    // A random relation, negated about one time in three, about two dials of the statement's, which
    // must have two at least.
    Sentence(const Statement &statement, Core::Tests::RandomSource &random);
    Sentence(const Statement &statement, int relation, bool negated, QPoint first, QPoint second);

    bool isTrue() const;

    const Statement *statement;
    int relation;
    bool negated;
    // The positions of X and Y.
    QPoint first;
    QPoint second;
};

bool isValueRelation(int relation);
// The sentence as the candidate reads it, without a full stop: "The level of speed is greater than
// fuel", "Pressure isn't above engine".
QString makeSentence(const Sentence &sentence);

} // namespace Tests::Reasoning::NumericDials
