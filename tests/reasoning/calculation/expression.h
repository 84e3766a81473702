#pragma once

#include <memory>

#include <QChar>
#include <QString>

namespace Tests::Reasoning::Calculation {

// A node of an integer calculation as the calculation kinds show it. Values wrap around on 32-bit
// overflow instead of being undefined, since the literal ranges come from the variant.
class Expression
{
    Q_DISABLE_COPY_MOVE(Expression)

public:
    Expression() = default;
    virtual ~Expression() = default;

    virtual int literalCount() const = 0;
    virtual int value() const = 0;
    // True only for a literal standing for that variable.
    virtual bool isVariable(QChar letter) const = 0;
    // False when an equation over this expression could not be solved for the variable because it
    // is a factor of a product whose other factor is 0.
    virtual bool isSolvableFor(QChar letter) const = 0;
    // With U+00D7 for products and U+2212 followed by a space for negative numbers.
    virtual QString text() const = 0;
};

using ExpressionPointer = std::unique_ptr<Expression>;

// A number as the calculations show it: a negative one with U+2212 and a space ("− 3").
QString shownNumber(qint64 number);

// A number, or a capital letter standing for a variable whose hidden value is the number.
class Literal final : public Expression
{
public:
    explicit Literal(int value, QChar letter = {});

    int literalCount() const override;
    int value() const override;
    bool isVariable(QChar letter) const override;
    bool isSolvableFor(QChar letter) const override;
    QString text() const override;

private:
    const int m_value;
    const QChar m_letter;
};

class Parentheses final : public Expression
{
public:
    explicit Parentheses(ExpressionPointer child);

    int literalCount() const override;
    int value() const override;
    bool isVariable(QChar letter) const override;
    bool isSolvableFor(QChar letter) const override;
    QString text() const override;

private:
    const ExpressionPointer m_child;
};

class BinaryOperation : public Expression
{
public:
    BinaryOperation(ExpressionPointer left, ExpressionPointer right);
    ~BinaryOperation() override;

    int literalCount() const override;
    bool isVariable(QChar letter) const override;
    bool isSolvableFor(QChar letter) const override;

protected:
    const Expression &left() const;
    const Expression &right() const;

private:
    ExpressionPointer m_left;
    ExpressionPointer m_right;
};

class Sum final : public BinaryOperation
{
public:
    using BinaryOperation::BinaryOperation;

    int value() const override;
    QString text() const override;
};

// Printed with an implied multiplication when the right factor starts with a parenthesis or a
// letter ("3(4 + 5)", "2A"), else with " × ".
class Product final : public BinaryOperation
{
public:
    using BinaryOperation::BinaryOperation;

    int value() const override;
    bool isSolvableFor(QChar letter) const override;
    QString text() const override;
};

} // namespace Tests::Reasoning::Calculation
