// The situations of the tubes and balls and the search between them: the deal, and the breadth-first
// search against the depth-first order whose first shortest way it must find, on many small tube sets.
#include <numeric>

#include <QTest>

#include "core/tests/random_source.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/tubes_and_balls/depth_first_search.h"
#include "tests/reasoning/tubes_and_balls/situation.h"

using namespace Qt::StringLiterals;
using namespace Tests::Reasoning::TubesAndBalls;
using TubesChecks::depthFirstPath;

namespace {

std::shared_ptr<const Step> startStep(const Situation &situation)
{
    return std::make_shared<const Step>(Step { 0, 0, 0, std::make_shared<const Situation>(situation) });
}

Situation tubes(const std::vector<std::pair<quint32, std::vector<quint32>>> &filled)
{
    Situation situation;
    for (const auto &[capacity, balls] : filled)
        situation.push_back({ capacity, balls });
    return situation;
}

// "ball:from>to" for each move.
QString moves(const Path &path)
{
    QStringList shown;
    for (std::size_t i = 1; i < path.size(); ++i)
        shown.append(u"%1:%2>%3"_s.arg(path[i]->ball).arg(path[i]->from).arg(path[i]->to));
    return shown.join(u' ');
}

// Each step the top ball of a tube that has one onto another tube with room, the other tubes as they
// were, and no situation twice.
bool legal(const Path &path)
{
    for (std::size_t i = 1; i < path.size(); ++i) {
        Situation expected = *path[i - 1]->situation;
        const Step &step = *path[i];
        if (step.from == step.to || step.from >= expected.size() || step.to >= expected.size()
            || expected[step.from].balls.empty() || expected[step.from].balls.back() != step.ball
            || expected[step.to].balls.size() >= expected[step.to].capacity)
            return false;
        expected[step.from].balls.pop_back();
        expected[step.to].balls.push_back(step.ball);
        if (!sameBalls(expected, *step.situation))
            return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (sameBalls(*path[j]->situation, *step.situation))
                return false;
        }
    }
    return true;
}

// The path walked on by a few random moves that pass no situation twice.
Path walked(Path path, int moves, Core::Tests::RandomSource &random)
{
    for (int move = 0; move < moves; ++move) {
        const Situation &current = *path.back()->situation;
        std::vector<Path> onward;
        for (quint32 from = 0; from < current.size(); ++from) {
            for (quint32 to = 0; to < current.size() && !current[from].balls.empty(); ++to) {
                if (to == from || current[to].balls.size() >= current[to].capacity)
                    continue;
                auto next = std::make_shared<Situation>(current);
                const quint32 ball = (*next)[from].balls.back();
                (*next)[from].balls.pop_back();
                (*next)[to].balls.push_back(ball);
                Path longer = path;
                longer.push_back(std::make_shared<const Step>(Step { from, ball, to, std::move(next) }));
                if (legal(longer))
                    onward.push_back(std::move(longer));
            }
        }
        if (onward.empty())
            break;
        path = onward[random.uniformInt<std::size_t>(0, onward.size() - 1)];
    }
    return path;
}

} // namespace

class SearchTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // The balls 1 to n and empty places to the total capacity, shuffled and dealt tube after tube.
    void dealsTheShuffledBallsAndPlaces()
    {
        for (quint64 seed = 1; seed <= 30; ++seed) {
            const std::vector<quint32> capacities { 3, 0, 2, 1 };
            const auto balls = quint32(seed % 9);
            Core::Tests::RandomSource random(seed);
            Core::Tests::RandomSource twin(seed);
            const Situation dealt = randomSituation(capacities, balls, random);
            std::vector<quint32> places(std::max<quint32>(balls, 6), 0);
            std::iota(places.begin(), places.begin() + balls, quint32(1));
            twin.shuffle(places);
            QCOMPARE(dealt.size(), capacities.size());
            std::size_t at = 0;
            std::size_t held = 0;
            for (std::size_t i = 0; i < capacities.size(); ++i) {
                std::vector<quint32> expected;
                for (quint32 place = 0; place < capacities[i]; ++place, ++at) {
                    if (places[at] != 0)
                        expected.push_back(places[at]);
                }
                QCOMPARE(dealt[i].capacity, capacities[i]);
                QCOMPARE(dealt[i].balls, expected);
                held += expected.size();
            }
            // With more balls than places, a selection of them.
            QCOMPARE(held, std::min<std::size_t>(balls, 6));
            QCOMPARE(random(), twin());
        }
    }

    void agreesWithTheDepthFirstOrder()
    {
        Core::Tests::RandomSource random(2027);
        int solved = 0;
        int unsolved = 0;
        int longest = 0;
        for (int round = 0; round < 1500; ++round) {
            const auto count = random.uniformInt<std::size_t>(2, 4);
            std::vector<quint32> capacities;
            for (std::size_t i = 0; i < count; ++i)
                capacities.push_back(random.uniformInt<quint32>(0, 3));
            const quint32 places = std::accumulate(capacities.cbegin(), capacities.cend(), quint32(0));
            const quint32 balls = random.uniformInt<quint32>(0, places + 1);
            const Situation start = randomSituation(capacities, balls, random);
            const Situation target = randomSituation(capacities, balls, random);
            const auto bound = random.uniformInt<quint32>(1, count == 4 ? 6 : 8);
            // A third of the searches go on from a way already walked, whose situations they avoid.
            const Path path = walked({ startStep(start) }, round % 3 == 0 ? 2 : 0, random);
            const Path expected = depthFirstPath(path, target, bound);
            const Path found = shortestPath(path, target, bound);
            const QString shown = u"round %1, bound %2"_s.arg(round).arg(bound);
            if (expected.size() >= bound) {
                QVERIFY2(found.empty(), qPrintable(shown + u": "_s + moves(found)));
                ++unsolved;
                continue;
            }
            QCOMPARE(moves(found), moves(expected));
            QCOMPARE(found.size(), expected.size());
            for (std::size_t i = 0; i < found.size(); ++i)
                QVERIFY2(sameBalls(*found[i]->situation, *expected[i]->situation), qPrintable(shown));
            QVERIFY2(legal(found), qPrintable(shown));
            ++solved;
            longest = std::max(longest, int(found.size() - path.size()));
        }
        QVERIFY(solved > 300);
        QVERIFY(unsolved > 100);
        QVERIFY(longest >= 4);
    }

    void theStartThatIsTheTargetIsTheWholeWay()
    {
        const Situation start = tubes({ { 3, { 1, 2 } }, { 2, { 3 } }, { 1, {} } });
        const Path path = shortestPath({ startStep(start) }, start, 2);
        QCOMPARE(path.size(), std::size_t(1));
        QVERIFY(sameBalls(*path.front()->situation, start));
    }

    // 1 and 2 trade places through the free tube: either ball may move first, and the lower source
    // tube goes first.
    void aTieGoesToTheLowerSourceTube()
    {
        const Situation start = tubes({ { 1, { 1 } }, { 1, { 2 } }, { 1, {} } });
        const Situation target = tubes({ { 1, { 2 } }, { 1, { 1 } }, { 1, {} } });
        QCOMPARE(moves(shortestPath({ startStep(start) }, target, 10)), u"1:0>2 2:1>0 1:2>1"_s);
    }

    // Capacities are no part of a situation's identity; a tube of no room is never a destination.
    void comparesBallsOnlyAndNeverFillsATubeOfNoRoom()
    {
        QVERIFY(sameBalls(tubes({ { 3, { 1 } }, { 1, {} } }), tubes({ { 1, { 1 } }, { 2, {} } })));
        QVERIFY(!sameBalls(tubes({ { 3, { 1, 2 } } }), tubes({ { 3, { 2, 1 } } })));
        QVERIFY(!sameBalls(tubes({ { 3, { 1 } } }), tubes({ { 3, { 1 } }, { 1, {} } })));
        const Situation start = tubes({ { 1, { 1 } }, { 0, {} }, { 1, {} } });
        QVERIFY(shortestPath({ startStep(start) }, tubes({ { 1, {} }, { 0, { 1 } }, { 1, {} } }), 10).empty());
        QCOMPARE(
            moves(shortestPath({ startStep(start) }, tubes({ { 1, {} }, { 0, {} }, { 1, { 1 } } }), 10)), u"1:0>2"_s);
    }

    // A way of n moves needs a bound above n + 1 situations.
    void findsNoWayAsLongAsTheBound()
    {
        const Situation start = tubes({ { 1, { 1 } }, { 1, { 2 } }, { 1, {} } });
        const Situation target = tubes({ { 1, { 2 } }, { 1, { 1 } }, { 1, {} } });
        QVERIFY(shortestPath({ startStep(start) }, target, 4).empty());
        QCOMPARE(shortestPath({ startStep(start) }, target, 5).size(), std::size_t(4));
        QVERIFY(shortestPath({ startStep(start) }, start, 1).empty());
    }
};

QTEST_GUILESS_MAIN(SearchTest)
#include "search_test.moc"
