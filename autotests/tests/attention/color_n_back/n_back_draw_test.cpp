#include "tests/attention/common/n_back_draw.h"

#include <deque>
#include <functional>
#include <vector>

#include <QTest>

#include "support/unexpected_warnings.h"

using Tests::Attention::drawNBackItem;

namespace {

// Stands for the random source: hands out the outputs it was given, in order, and records what was
// asked of it.
struct ScriptedEngine
{
    quint64 operator()()
    {
        ++rawDraws;
        if (raws.empty()) {
            QTest::qFail("more raw draws than scripted", __FILE__, __LINE__);
            return 0;
        }
        const quint64 value = raws.front();
        raws.pop_front();
        return value;
    }

    template <typename T> T uniformInt(T a, T b)
    {
        ranges.push_back({ qsizetype(a), qsizetype(b) });
        return T(pick);
    }

    std::deque<quint64> raws;
    std::size_t pick = 0;
    int rawDraws = 0;
    std::vector<std::pair<qsizetype, qsizetype>> ranges;
};

const std::vector<int> digits { 1, 2, 3, 4, 5, 6, 7, 8, 9 };

} // namespace

Q_DECLARE_METATYPE(std::vector<int>)

class NBackDrawTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void drawsARepeatANearMissOrALeastShownItem_data()
    {
        QTest::addColumn<std::vector<int>>("series");
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<quint64>>("raws");
        QTest::addColumn<int>("pick");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("rawDraws");
        // The last index a uniform draw could give, -1 when none is drawn.
        QTest::addColumn<int>("lastIndex");

        // Outputs 0 to 32 of 100 repeat the item n back, and only those.
        QTest::newRow("repeat") << std::vector { 3, 5, 7 } << 2 << QList<quint64> { 32 } << 0 << 5 << 1 << -1;
        QTest::newRow("repeat, output modulo 100")
            << std::vector { 3, 5, 7 } << 2 << QList<quint64> { 1032 } << 0 << 5 << 1 << -1;
        // The item one place before the target, then the one after it.
        QTest::newRow("near miss before")
            << std::vector { 3, 5, 7 } << 2 << QList<quint64> { 33, 0 } << 0 << 3 << 2 << 1;
        QTest::newRow("near miss after") << std::vector { 3, 5, 7 } << 2 << QList<quint64> { 99, 132 } << 1 << 7 << 2
                                         << 1;
        // Nothing before the first item: only the one after it.
        QTest::newRow("near miss, target first")
            << std::vector { 4, 6 } << 2 << QList<quint64> { 50, 10 } << 0 << 6 << 2 << 0;
        // The same item before and after is one candidate.
        QTest::newRow("near miss, no duplicate")
            << std::vector { 3, 5, 3 } << 2 << QList<quint64> { 40, 20 } << 0 << 3 << 2 << 0;
        // A neighbour equal to the target is no near miss; with none left, the least shown items.
        QTest::newRow("near miss equal to the target")
            << std::vector { 5, 5, 5 } << 2 << QList<quint64> { 40, 20 } << 4 << 6 << 2 << 7;
        // One item, n = 1: nothing two places back, nothing zero places back.
        QTest::newRow("no near miss with n = 1")
            << std::vector { 4 } << 1 << QList<quint64> { 40, 0 } << 0 << 1 << 2 << 7;
        // Outputs above 32 skip the near miss.
        QTest::newRow("least shown, near miss skipped")
            << std::vector { 3, 5, 7 } << 2 << QList<quint64> { 33, 33 } << 2 << 4 << 2 << 5;
        // A count smaller than all others wins alone.
        QTest::newRow("least shown, one left") << std::vector { 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8 } << 1
                                               << QList<quint64> { 90, 90 } << 0 << 9 << 2 << 0;
        // Ties in pool order; the target is never among them, however rarely shown.
        QTest::newRow("least shown, ties")
            << std::vector { 1, 1, 2, 3 } << 2 << QList<quint64> { 50, 60 } << 5 << 9 << 2 << 5;
        QTest::newRow("least shown, the rarest is the target")
            << std::vector { 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9 } << 1 << QList<quint64> { 90, 90 } << 7
            << 8 << 2 << 7;
    }

    void drawsARepeatANearMissOrALeastShownItem()
    {
        QFETCH(std::vector<int>, series);
        QFETCH(int, n);
        QFETCH(QList<quint64>, raws);
        QFETCH(int, pick);
        QFETCH(int, expected);
        QFETCH(int, rawDraws);
        QFETCH(int, lastIndex);

        ScriptedEngine engine;
        engine.raws.assign(raws.begin(), raws.end());
        engine.pick = std::size_t(pick);
        const int item = drawNBackItem<int>(series, std::size_t(n), digits, std::equal_to<int>(), engine);
        QCOMPARE(item, expected);
        QCOMPARE(engine.rawDraws, rawDraws);
        if (lastIndex < 0) {
            QVERIFY(engine.ranges.empty());
        } else {
            QCOMPARE(engine.ranges.size(), std::size_t(1));
            QCOMPARE(engine.ranges[0], std::make_pair(qsizetype(0), qsizetype(lastIndex)));
        }
    }

    // The kind's equality decides: two items the kind takes for the same are one candidate, and the
    // target's equal is no near miss.
    void comparesWithTheKindsEquality()
    {
        const auto sameTens = [](int left, int right) { return left / 10 == right / 10; };
        ScriptedEngine engine;
        engine.raws = { 40, 20 };
        const std::vector<int> series { 31, 52, 35 };
        QCOMPARE(drawNBackItem<int>(series, 2, digits, sameTens, engine), 31);
        QCOMPARE(engine.ranges.size(), std::size_t(1));
        QCOMPARE(engine.ranges[0].second, qsizetype(0));

        ScriptedEngine nearTarget;
        nearTarget.raws = { 40, 20 };
        nearTarget.pick = 0;
        const std::vector<int> tens { 10, 20, 30 };
        // 11 and 19 are the target 10 for this equality: the least shown step follows, without 10.
        QCOMPARE(drawNBackItem<int>(std::vector { 11, 10, 19 }, 2, tens, sameTens, nearTarget), 20);
    }
};

QTEST_MAIN(NBackDrawTest)
#include "n_back_draw_test.moc"
