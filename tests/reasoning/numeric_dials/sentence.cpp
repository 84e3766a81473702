/*
 * Draws, judges and words sentences about two dials. A Sentence keeps positions, not dials, and
 * looks them up in its statement whenever isTrue() or makeSentence() runs, so the statement must
 * outlive it. The relation number picks both the comparison in plainlyTrue() and the words in
 * relationText(), so the two switches must agree. Negation is applied apart from them, as a
 * flipped result and another verb.
 */
#include "tests/reasoning/numeric_dials/sentence.h"

#include <QCoreApplication>
#include <QList>

#include "core/tests/random_source.h"
#include "tests/reasoning/numeric_dials/dial.h"
#include "tests/reasoning/numeric_dials/statement.h"

using namespace Qt::StringLiterals;

namespace Tests::Reasoning::NumericDials {

namespace {

// The odds of a negated sentence, in percent (one draw below or at this).
constexpr quint64 negatedOdds = 32;

// Taking the first two of a shuffled list gives two different entries without redrawing.
QList<QPoint> shuffledPositions(const Statement &statement, Core::Tests::RandomSource &random)
{
    QList<QPoint> positions;
    for (const Dial *dial : statement.dials())
        positions.append(dial->position);
    random.shuffle(positions);
    return positions;
}

bool plainlyTrue(int relation, const Dial &x, const Dial &y)
{
    switch (relation) {
    case GreaterThan:
        return x.value > y.value;
    case EqualTo:
        return x.value == y.value;
    // In a position x() is the row and y() the half-column. So (1, 1) is left of (0, 2) and also
    // below it, while dials of one row are neither above nor below each other.
    case LeftOf:
        return x.position.y() < y.position.y();
    case Above:
        return x.position.x() < y.position.x();
    case LowerThan:
        return x.value < y.value;
    case DifferentFrom:
        return x.value != y.value;
    case RightOf:
        return x.position.y() > y.position.y();
    case Below:
        return x.position.x() > y.position.x();
    default:
        return false;
    }
}

// The third argument of translate() is part of the key by which Qt finds a translation, so editing
// it detaches existing ones.
QString relationText(int relation)
{
    switch (relation) {
    case GreaterThan:
        return QCoreApplication::translate(
            "QObject", "greater than", "relation between two numeric values: the value of X is [greater than] Y");
    case EqualTo:
        return QCoreApplication::translate(
            "QObject", "equal to", "relation between two numeric values: the value of X is [equal to] Y");
    case LeftOf:
        return QCoreApplication::translate(
            "QObject", "to the left of", "relative position of dials: X is [to the left of] Y");
    case Above:
        return QCoreApplication::translate("QObject", "above", "relative position of dials: X is [above] Y");
    case LowerThan:
        return QCoreApplication::translate(
            "QObject", "lower than", "relation between two numeric values: the value of X is [lower than] Y");
    case DifferentFrom:
        return QCoreApplication::translate(
            "QObject", "different from", "relation between two numeric values: the value of X is [different from] Y");
    case RightOf:
        return QCoreApplication::translate(
            "QObject", "to the right of", "relative position of dials: X is [to the right of] Y");
    case Below:
        return QCoreApplication::translate("QObject", "below", "relative position of dials: X is [below] Y");
    default:
        return {};
    }
}

int kindAt(const Sentence &sentence, QPoint position)
{
    const Dial *dial = sentence.statement->dialAt(position);
    return dial ? dial->kind : -1;
}

} // namespace

// The 33 remainders from 0 to 32 give a negation. Members are initialised in their declared order,
// so the relation is drawn before the negation, and the shuffle comes last.
Sentence::Sentence(const Statement &statement, Core::Tests::RandomSource &random)
    : statement(&statement)
    , relation(random.uniformInt(0, 7))
    , negated(random() % 100 <= negatedOdds)
{
    const QList<QPoint> positions = shuffledPositions(statement, random);
    first = positions.value(0);
    second = positions.value(1);
}

Sentence::Sentence(const Statement &statement, int relation, bool negated, QPoint first, QPoint second)
    : statement(&statement)
    , relation(relation)
    , negated(negated)
    , first(first)
    , second(second)
{ }

bool Sentence::isTrue() const
{
    const Dial *x = statement->dialAt(first);
    const Dial *y = statement->dialAt(second);
    // A missing dial makes the sentence false even when it is negated.
    if (!x || !y)
        return false;
    // The comparison flips the result of a negated sentence: "isn't greater than" about two equal
    // values gives false != true, which is true.
    return plainlyTrue(relation, *x, *y) != negated;
}

bool isValueRelation(int relation)
{
    // The mask clears bits 0 and 2, so 0, 1, 4 and 5 become zero, while 2, 3, 6 and 7 keep bit 1.
    return (relation & ~5) == 0;
}

QString makeSentence(const Sentence &sentence)
{
    QString text;
    if (isValueRelation(sentence.relation))
        text += QCoreApplication::translate("QObject", "The level of", "[The level of] an aircraft dial") + u' ';
    text += gaugeName(kindAt(sentence, sentence.first)) + u' ';
    text += (sentence.negated ? QCoreApplication::translate("QObject", "isn't", "X [isn't] above Y")
                              : QCoreApplication::translate("QObject", "is", "X [is] above Y"))
        + u' ';
    text += relationText(sentence.relation) + u' ' + gaugeName(kindAt(sentence, sentence.second));
    // A sentence about places starts with a lower-case gauge name, hence the capital here.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace Tests::Reasoning::NumericDials
