/*
 * Checks the laws over whole numbers, types 17 to 35, against fixed tables and against a second
 * random source. The tables give each type values that follow it and values that break it, its
 * parameter range and, for some, its wording. The drawing tests seed two sources alike and replay
 * on one the calls that the law should make on the other, so a law that draws from another range,
 * or once too often, soon gives different numbers. Each test builds its own laws, so they can run
 * in any order.
 */
#include "tests/reasoning/laws/number_law.h"

#include <QTest>

#include "core/tests/random_source.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Tests::Reasoning::Laws::Law;
using Tests::Reasoning::Laws::NumberItem;
using Tests::Reasoning::Laws::NumberLaw;
using Tests::Reasoning::Laws::numberLaws;
using Tests::Reasoning::Laws::NumberValue;

namespace {

// create() takes the type alone, so the parameter is set afterwards. Rows pass -1 for a type
// without parameter, the value that parameterRange() reports for it too. The result of create() is
// used unchecked: type has to be one of the number types.
std::unique_ptr<NumberLaw> numberLaw(int type, int parameter)
{
    auto law = NumberLaw::create(type);
    law->parameter = parameter;
    return law;
}

} // namespace

class NumberLawsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before each data row, so the check is set up anew for every row.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void judgesNumbers_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<QList<int>>("following");
        QTest::addColumn<QList<int>>("breaking");
        QTest::newRow("17 even") << 17 << -1 << QList { 0, 2, 998 } << QList { 1, 999 };
        QTest::newRow("18 even digit sum") << 18 << -1 << QList { 11, 202, 0 } << QList { 10, 997 };
        QTest::newRow("19 even first digit") << 19 << -1 << QList { 2, 21, 899 } << QList { 1, 123, 999 };
        // The cube stands right after the first digit: 327 is 3 then 27, 9729 is 9 then 729. A
        // single digit has nothing after it and breaks the law; 29 breaks it because 2 cubed is 8.
        QTest::newRow("20 first digit cubed") << 20 << -1 << QList { 11, 28, 327, 9729 } << QList { 1, 2, 9, 10, 29 };
        // Digits count from the left: 451 follows since 4 + 1 = 5, and 500 breaks the law since 5
        // + 0 is not 0.
        QTest::newRow("21 first + third = second") << 21 << -1 << QList { 132, 451, 110 } << QList { 12, 123, 500 };
        QTest::newRow("22 first + second = third") << 22 << -1 << QList { 123, 459, 101 } << QList { 12, 132, 500 };
        QTest::newRow("23 odd") << 23 << -1 << QList { 1, 599 } << QList { 0, 600 };
        QTest::newRow("24 odd first digit") << 24 << -1 << QList { 10, 999, 3 } << QList { 20, 888 };
        QTest::newRow("25 squares") << 25 << -1 << QList { 16, 25, 196, 0 } << QList { 15, 17, 200 };
        // 0 and 1 are not primes; 91 is there because it is easily taken for one, being 7 times
        // 13.
        QTest::newRow("26 primes") << 26 << -1 << QList { 2, 3, 97 } << QList { 0, 1, 4, 91, 100 };
        // Only the sum has to be prime: 986 is even yet follows, as 9 + 8 + 6 = 23, while 13,
        // itself a prime, breaks the law with 1 + 3 = 4.
        QTest::newRow("27 prime digit sum") << 27 << -1 << QList { 11, 29, 986 } << QList { 10, 13, 990 };
        QTest::newRow("28 digit sum 5") << 28 << 5 << QList { 14, 302, 5 } << QList { 15, 999 };
        QTest::newRow("29 divisible by 3") << 29 << 3 << QList { 12, 999 } << QList { 10, 998 };
        QTest::newRow("30 one digit") << 30 << 1 << QList { 0, 9 } << QList { 10, 150 };
        QTest::newRow("30 three digits") << 30 << 3 << QList { 100, 150 } << QList { 0, 99 };
        // A digit that is not written does not count as 0: 99 and 5 have no hundreds digit and
        // break the law, as 0 and 5 do for the tens below. In 1099 the 0 is written, so it
        // follows.
        QTest::newRow("31 hundreds 0") << 31 << 0 << QList { 1000, 1099 } << QList { 1100, 99, 5 };
        QTest::newRow("31 hundreds 3") << 31 << 3 << QList { 300, 1399 } << QList { 3, 33, 1400 };
        QTest::newRow("32 tens 0") << 32 << 0 << QList { 305, 100 } << QList { 0, 5, 310 };
        QTest::newRow("32 tens 4") << 32 << 4 << QList { 40, 947 } << QList { 4, 450 };
        // Unlike the other positions, the units digit exists in every number, so 0 itself follows.
        QTest::newRow("33 units 0") << 33 << 0 << QList { 0, 990 } << QList { 1, 909 };
        // Strictly: the repeated 2 of 122 is enough to break the law. A lone digit has no
        // neighbour to compare with and follows.
        QTest::newRow("34 increasing") << 34 << -1 << QList { 123, 1234, 5 } << QList { 122, 1999, 321 };
        QTest::newRow("35 decreasing") << 35 << -1 << QList { 210, 9630 } << QList { 201, 1110, 123 };
    }

    void judgesNumbers()
    {
        QFETCH(int, type);
        QFETCH(int, parameter);
        QFETCH(QList<int>, following);
        QFETCH(QList<int>, breaking);
        const auto law = numberLaw(type, parameter);
        for (const int value : following)
            QVERIFY2(law->matches(NumberItem(value)), qPrintable(QString::number(value)));
        for (const int value : breaking)
            QVERIFY2(!law->matches(NumberItem(value)), qPrintable(QString::number(value)));
    }

    void saysItself_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<QString>("description");
        QTest::newRow("17") << 17 << -1 << u"Even numbers"_s;
        QTest::newRow("26") << 26 << -1 << u"Prime numbers"_s;
        QTest::newRow("28") << 28 << 24 << u"Numbers whose sum of digits equals 24"_s;
        QTest::newRow("29") << 29 << 3 << u"Numbers that can be divided by 3"_s;
        QTest::newRow("33") << 33 << 0 << u"Numbers that have 0 as units digit"_s;
        QTest::newRow("35") << 35 << -1 << u"Numbers whose successive digits are strictly decreasing"_s;
    }

    void saysItself()
    {
        QFETCH(int, type);
        QFETCH(int, parameter);
        // QTEST compares with the column of that name in the current row, which is why description
        // is not fetched.
        QTEST(numberLaw(type, parameter)->description(), "description");
    }

    // One law per type and parameter, types then parameters ascending: 11 without parameter, 21 sums,
    // 22 divisors, 3 lengths, 10 of each digit position, and the two digit orders.
    void listsEveryParametrisedLaw()
    {
        const auto laws = numberLaws();
        // 11 + 21 + 22 + 3 + 30 + 2 = 89. The indexes below are the borders of these groups, so a
        // group that grows or moves shifts all those after it.
        QCOMPARE(laws.size(), 89u);
        QCOMPARE(laws.front()->description(), u"Even numbers"_s);
        // Sums run from 4 to 24, so the sum s stands at 11 + (s - 4): 24 is at 31, and the
        // divisors begin at 32.
        QCOMPARE(laws[11]->description(), u"Numbers whose sum of digits equals 4"_s);
        QCOMPARE(laws[31]->description(), u"Numbers whose sum of digits equals 24"_s);
        QCOMPARE(laws[32]->description(), u"Numbers that can be divided by 3"_s);
        QCOMPARE(laws[54]->description(), u"Numbers of 1 digits"_s);
        // Each position takes ten places: hundreds from 57, tens from 67, units from 77 to 86. The
        // two digit orders then take 87 and 88.
        QCOMPARE(laws[57]->description(), u"Numbers that have 0 as hundreds digit"_s);
        QCOMPARE(laws[86]->description(), u"Numbers that have 9 as units digit"_s);
        QCOMPARE(laws.back()->description(), u"Numbers whose successive digits are strictly decreasing"_s);
        for (int type = 17; type <= 27; ++type)
            QCOMPARE(laws[std::size_t(type - 17)]->description(), NumberLaw::create(type)->description());
    }

    // Every law of the list draws, over many draws, numbers within its range that follow it and numbers
    // that break it, so that drawing until either ends.
    void admitsFollowingAndBreakingValues()
    {
        for (const auto &law : numberLaws()) {
            // The seed depends on the parameter alone, so a law that fails here fails again with
            // the same numbers. A law without parameter gets 999.
            Core::Tests::RandomSource random(law->parameter + 1000);
            int following = 0;
            int breaking = 0;
            // Enough draws for the rarer outcomes: squares are drawn from 15 to 200, where only 11
            // of 186 values follow, which still makes about 177 in 3000.
            for (int draw = 0; draw < 3000; ++draw) {
                const auto item = law->makeItem(random);
                const int value = static_cast<const NumberItem &>(*item).number.value;
                // The bound leaves room for the largest digit with its cube, 9729.
                QVERIFY(value >= 0 && value < 10000);
                QCOMPARE(static_cast<const NumberItem &>(*item).text, QString::number(value));
                (law->matches(*item) ? following : breaking) += 1;
            }
            const QByteArray name = law->description().toUtf8();
            QVERIFY2(following > 0, name);
            QVERIFY2(breaking > 0, name);
        }
    }

    // The candidates' ranges, and type 20's coin between a digit followed by its cube and any number.
    void drawsFromItsRange_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::newRow("17") << 17 << -1 << 0 << 999;
        QTest::newRow("21") << 21 << -1 << 100 << 500;
        QTest::newRow("25") << 25 << -1 << 15 << 200;
        QTest::newRow("26") << 26 << -1 << 0 << 100;
        // The range does not depend on the length asked for: 0 to 150 holds numbers of one, two
        // and three digits.
        QTest::newRow("30") << 30 << 2 << 0 << 150;
        // Below 1000 no number has a written 0 as hundreds digit, so for 0 the range starts there;
        // other digits can start at 100. The tens do the same one place lower, with 100 and 10.
        QTest::newRow("31 hundreds 0") << 31 << 0 << 1000 << 1999;
        QTest::newRow("31 hundreds 1") << 31 << 1 << 100 << 1999;
        QTest::newRow("32 tens 0") << 32 << 0 << 100 << 999;
        QTest::newRow("32 tens 1") << 32 << 1 << 10 << 999;
        QTest::newRow("34") << 34 << -1 << 100 << 1999;
    }

    void drawsFromItsRange()
    {
        QFETCH(int, type);
        QFETCH(int, parameter);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        const auto law = numberLaw(type, parameter);
        Core::Tests::RandomSource random(3);
        // Seeded like random, so both give the same sequence as long as the law makes exactly one
        // uniformInt() call per draw, with these bounds.
        Core::Tests::RandomSource expected(3);
        for (int draw = 0; draw < 500; ++draw)
            QCOMPARE(law->drawValue(random), expected.uniformInt(lowest, highest));
    }

    void drawsCubesHalfOfTheTime()
    {
        const auto law = numberLaw(20, -1);
        Core::Tests::RandomSource random(5);
        Core::Tests::RandomSource expected(5);
        int cubes = 0;
        for (int draw = 0; draw < 1000; ++draw) {
            const int value = law->drawValue(random);
            // Replays the law's own order of calls: first a raw value for the coin, then one
            // number from the range of the side it fell on. Swapping them would put the two
            // sources out of step.
            if (expected() % 100 < 50) {
                const int b = expected.uniformInt(1, 9);
                // The digits are joined as text, not added: b = 3 gives "3" and "27", hence 327.
                QCOMPARE(value, (QString::number(b) + QString::number(b * b * b)).toInt());
                QVERIFY(law->holdsFor(NumberValue(value)));
                ++cubes;
            } else {
                QCOMPARE(value, expected.uniformInt(1, 7500));
            }
        }
        // About 500 are expected of 1000 fair draws. The seed is fixed, so the count is the same
        // at each run.
        QVERIFY(cubes > 400 && cubes < 600);
    }

    void parameterRanges_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        // addRow() formats its name as printf does, which newRow() does not.
        for (const int type : { 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 34, 35 })
            QTest::addRow("%d", type) << type << -1 << -1;
        QTest::newRow("28") << 28 << 4 << 24;
        QTest::newRow("29") << 29 << 3 << 24;
        QTest::newRow("30") << 30 << 1 << 3;
        for (const int type : { 31, 32, 33 })
            QTest::addRow("%d", type) << type << 0 << 9;
    }

    void parameterRanges()
    {
        QFETCH(int, type);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        // Goes through the general Law::create(), not NumberLaw's, so it also shows that these
        // type numbers lead to number laws.
        QCOMPARE(Law::create(type)->parameterRange(), std::make_pair(minimum, maximum));
        QCOMPARE(Law::familyOf(type), Law::Numbers);
    }

    void equalTextsAreOneItem()
    {
        QVERIFY(NumberItem(12).equals(NumberItem(12)));
        QVERIFY(!NumberItem(12).equals(NumberItem(21)));
    }
};

QTEST_GUILESS_MAIN(NumberLawsTest)
#include "number_laws_test.moc"
