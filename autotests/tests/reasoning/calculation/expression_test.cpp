/*
 * Checks the calculation trees in two ways. Trees built by hand through the small factory helpers
 * are compared with the exact text and value they must give, and asked whether a letter could be
 * worked out from their result. Random trees are then drawn from seeded sources, and a second
 * source with the same seed repeats the expected draws, so that both content and number of draws
 * are pinned. Each case starts with unexpected warnings turned into failures, so a refusal must
 * announce its warning beforehand.
 */
#include "tests/reasoning/calculation/expression.h"

#include <algorithm>
#include <functional>
#include <limits>

#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "core/tests/random_source.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/calculation/random_expression.h"

using namespace Qt::StringLiterals;
using namespace Tests::Reasoning::Calculation;
using Core::Tests::RandomSource;

namespace {

ExpressionPointer number(int value)
{
    return std::make_unique<Literal>(value);
}

// The letter comes first here but second in Literal, so that the calls below read as "A is 5".
ExpressionPointer variable(QChar letter, int value)
{
    return std::make_unique<Literal>(value, letter);
}

// Both operands are taken by value and moved on, so the new node owns its whole subtree.
ExpressionPointer sum(ExpressionPointer left, ExpressionPointer right)
{
    return std::make_unique<Sum>(std::move(left), std::move(right));
}

ExpressionPointer product(ExpressionPointer left, ExpressionPointer right)
{
    return std::make_unique<Product>(std::move(left), std::move(right));
}

// Grouping is a node of its own: the cases below wrap a sum in it before making the sum a factor.
ExpressionPointer parentheses(ExpressionPointer child)
{
    return std::make_unique<Parentheses>(std::move(child));
}

using Factory = std::function<ExpressionPointer()>;

} // namespace

class ExpressionTest : public QObject
{
    Q_OBJECT

private slots:
    // The expected texts use English group separators, as in "2,147,483,647", so the locale must
    // not depend on the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // A tree has a single owner and cannot be copied into a data table, so each row holds a
    // copyable function that builds it.
    void printsAndEvaluates_data()
    {
        QTest::addColumn<Factory>("expression");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("negative literal") << Factory([] { return number(-3); }) << u"\u2212 3"_s << -3;
        // A negative right term gives its sign to the sum: 4 and -3 print as "4 − 3", not "4 + −
        // 3", and still add up to 1.
        QTest::newRow("plus a negative") << Factory([] { return sum(number(4), number(-3)); }) << u"4 \u2212 3"_s << 1;
        QTest::newRow("plus") << Factory([] { return sum(number(4), number(3)); }) << u"4 + 3"_s << 7;
        // A negative right factor is put in brackets, and the multiplication sign is then left
        // out. On the left, as in the next row, the same number stands bare.
        QTest::newRow("times a negative")
            << Factory([] { return product(number(4), number(-3)); }) << u"4(\u2212 3)"_s << -12;
        QTest::newRow("negative times") << Factory([] { return product(number(-3), number(4)); })
                                        << u"\u2212 3 \u00D7 4"_s << -12;
        QTest::newRow("times a variable")
            << Factory([] { return product(number(3), variable(u'A', 5)); }) << u"3A"_s << 15;
        // The sign is implied only before a letter or a bracket. A number on the right keeps it,
        // since "A3" would not read as a product.
        QTest::newRow("variable times") << Factory([] { return product(variable(u'A', 5), number(3)); })
                                        << u"A \u00D7 3"_s << 15;
        QTest::newRow("sum times") << Factory([] { return product(parentheses(sum(number(1), number(2))), number(3)); })
                                   << u"(1 + 2) \u00D7 3"_s << 9;
        QTest::newRow("times a sum") << Factory([] {
            return product(number(3), parentheses(sum(number(4), number(5))));
        }) << u"3(4 + 5)"_s << 27;
        QTest::newRow("product of products")
            << Factory([] { return product(product(number(2), number(3)), number(4)); }) << u"2 \u00D7 3 \u00D7 4"_s
            << 24;
        // Overflow wraps round as in 32-bit two's complement: 2147483647 + 1 gives -2147483648.
        QTest::newRow("sum wraps") << Factory([] { return sum(number(std::numeric_limits<int>::max()), number(1)); })
                                   << u"2,147,483,647 + 1"_s << std::numeric_limits<int>::min();
        // The full product is 4294967294, which is 2 to the 32nd less 2, so it wraps to -2.
        QTest::newRow("product wraps") << Factory(
            [] { return product(number(std::numeric_limits<int>::max()), number(2)); })
                                       << u"2,147,483,647 \u00D7 2"_s << -2;
    }

