/*
 * Pins down how a list of signed terms is written out and worked out. Each table row gives one
 * list with both its text and its value, so the two functions are held to the same reading of it.
 * Times and divide act on the term before them, from left to right and in whole numbers, and the
 * finished terms are then added or subtracted. Further tests cover an empty list, a null list and
 * a division by zero.
 */
#include "tests/multitasking/term_list.h"

#include <QTest>

#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Tests::Multitasking::Term;
using Tests::Multitasking::TermList;

namespace {

// The functions under test take a shared pointer to a constant list, so a row's list cannot be
// altered between formatting and evaluating.
std::shared_ptr<const TermList> terms(std::initializer_list<Term> list)
{
    return std::make_shared<const TermList>(list);
}

} // namespace

Q_DECLARE_METATYPE(std::shared_ptr<const TermList>)

class TermListTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void textAndValue_data()
    {
        QTest::addColumn<std::shared_ptr<const TermList>>("list");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        const Term::Operation plus = Term::Plus;
        const Term::Operation minus = Term::Minus;
        const Term::Operation times = Term::Times;
        const Term::Operation divide = Term::Divide;
        // The product belongs to the 3 before it: 12 + 5 - 12 is 5. Strict left to right would
        // give 56.
        QTest::newRow("products first") << terms({ { plus, 12 }, { plus, 5 }, { minus, 3 }, { times, 4 } })
                                        << u"12 + 5 \u2212 3 \u00d7 4"_s << 5;
        QTest::newRow("leading minus") << terms({ { minus, 7 }, { plus, 2 } }) << u"\u2212 7 + 2"_s << -5;
        // A leading minus is written except before a 0, which stands without a sign.
        QTest::newRow("minus zero first") << terms({ { minus, 0 }, { minus, 5 } }) << u"0 \u2212 5"_s << -5;
        QTest::newRow("zeros") << terms({ { plus, 0 }, { plus, 0 } }) << u"0 + 0"_s << 0;
        QTest::newRow("single") << terms({ { plus, 7 } }) << u"7"_s << 7;
        QTest::newRow("single minus") << terms({ { minus, 7 } }) << u"\u2212 7"_s << -7;
        // There is no term before it to multiply, so it adds nothing to the value, yet the sign is
        // still written.
        QTest::newRow("leading times") << terms({ { times, 7 } }) << u"\u00d7 7"_s << 0;
        QTest::newRow("minus zero then plus") << terms({ { minus, 0 }, { plus, 3 } }) << u"0 + 3"_s << 3;
        QTest::newRow("truncating quotient") << terms({ { plus, 7 }, { divide, 2 } }) << u"7 \u00f7 2"_s << 3;
        QTest::newRow("quotient below 1") << terms({ { plus, 1 }, { divide, 3 } }) << u"1 \u00f7 3"_s << 0;
        QTest::newRow("product subtracted")
            << terms({ { plus, 10 }, { minus, 2 }, { times, 3 } }) << u"10 \u2212 2 \u00d7 3"_s << 4;
        QTest::newRow("chain into the first") << terms({ { plus, 2 }, { times, 3 }, { times, 4 }, { minus, 5 } })
                                              << u"2 \u00d7 3 \u00d7 4 \u2212 5"_s << 19;
        // The quotient is cut to 3 before the multiplication, giving 9. Multiplying first would
        // give 21 / 2, cut to 10.
        QTest::newRow("left to right") << terms({ { plus, 7 }, { divide, 2 }, { times, 3 } })
                                       << u"7 \u00f7 2 \u00d7 3"_s << 9;
        // The sign goes with the whole product: -20 + 30.
        QTest::newRow("negative product")
            << terms({ { minus, 4 }, { times, 5 }, { plus, 30 } }) << u"\u2212 4 \u00d7 5 + 30"_s << 10;
        // 7 is none of the four operations. The number is written without a sign and left out of
        // the value: 4 + 1.
        QTest::newRow("unknown operation") << terms({ { plus, 4 }, { 7, 9 }, { plus, 1 } }) << u"4 9 + 1"_s << 5;
        // The sum wraps at 32 bits: 4294967297 less 4294967296 is 1.
        QTest::newRow("wrapping") << terms({ { plus, 4294967295u }, { plus, 2 } }) << u"4294967295 + 2"_s << 1;
    }

    void textAndValue()
    {
        QFETCH(std::shared_ptr<const TermList>, list);
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(Tests::Multitasking::formatTerms(list), text);
        QCOMPARE(Tests::Multitasking::evaluateTerms(list), value);
    }

    void anEmptyListIsEmptyAndWorthNothing()
    {
        QCOMPARE(Tests::Multitasking::formatTerms(terms({})), QString());
        QCOMPARE(Tests::Multitasking::evaluateTerms(terms({})), 0);
        // Evaluating accepts a null pointer and treats it like an empty list.
        QCOMPARE(Tests::Multitasking::evaluateTerms(nullptr), 0);
    }

    // A division by 0 counts 0 for the term divided, and the rest of the sum stands.
    void aDivisionByZeroCountsZeroWithAWarning()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"division by 0"_s));
        // 5 + 7 / 0 keeps the 5, because only the term being divided becomes 0.
        QCOMPARE(
            Tests::Multitasking::evaluateTerms(terms({ { Term::Plus, 5 }, { Term::Plus, 7 }, { Term::Divide, 0 } })),
            5);
    }
};

// Only text and numbers are tested, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TermListTest)
#include "term_list_test.moc"
