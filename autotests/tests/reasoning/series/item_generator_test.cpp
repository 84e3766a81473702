/*
 * Checks the generators that make the terms of a series question and the wrong options around the
 * right one. A generator is made from a kind and a parameter, or taken from a group; it produces
 * terms, judges whether terms follow its rule and makes distractors. The tests pin down the
 * contents of the groups first, then the rules and texts of the different generators, and last how
 * drawOptions uses a whole group to avoid ambiguous options. Random behaviour is tried over a
 * range of seeds, so a failure can be repeated.
 */
#include "tests/reasoning/series/item_generator.h"

#include <set>

#include <QTest>

#include "core/tests/random_source.h"
#include "support/kind_environment.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/series/item_generators.h"
#include "tests/reasoning/series/list_item_generator.h"
#include "tests/reasoning/series/options.h"

using namespace Qt::StringLiterals;
using namespace Tests::Reasoning::Series;
using Core::Tests::RandomSource;

namespace {

constexpr int seeds = 60;

// The parameter is set after creation. An unregistered kind gives null from create, so the kind
// asked for here must be a registered one.
std::unique_ptr<ItemGenerator> generator(int kind, int parameter)
{
    auto made = ItemGenerator::create(kind);
    made->parameter = parameter;
    return made;
}

// Only the comma separates; spaces would stay in the terms. An empty text gives one empty term,
// not an empty list.
Terms split(const QString &text)
{
    Terms terms;
    for (const QString &term : text.split(u','))
        terms.push_back(term);
    return terms;
}

QList<int> kindsOf(const ItemGenerator::List &list)
{
    QList<int> kinds;
    for (const auto &made : list)
        kinds.append(made->kind());
    return kinds;
}

} // namespace

class ItemGeneratorTest : public QObject
{
    Q_OBJECT

private slots:
    // The lexicon's first names, days and months are in the test pack.
    void initTestCase() { QVERIFY(m_environment.packsRegistered()); }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void groupsHoldEveryParameterOfTheirKinds()
    {
        // In the group of laws the parameter equals the position, so the order of the list is part
        // of what is checked.
        const auto &laws = ItemGenerator::generatorsOfGroup(0);
        QCOMPARE(laws.size(), 89u);
        for (std::size_t i = 0; i < laws.size(); ++i) {
            QCOMPARE(laws[i]->kind(), 3);
            QCOMPARE(laws[i]->parameter, int(i));
        }
        // The expected order: three ordinal lists, three lists of powers, Fibonacci, then twelve
        // arithmetic progressions, 19 generators in all.
        QList<int> sequences { 5, 5, 5, 4, 4, 4, 2 };
        for (int i = 0; i < 12; ++i)
            sequences.append(0);
        QCOMPARE(kindsOf(ItemGenerator::generatorsOfGroup(1)), sequences);
        // Position 3 is the first list of powers, with base 2. Position 6 is Fibonacci, which has
        // no variants and carries -1. The last is the progression of difference 12.
        QCOMPARE(ItemGenerator::generatorsOfGroup(1)[3]->parameter, 2);
        QCOMPARE(ItemGenerator::generatorsOfGroup(1)[6]->parameter, -1);
        QCOMPARE(ItemGenerator::generatorsOfGroup(1).back()->parameter, 12);
        QCOMPARE(kindsOf(ItemGenerator::generatorsOfGroup(2)), QList<int>({ 1, 1 }));
        // The addresses are compared: an unknown group number gives the very list of group 0, not
        // a copy or an empty one.
        QCOMPARE(&ItemGenerator::generatorsOfGroup(7), &ItemGenerator::generatorsOfGroup(0));
    }

    void registeringAgainChangesNothing()
    {
        // Registration must be repeatable: a second call may not add the same generators to the
        // groups again, so the count below stays at 19.
        registerFibonacciItemGenerator();
        registerLawItemGenerator();
        QVERIFY(ItemGenerator::create(2));
        QCOMPARE(ItemGenerator::generatorsOfGroup(1).size(), 19u);
        QVERIFY(!ItemGenerator::create(6));
    }