    void printsAndEvaluates()
    {
        QFETCH(Factory, expression);
        QFETCH(QString, text);
        QFETCH(int, value);
        const auto built = expression();
        QCOMPARE(built->text(), text);
        QCOMPARE(built->value(), value);
    }

    // A letter multiplied by 0 leaves no trace in the result, so its value could not be worked out
    // from it. The rows place that zero on either side, inside a sum and deeper in the tree.
    void solvability_data()
    {
        QTest::addColumn<Factory>("expression");
        QTest::addColumn<bool>("solvable");
        QTest::newRow("variable") << Factory([] { return variable(u'A', 2); }) << true;
        QTest::newRow("variable times 0") << Factory([] { return product(variable(u'A', 2), number(0)); }) << false;
        QTest::newRow("0 times variable") << Factory([] { return product(number(0), variable(u'A', 2)); }) << false;
        QTest::newRow("variable times 2") << Factory([] { return product(variable(u'A', 2), number(2)); }) << true;
        // The question is asked about A, so B being lost to the zero does not count.
        QTest::newRow("another variable times 0")
            << Factory([] { return product(variable(u'B', 2), number(0)); }) << true;
        // The other factor is judged by its value, not by its look: 3 and -3 add up to 0.
        QTest::newRow("variable times a sum of 0")
            << Factory([] { return product(variable(u'A', 2), parentheses(sum(number(3), number(-3)))); }) << false;
        // Here A is inside the bracket and the factor outside it is 3, so A still affects the
        // result.
        QTest::newRow("variable times a sum of 0, inside")
            << Factory([] { return product(number(3), parentheses(sum(variable(u'A', 2), number(-3)))); }) << true;
        // The zero product is only one term of a sum, yet the answer for the whole tree must be
        // false.
        QTest::newRow("deep in a sum") << Factory([] { return sum(number(1), product(number(0), variable(u'A', 2))); })
                                       << false;
    }

    void solvability()
    {
        QFETCH(Factory, expression);
        QFETCH(bool, solvable);
        QCOMPARE(expression()->isSolvableFor(u'A'), solvable);
    }

