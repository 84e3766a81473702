/*
 * Evaluates and prints a calculation held as a tree in which each node owns its operands. Values,
 * texts and literal counts are worked out afresh by recursion on each call, with nothing cached.
 * Parentheses change the text but not the value, so whoever builds the tree must put them where
 * the printed precedence would otherwise differ from the tree's.
 */
#include "tests/reasoning/calculation/expression.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace Tests::Reasoning::Calculation {

namespace {

constexpr QChar minusSign = u'\u2212';

// Two's complement wrapping, defined for the conversion back to int since C++20.
int wrapped(quint32 value)
{
    // For example 2147483647 + 1 is 2147483648 unsigned and comes back as -2147483648.
    return static_cast<int>(value);
}

} // namespace

QString shownNumber(qint64 number)
{
    // The default locale also groups the digits: 1234 reads "1,234" in English.
    return QLocale().toString(number).replace(u'-', u"\u2212 "_s);
}

Literal::Literal(int value, QChar letter)
    : m_value(value)
    , m_letter(letter)
{ }

int Literal::literalCount() const
{
    return 1;
}

int Literal::value() const
{
    return m_value;
}

bool Literal::isVariable(QChar letter) const
{
    // A plain number has a null letter; without the first test it would match a null letter asked
    // for.
    return !m_letter.isNull() && m_letter == letter;
}

bool Literal::isSolvableFor(QChar) const
{
    return true;
}

QString Literal::text() const
{
    if (!m_letter.isNull())
        return QString(m_letter);
    return shownNumber(m_value);
}

Parentheses::Parentheses(ExpressionPointer child)
    : m_child(std::move(child))
{ }

int Parentheses::literalCount() const
{
    return m_child->literalCount();
}

int Parentheses::value() const
{
    return m_child->value();
}

bool Parentheses::isVariable(QChar) const
{
    return false;
}

bool Parentheses::isSolvableFor(QChar letter) const
{
    return m_child->isSolvableFor(letter);
}

QString Parentheses::text() const
{
    return u'(' + m_child->text() + u')';
}

BinaryOperation::BinaryOperation(ExpressionPointer left, ExpressionPointer right)
    : m_left(std::move(left))
    , m_right(std::move(right))
{
    Q_ASSERT(m_left && m_right);
}

BinaryOperation::~BinaryOperation()
{
    m_right.reset();
    m_left.reset();
}

int BinaryOperation::literalCount() const
{
    return m_left->literalCount() + m_right->literalCount();
}

bool BinaryOperation::isVariable(QChar) const
{
    return false;
}

bool BinaryOperation::isSolvableFor(QChar letter) const
{
    return m_left->isSolvableFor(letter) && m_right->isSolvableFor(letter);
}

const Expression &BinaryOperation::left() const
{
    return *m_left;
}

const Expression &BinaryOperation::right() const
{
    return *m_right;
}

int Sum::value() const
{
    // Added as unsigned because overflow of a signed sum is undefined.
    return wrapped(static_cast<quint32>(left().value()) + static_cast<quint32>(right().value()));
}

QString Sum::text() const
{
    // A right side that starts with a minus brings its own sign, so 2 and -3 print as "2 − 3" and
    // not "2 + − 3".
    const QString rightText = right().text();
    return left().text() + (rightText.startsWith(minusSign) ? u" "_s : u" + "_s) + rightText;
}

int Product::value() const
{
    return wrapped(static_cast<quint32>(left().value()) * static_cast<quint32>(right().value()));
}

bool Product::isSolvableFor(QChar letter) const
{
    if (!left().isSolvableFor(letter) || !right().isSolvableFor(letter))
        return false;
    // The base class checks what lies inside each factor; here the variable itself must not be
    // multiplied by 0, since neither A × 0 nor 0 × A tells anything about A.
    if (left().isVariable(letter) && right().value() == 0)
        return false;
    if (right().isVariable(letter))
        return left().value() != 0;
    return true;
}

QString Product::text() const
{
    // A negative right factor gets parentheses before the sign is chosen, so 3 times -4 starts
    // with "(" and prints as "3(− 4)", without "×".
    QString rightText = right().text();
    if (rightText.startsWith(minusSign))
        rightText = u'(' + rightText + u')';
    const bool implied = rightText.startsWith(u'(') || rightText.front().isLetter();
    return left().text() + (implied ? QString() : u" \u00D7 "_s) + rightText;
}

} // namespace Tests::Reasoning::Calculation