    void numberSequencesRunToTheirEnd_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("description");
        // The progression starts at 0 and stops at 300, which makes 300 / 12 + 1 = 26 terms.
        QTest::newRow("difference 12")
            << 0 << 12 << 26 << u"300"_s
            << u"Famous mathematical sequence: arithmetic progression of common difference 12"_s;
        QTest::newRow("difference 1")
            << 0 << 1 << 301 << u"300"_s
            << u"Famous mathematical sequence: arithmetic progression of common difference 1"_s;
        QTest::newRow("Fibonacci") << 2 << -1 << 14 << u"377"_s << u"Famous mathematical sequence: Fibonacci"_s;
        // The powers start at 1, the power of exponent 0, so the seventh term is 3 to the sixth,
        // 729.
        QTest::newRow("powers of 3") << 4 << 3 << 7 << u"729"_s << u"Famous mathematical sequence: powers of 3"_s;
        QTest::newRow("powers of 4") << 4 << 4 << 6 << u"1024"_s << u"Famous mathematical sequence: powers of 4"_s;
    }

    void numberSequencesRunToTheirEnd()
    {
        QFETCH(int, kind);
        QFETCH(int, parameter);
        QFETCH(int, length);
        QFETCH(QString, last);
        QFETCH(QString, description);
        const auto made = generator(kind, parameter);
        // A cast to a reference throws if the generator is not backed by a list, so a wrong type
        // cannot pass unnoticed.
        const Terms terms = dynamic_cast<const ListItemGenerator &>(*made).allTerms();
        QCOMPARE(int(terms.size()), length);
        QCOMPARE(terms.back(), last);
        QCOMPARE(made->description(), description);
        for (int seed = 0; seed < seeds; ++seed) {
            RandomSource random(seed);
            // Five consecutive terms are cut from the list at a drawn start. The powers of 4 have
            // six entries, which leaves two possible starts.
            const Terms window = made->makeTerms(5, random);
            QCOMPARE(window.size(), 5u);
            QVERIFY(made->checkAnswer(window));
        }
    }

    void listRunsAreConsecutiveEntries_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<QString>("terms");
        QTest::addColumn<bool>("follows");
        QTest::newRow("Fibonacci from the start") << 2 << -1 << u"1,1,2,3,5"_s << true;
        // The number 1 stands twice in the list and this run fits only from the second one. A
        // check that tried the first place alone would refuse it.
        QTest::newRow("Fibonacci from the second 1") << 2 << -1 << u"1,2,3,5,8"_s << true;
        QTest::newRow("Fibonacci broken") << 2 << -1 << u"2,3,5,8,12"_s << false;
        // The next power of 4 is indeed 4096, but the list ends at 1024, and a run must lie wholly
        // inside the list.
        QTest::newRow("past the end") << 4 << 4 << u"64,256,1024,4096"_s << false;
        QTest::newRow("a progression") << 0 << 5 << u"5,10,15,20,25"_s << true;
        // A regular progression is not enough: the steps here are of 6, while the generator has a
        // difference of 5.
        QTest::newRow("another difference") << 0 << 5 << u"6,12,18,24,30"_s << false;
        QTest::newRow("letters") << 5 << 2 << u"W,X,Y,Z"_s << true;
        QTest::newRow("letters skipped") << 5 << 2 << u"A,C,D,E"_s << false;
        QTest::newRow("days") << 5 << 0 << u"lundi,mardi,mercredi,jeudi,vendredi"_s << true;
    }

    void listRunsAreConsecutiveEntries()
    {
        QFETCH(int, kind);
        QFETCH(int, parameter);
        QFETCH(QString, terms);
        QFETCH(bool, follows);
        QCOMPARE(generator(kind, parameter)->checkAnswer(split(terms)), follows);
    }

    void ordinalTermsShowTheirRank()
    {
        const auto letters = generator(5, 2);
        QCOMPARE(letters->description(), u"letter number"_s);
        // A shown term carries its rank, the blank hides it and the answer is the rank alone: E is
        // the fifth letter, so its answer is 5.
        QCOMPARE(letters->termText(u"A"_s), u"A1"_s);
        QCOMPARE(letters->blankText(u"E"_s), u"E___"_s);
        QCOMPARE(letters->answerText(u"E"_s), u"5"_s);
        const auto days = generator(5, 0);
        QCOMPARE(days->description(), u"day number"_s);
        // The week starts with "lundi", so "dimanche" has rank 7, and the term shows the initial
        // of the day before it.
        QCOMPARE(days->termText(u"dimanche"_s), u"d7"_s);
        QCOMPARE(dynamic_cast<const ListItemGenerator &>(*generator(5, 1)).allTerms().size(), 12u);
        for (int seed = 0; seed < seeds; ++seed) {
            RandomSource random(seed);
            // A text that is no number converts to 0 and fails the lower bound, so this also
            // checks that the distractor's answer is a number.
            const int rank = days->answerText(days->makeDistractor(u"lundi"_s, random)).toInt();
            QVERIFY(rank >= 1 && rank <= 7);
        }
    }

    // Fewer items than terms: the generator makes none instead of a short question.
    void refusesAnOrdinalListShorterThanTheTerms()
    {
        RandomSource random(1);
        // Both warnings come from one call: the unknown code leaves an empty list, which is then
        // too short for five terms.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"No ordinal list of code 3"_s));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"A list of 0 items cannot give 5 consecutive terms"_s));
        QVERIFY(generator(5, 3)->makeTerms(5, random).empty());
        // Seven days do not wrap round to give an eighth term.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"A list of 7 items cannot give 8 consecutive terms"_s));
        QVERIFY(generator(5, 0)->makeTerms(8, random).empty());
    }

    void namesAreGivenTheirCounts()
    {
        // Parameter 0 puts the number of consonants in the tens and of vowels in the units,
        // parameter 1 the other way round. Marie has M and r against a, i and e: 23 for the first
        // and 32 for the second.
        const auto tens = generator(1, 0);
        const auto units = generator(1, 1);
        // Two consonants and three vowels.
        QVERIFY(tens->checkAnswer({ u"Marie;23"_s, u"Anne;22"_s }));
        QVERIFY(!tens->checkAnswer({ u"Marie;32"_s }));
        QVERIFY(units->checkAnswer({ u"Marie;32"_s }));
        // With no terms there is nothing to break the rule, so the empty list is accepted.
        QVERIFY(tens->checkAnswer({}));
        QCOMPARE(tens->answerText(u"Marie;23"_s), u"23 years old"_s);
        // The last term is the one asked about: its name appears in the question and its number
        // does not.
        QCOMPARE(tens->questionText({ u"A;10"_s, u"B;10"_s, u"C;10"_s, u"D;10"_s, u"E;10"_s }),
            u"If A is 10 years old,\nB is 10 years old,\nC is 10 years old,\nand D is 10 years old,\nhow old is E?"_s);
        for (int seed = 0; seed < seeds; ++seed) {
            RandomSource random(seed);
            const Terms terms = tens->makeTerms(5, random);
            QCOMPARE(std::set<QString>(terms.begin(), terms.end()).size(), 5u);
            QVERIFY(tens->checkAnswer(terms));
            // A distractor keeps the name before the semicolon and changes the number after it,
            // which must stay a plausible age, from 10 to 80.
            const QString distractor = tens->makeDistractor(terms.back(), random);
            QCOMPARE(distractor.section(u';', 0, 0), terms.back().section(u';', 0, 0));
            const int age = distractor.section(u';', 1).toInt();
            QVERIFY(age >= 10 && age <= 80);
        }
    }

    void lawTermsFollowTheLawAndDistractorsBreakIt()
    {
        const auto even = generator(3, 0);
        QCOMPARE(even->description(), u"Without order: even numbers"_s);
        for (const auto &law : ItemGenerator::generatorsOfGroup(0)) {
            // Seeding with the parameter gives each law its own draw, the same on every run.
            RandomSource random(law->parameter);
            const Terms terms = law->makeTerms(5, random);
            QCOMPARE(terms.size(), 5u);
            QVERIFY(law->checkAnswer(terms));
            // The distractor is judged alone: these laws ignore order, so one term that breaks the
            // law is enough.
            QVERIFY(!law->checkAnswer({ law->makeDistractor(terms.back(), random) }));
        }
        QVERIFY(!even->checkAnswer({ u"3"_s }));
        QVERIFY(even->checkAnswer({ u"not a number"_s }));
    }

    // One reading only: no generator of the group takes the shown terms with a wrong option.
    void optionsHaveOneReading_data()
    {
        QTest::addColumn<int>("group");
        QTest::newRow("laws") << 0;
        QTest::newRow("sequences") << 1;
        QTest::newRow("names") << 2;
    }

    void optionsHaveOneReading()
    {
        QFETCH(int, group);
        const auto &generators = ItemGenerator::generatorsOfGroup(group);
        int made = 0;
        for (const auto &drawn : generators) {
            // A quarter of the seeds, 15 for each generator, since every option is tried against
            // the whole group; the 89 laws alone make 1335 draws.
            for (int seed = 0; seed < seeds / 4; ++seed) {
                RandomSource random(seed);
                const Terms terms = drawn->makeTerms(5, random);
                // The first four terms are shown and the fifth is the answer to find.
                const Terms shown(terms.begin(), terms.end() - 1);
                const auto options = drawOptions(*drawn, generators, shown, terms.back(), random);
                // For some draws no set of options can be given. These are skipped, and the
                // counter checked at the end makes sure that not all of them were.
                if (!options)
                    continue;
                ++made;
                QCOMPARE(options->size(), 5u);
                std::set<QString> texts;
                for (std::size_t i = 0; i < options->size(); ++i) {
                    texts.insert((*options)[i].text);
                    // Each option is tried in the place of the missing term, after the four shown
                    // ones. Option 0 is the right answer and must satisfy the generator that was
                    // drawn.
                    Terms candidate = shown;
                    candidate.push_back((*options)[i].term);
                    if (i == 0)
                        QVERIFY(drawn->checkAnswer(candidate));
                    // The condition on i keeps the loop from running for the right answer, which
                    // other generators may accept too. A wrong option must be refused by the
                    // entire group, or it could be defended as right.
                    for (std::size_t other = 0; other < generators.size() && i > 0; ++other)
                        QVERIFY(!generators[other]->checkAnswer(candidate));
                }
                // The texts are what the user sees, so they must differ from one another even
                // where the terms behind them already do.
                QCOMPARE(texts.size(), 5u);
            }
        }
        QVERIFY(made > 0);
    }

private:
    // Provides the pack that holds the names, days and months; as a member it stays in place for
    // all the tests.
    TestSupport::KindEnvironment m_environment;
};

QTEST_MAIN(ItemGeneratorTest)
#include "item_generator_test.moc"