    // Zero is left out of a wider range, and so is 1 when the range is 1 to 10, although 1 stays
    // in the range around zero. A range of one value gives that value, even when it is 0.
    void literalValues_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QList<int>>("values");
        QList<int> aroundZero;
        for (int v = -10; v <= 10; ++v)
            if (v != 0)
                aroundZero.append(v);
        QTest::newRow("around 0") << -10 << 10 << aroundZero;
        QTest::newRow("positive") << 1 << 10 << QList<int> { 2, 3, 4, 5, 6, 7, 8, 9, 10 };
        QTest::newRow("one value") << 7 << 7 << QList<int> { 7 };
        QTest::newRow("zero alone") << 0 << 0 << QList<int> { 0 };
    }

    void literalValues()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(QList<int>, values);
        // The fixed seed makes the run repeatable, and 2000 draws for at most 20 expected values
        // leave ample room for each to turn up.
        RandomSource random(11);
        QSet<int> seen;
        for (int i = 0; i < 2000; ++i)
            seen.insert(randomLiteralValue(random, minimum, maximum));
        // A QSet has no fixed order, so the values are sorted before they are compared with the
        // ascending list.
        QList<int> sorted(seen.begin(), seen.end());
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, values);
    }

    void oneValueRangeDrawsNothing()
    {
        // Two sources with one seed stay in step only while the same draws are made from both, so
        // comparing their next numbers at the end shows whether anything more was drawn.
        RandomSource random(5);
        RandomSource reference(5);
        const auto expression = randomExpression(random, { 4, 4, false, false }, 3);
        QCOMPARE(expression->text(), u"4 + 4 + 4"_s);
        // Only the two splits drew.
        reference.uniformInt<quint64>(1, 2);
        // Three literals split into 1 and 2, or 2 and 1, and the pair can then split only into 1
        // and 1. The call is repeated here all the same to mirror the second split.
        reference.uniformInt<quint64>(1, 1);
        QCOMPARE(random(), reference());
    }

    // The literals are drawn first to last, the tree takes them back from the last, and the product
    // at the end draws its left factor first.
    void drawOrder()
    {
        for (quint64 seed = 1; seed <= 50; ++seed) {
            RandomSource random(seed);
            RandomSource reference(seed);
            // Of the four literals the closing product takes two, which leaves two for the sum
            // before it.
            const auto expression = randomExpression(random, { -9, 9, true, false }, 4);
            const int first = randomLiteralValue(reference, -9, 9);
            const int second = randomLiteralValue(reference, -9, 9);
            reference.uniformInt<quint64>(1, 1);
            // The factors are drawn in separate statements because C++ does not fix the order in
            // which function arguments are evaluated.
            const int a = randomLiteralValue(reference, -9, 9);
            const int b = randomLiteralValue(reference, -9, 9);
            // With draws 2, 5, 3 and 4 this gives "5 + 2 + 3 × 4": the first literal drawn ends up
            // second.
            const auto expected = sum(sum(number(second), number(first)), product(number(a), number(b)));
            QCOMPARE(expression->text(), expected->text());
            QCOMPARE(random(), reference());
        }
    }

    void shapesOverSeeds_data()
    {
        QTest::addColumn<bool>("endWithMultiplication");
        QTest::addColumn<bool>("allowProducts");
        QTest::addColumn<int>("literalCount");
        QTest::newRow("sums") << false << false << 6;
        QTest::newRow("products") << false << true << 7;
        QTest::newRow("ending with a product") << true << true << 5;
        QTest::newRow("one literal") << false << true << 1;
        // Three is the smallest count that can end with a product: one literal, then the two
        // factors.
        QTest::newRow("a product alone after one") << true << false << 3;
    }

    void shapesOverSeeds()
    {
        QFETCH(bool, endWithMultiplication);
        QFETCH(bool, allowProducts);
        QFETCH(int, literalCount);
        // Accepts endings such as " + 3 × 4" and " − 3(− 4)". Both factors must be digits, so the
        // given letter may not land in the closing product.
        const QRegularExpression endsWithProduct(u" [+\u2212] ?[0-9]+(\\(\u2212 [0-9]+\\)| \u00D7 [0-9]+)$"_s);
        for (quint64 seed = 1; seed <= 300; ++seed) {
            RandomSource random(seed);
            Literals given;
            given.push_back(std::make_unique<Literal>(3, u'A'));
            const auto expression = randomExpression(
                random, { -20, 20, endWithMultiplication, allowProducts }, literalCount, std::move(given));
            // The given variable counts as one of the literals, so it takes a place instead of
            // adding one.
            QCOMPARE(expression->literalCount(), literalCount);
            const QString text = expression->text();
            QCOMPARE(text.count(u'A'), 1);
            // With both switches off the text is a plain sum. Brackets are ruled out too, because
            // negative terms print as subtractions.
            if (!allowProducts && !endWithMultiplication)
                QVERIFY2(!text.contains(u'\u00D7') && !text.contains(u'('), qPrintable(text));
            if (endWithMultiplication)
                QVERIFY2(endsWithProduct.match(text).hasMatch(), qPrintable(text));
            // The first call took the given literals away by move, so the repeat needs a fresh
            // list as well as a fresh source.
            RandomSource again(seed);
            Literals sameGiven;
            sameGiven.push_back(std::make_unique<Literal>(3, u'A'));
            QCOMPARE(randomExpression(
                         again, { -20, 20, endWithMultiplication, allowProducts }, literalCount, std::move(sameGiven))
                         ->text(),
                text);
        }
    }

    void refusesWhatCannotBeBuilt_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("endWithMultiplication");
        QTest::addColumn<int>("literalCount");
        QTest::addColumn<QString>("warning");
        const QString cannot = u"cannot be made"_s;
        QTest::newRow("no literal") << 1 << 9 << false << 0 << cannot;
        QTest::newRow("negative count") << 1 << 9 << false << -4 << cannot;
        // A closing product needs a term before it, so two literals are refused although they
        // would fill the product itself.
        QTest::newRow("a product alone") << 1 << 9 << true << 2 << cannot;
        QTest::newRow("fewer than the product") << 1 << 9 << true << 1 << cannot;
        QTest::newRow("huge count") << 1 << 9 << false << std::numeric_limits<int>::max() << cannot;
        QTest::newRow("reversed range") << 9 << 1 << false << 3 << u"reversed"_s;
    }

    void refusesWhatCannotBeBuilt()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(bool, endWithMultiplication);
        QFETCH(int, literalCount);
        QFETCH(QString, warning);
        RandomSource random(3);
        // The expected warning has to be registered before the call. The test fails if it never
        // comes, and init() makes any other warning a failure.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
        QVERIFY(!randomExpression(random, { minimum, maximum, endWithMultiplication, true }, literalCount));
    }

    // The closing product takes two of the three literals for its own numbers, which leaves one
    // place for the two given variables.
    void refusesMoreVariablesThanLiterals()
    {
        RandomSource random(3);
        Literals given;
        given.push_back(std::make_unique<Literal>(1, u'A'));
        given.push_back(std::make_unique<Literal>(2, u'B'));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"2 variables ending with a product cannot"_s));
        QVERIFY(!randomExpression(random, { 1, 9, true, true }, 3, std::move(given)));
    }
};

QTEST_GUILESS_MAIN(ExpressionTest)
#include "expression_test.moc"
