#include "tests/attention/production_machine/question.h"

#include <chrono>

#include <QAbstractItemModel>
#include <QSignalSpy>
#include <QTest>

#include "core/questions/timed_question.h"
#include "core/tests/random_source.h"
#include "models/test_variant.h"
#include "support/kind_runner.h"
#include "support/manual_clock.h"
#include "support/unexpected_warnings.h"
#include "tests/attention/production_machine/board.h"
#include "tests/attention/production_machine/clear_button.h"
#include "tests/attention/production_machine/test.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Tests::Attention::ProductionMachine::Board;
using Tests::Attention::ProductionMachine::ClearButton;
using Tests::Attention::ProductionMachine::Question;
using Tests::Attention::ProductionMachine::Test;
using TestSupport::KindRunner;

namespace {

// Limits that no zone can pass.
constexpr unsigned int noBlueLimit = 12;
constexpr unsigned int noTotalLimit = 24;

unsigned int onBoards(const Question &question)
{
    return question.topBoard().arrowCount() + question.bottomBoard().arrowCount();
}

// Arrows of the batches that steps moves have not put on yet.
unsigned int notPutOn(const Question &question, int steps)
{
    unsigned int count = 0;
    for (std::size_t b = std::size_t((steps + 1) / 2); b < question.batches().size(); ++b)
        count += unsigned(question.batches()[b].size());
    return count;
}

// The first seed whose first question puts an arrow on line of the top board with batch.
quint64 seedPutting(int line, std::size_t batch)
{
    for (quint64 seed = 1;; ++seed) {
        Core::Tests::RandomSource random(seed);
        const Question question(noBlueLimit, noTotalLimit, random);
        const std::vector<int> &lines = question.batches()[batch];
        if (std::find(lines.begin(), lines.end(), line) != lines.end())
            return seed;
    }
}

QVariantMap limits(const QVariant &blue, const QVariant &total)
{
    return { { u"max_blue_count_in_critical_zone"_s, blue }, { u"max_total_count_in_critical_zone"_s, total } };
}

} // namespace

class ProductionMachineQuestionTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Each line of the two boards joins each of the 20 batches on the draw of one raw output in 12.
    void drawsTheBatchesFromOneRawDrawALine()
    {
        Core::Tests::RandomSource random(21);
        const Question question(3, 5, random);
        Core::Tests::RandomSource replay(21);
        unsigned int scheduled = 0;
        QCOMPARE(question.batches().size(), std::size_t(Question::batchCount));
        for (const std::vector<int> &batch : question.batches()) {
            std::vector<int> expected;
            for (int line = 0; line < 12; ++line)
                if (replay() % 12 == 0)
                    expected.push_back(line);
            QCOMPARE(batch, expected);
            scheduled += unsigned(batch.size());
        }
        QCOMPARE(question.scheduledCount(), scheduled);
        // Nothing else was drawn.
        QCOMPARE(random(), replay());
    }

    // An arrow goes on at its line's entry end after the move of its step, crosses the zone and
    // leaves, counted, at its 39th move, with the others of its batch.
    void movesAnArrowAcrossItsLine_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("firstInZone");
        QTest::addColumn<int>("lastInZone");
        QTest::newRow("blue line 0, right to left") << 0 << 39 << -1 << 18 << 24;
        QTest::newRow("purple line 1, left to right") << 1 << 1 << 1 << 14 << 20;
    }

    void movesAnArrowAcrossItsLine()
    {
        QFETCH(int, line);
        QFETCH(int, entry);
        QFETCH(int, direction);
        QFETCH(int, firstInZone);
        QFETCH(int, lastInZone);
        Core::Tests::RandomSource random(seedPutting(line, 0));
        Question question(noBlueLimit, noTotalLimit, random);
        question.step();
        for (int move = 0; move <= 38; ++move) {
            const int column = entry + direction * move;
            QVERIFY2(question.topBoard().arrow(column, line), qPrintable(QString::number(move)));
            QCOMPARE(question.topBoard().inZone(column, line), move >= firstInZone && move <= lastInZone);
            QCOMPARE(question.score(), 0);
            question.step();
        }
        QCOMPARE(question.score(), int(question.batches().front().size()));
    }

    // Without clearing, every scheduled arrow is produced, on a board or in a batch to come; the
    // maximum is the score and the batches not yet put on. Ended before the first move, the question
    // is scored out of every scheduled arrow.
    void keepsEveryArrowAccountedFor()
    {
        Core::Tests::RandomSource random(4);
        Question question(noBlueLimit, noTotalLimit, random);
        QVERIFY(question.scheduledCount() > 0);
        QCOMPARE(question.maxScore(), question.scheduledCount());
        for (int steps = 1; steps <= 80; ++steps) {
            question.step();
            QCOMPARE(
                unsigned(question.score()) + onBoards(question) + notPutOn(question, steps), question.scheduledCount());
            QCOMPARE(question.maxScore(), unsigned(question.score()) + notPutOn(question, steps));
        }
        QCOMPARE(unsigned(question.score()), question.scheduledCount());
    }

    // Over a limit, the flag of each limit passed and only those are set, and the machine stops.
    void stopsAtTheFirstOverflow_data()
    {
        QTest::addColumn<unsigned int>("maxBlue");
        QTest::addColumn<unsigned int>("maxTotal");
        QTest::newRow("limits 0 and 0") << 0u << 0u;
        QTest::newRow("no blue, five in all") << 0u << 5u;
        QTest::newRow("one blue, two in all") << 1u << 2u;
        QTest::newRow("any blue, no arrow") << noBlueLimit << 0u;
    }

    void stopsAtTheFirstOverflow()
    {
        QFETCH(unsigned int, maxBlue);
        QFETCH(unsigned int, maxTotal);
        TestSupport::ManualClock clock;
        Core::Tests::RandomSource random(8);
        Question question(maxBlue, maxTotal, random);
        QSignalSpy overflowed(&question, &Question::criticalZoneOverflowedChanged);
        QSignalSpy timeout(&question, &Question::timeout);
        question.start();
        while (overflowed.isEmpty() && timeout.isEmpty())
            clock.advance(500ms);
        QCOMPARE(overflowed.count(), 1);
        QVERIFY(question.criticalZoneOverflowed());
        const auto [topBlue, topTotal, bottomBlue, bottomTotal]
            = std::tuple(question.topBlueCountInCriticalZone(), question.topTotalCountInCriticalZone(),
                question.bottomBlueCountInCriticalZone(), question.bottomTotalCountInCriticalZone());
        QCOMPARE(question.topBlueCountOverflowed(), topBlue > maxBlue);
        QCOMPARE(question.topTotalCountOverflowed(), topTotal > maxTotal);
        QCOMPARE(question.bottomBlueCountOverflowed(), bottomBlue > maxBlue);
        QCOMPARE(question.bottomTotalCountOverflowed(), bottomTotal > maxTotal);
        QCOMPARE(question.maxScore(), question.scheduledCount());

        // Nothing moves any more, and the question ends 3 seconds after the overflow.
        const unsigned int arrows = onBoards(question);
        clock.advance(2999ms);
        QCOMPARE(onBoards(question), arrows);
        QVERIFY(timeout.isEmpty());
        clock.advance(1ms);
        QCOMPARE(timeout.count(), 1);
        QCOMPARE(overflowed.count(), 1);
    }

    // The first move 3.5 s after the start, one every 500 ms, the end 38 s after the start whatever
    // the pauses; completing stops the machine, so that the score stays what it was at the end.
    void runsOnItsTimers()
    {
        TestSupport::ManualClock clock;
        Core::Tests::RandomSource random(seedPutting(0, 0));
        Question question(noBlueLimit, noTotalLimit, random);
        QSignalSpy moves(&question, &Question::boardsChanged);
        QSignalSpy timeout(&question, &Question::timeout);
        question.start();
        clock.advance(3499ms);
        QCOMPARE(moves.count(), 0);
        clock.advance(1ms);
        QCOMPARE(moves.count(), 1);
        QVERIFY(question.topBoard().arrow(39, 0));
        question.pause();
        clock.advance(10s);
        QCOMPARE(moves.count(), 1);
        question.resume();
        clock.advance(500ms);
        QCOMPARE(moves.count(), 2);
        clock.advance(38000ms - 4000ms - 1ms);
        QVERIFY(timeout.isEmpty());
        clock.advance(1ms);
        QCOMPARE(timeout.count(), 1);

        question.complete();
        const int score = question.score();
        const unsigned int maximum = question.maxScore();
        const qsizetype changes = moves.count();
        clock.advance(30s);
        QCOMPARE(moves.count(), changes);
        QCOMPARE(question.score(), score);
        QCOMPARE(question.maxScore(), maximum);
        question.start();
        clock.advance(30s);
        QCOMPARE(question.score(), score);
    }

    // A clear button empties its line of its own board; clearing lines loses their arrows from the
    // score but not from the maximum, which counts what would have left.
    void clearsLines()
    {
        Core::Tests::RandomSource random(seedPutting(0, 0));
        Question question(noBlueLimit, noTotalLimit, random);
        QCOMPARE(question.topButtons().size(), 3);
        QCOMPARE(question.bottomButtons().size(), 3);
        const auto *topButton = qobject_cast<ClearButton *>(question.topButtons().first());
        QCOMPARE(topButton->row(), 0u);
        QCOMPARE(topButton->x(), 975.0);
        QCOMPARE(qobject_cast<ClearButton *>(question.bottomButtons().last())->y(), 240.0);
        question.step();
        QSignalSpy changes(&question, &Question::boardsChanged);
        emit qobject_cast<ClearButton *>(question.topButtons().first())->clicked();
        QCOMPARE(changes.count(), 1);
        for (int column = 0; column < Board::columns; ++column)
            QVERIFY(!question.topBoard().arrow(column, 0));
        for (int steps = 2; steps <= 80; ++steps)
            question.step();
        QVERIFY(unsigned(question.score()) < question.maxScore());
        QCOMPARE(question.maxScore(), question.scheduledCount());

        question.clearBlueArrows();
        question.clearPurpleArrows();
        QCOMPARE(onBoards(question), 0u);
    }

    // After an overflow the colour clearings do nothing; a line's button still empties its line,
    // which changes neither the score nor the maximum.
    void clearsOnlyLinesAfterAnOverflow()
    {
        Core::Tests::RandomSource random(8);
        Question question(0, 0, random);
        while (!question.criticalZoneOverflowed())
            question.step();
        const unsigned int arrows = onBoards(question);
        QVERIFY(arrows > 0);
        question.clearBlueArrows();
        question.clearPurpleArrows();
        QCOMPARE(onBoards(question), arrows);
        const int score = question.score();
        const unsigned int maximum = question.maxScore();
        for (QObject *button : question.topButtons() + question.bottomButtons())
            emit qobject_cast<ClearButton *>(button)->clicked();
        // The top board's buttons are on its blue lines, the bottom board's on its purple ones.
        for (int row = 0; row < Board::rows; ++row)
            for (int column = 0; column < Board::columns; ++column)
                QVERIFY(!(Board::blue(row) ? question.topBoard() : question.bottomBoard()).arrow(column, row));
        QCOMPARE(question.score(), score);
        QCOMPARE(question.maxScore(), maximum);
    }

    // A move changes the entries in place: one data change over the moved arrows; a batch inserts
    // at the end, a cleared line removes from the end.
    void sendsTheLeastChangesOfTheArrows()
    {
        Core::Tests::RandomSource random(seedPutting(0, 0));
        Question question(noBlueLimit, noTotalLimit, random);
        QAbstractItemModel *model = question.topArrows();
        QCOMPARE(model->rowCount(), 0);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        question.step();
        const int first = model->rowCount();
        QCOMPARE(first, int(question.topBoard().arrowCount()));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 0);
        QCOMPARE(inserted.first().at(2).toInt(), first - 1);
        QVERIFY(changed.isEmpty());
        const QModelIndex line0 = model->index(0, 0);
        QCOMPARE(model->data(line0, 256), QVariant(0u));
        QCOMPARE(model->data(line0, 257), QVariant(39u));
        QCOMPARE(model->data(line0, 258), QVariant(true));
        QCOMPARE(model->data(line0, 259), QVariant());
        QCOMPARE(model->roleNames().value(258), "blue"_ba);

        // The second step moves and puts nothing on.
        inserted.clear();
        question.step();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).value<QModelIndex>().row(), 0);
        QCOMPARE(changed.first().at(1).value<QModelIndex>().row(), first - 1);
        QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>({ 256, 257, 258 }));
        QCOMPARE(model->data(line0, 257), QVariant(38u));
        QVERIFY(inserted.isEmpty());
        QVERIFY(removed.isEmpty());

        changed.clear();
        emit qobject_cast<ClearButton *>(question.topButtons().first())->clicked();
        QCOMPARE(model->rowCount(), int(question.topBoard().arrowCount()));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().at(2).toInt(), first - 1);
    }

    // Any unsigned blue limit; the total limit a signed 32-bit value compared as unsigned, -1 being no
    // limit. What is no such value reads 0, logged.
    void readsTheLimits_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<unsigned int>("maxBlue");
        QTest::addColumn<unsigned int>("maxTotal");
        QTest::addColumn<QString>("warning");
        constexpr unsigned int largest = 4294967295U;
        QTest::newRow("the usual limits") << limits(3, 5) << 3U << 5U << QString();
        QTest::newRow("no limit in all") << limits(3, -1) << 3U << largest << QString();
        QTest::newRow("more blue than a zone holds") << limits(13, 5) << 13U << 5U << QString();
        QTest::newRow("the largest blue limit, no limit in all")
            << limits(u"4294967295"_s, u"-1"_s) << largest << largest << QString();
        QTest::newRow("the largest total limit") << limits(0, u"4294967295"_s) << 0U << largest << QString();
        QTest::newRow("a negative total limit") << limits(0, -2) << 0U << largest - 1 << QString();
        QTest::newRow("negative blue limit") << limits(
            -1, 5) << 0U << 5U << u"^The parameter \"max_blue_count_in_critical_zone\" .* is not an unsigned"_s;
        QTest::newRow("blue past 32 bits") << limits(u"4294967296"_s, 5) << 0U << 5U
                                           << u"^The parameter \"max_blue_count_in_critical_zone\" .* is not an"_s;
        QTest::newRow("total past 32 bits")
            << limits(3, u"9223372036854775807"_s) << 3U << 0U
            << u"^The parameter max_total_count_in_critical_zone is 9223372036854775807, beyond 32 bits"_s;
        QTest::newRow("missing limits") << QVariantMap {} << 0U << 0U << u"^The parameter \"max_\\w+\" was not found"_s;
    }

    void readsTheLimits()
    {
        QFETCH(QVariantMap, parameters);
        QFETCH(unsigned int, maxBlue);
        QFETCH(unsigned int, maxTotal);
        QFETCH(QString, warning);
        Test kind;
        KindRunner runner(kind, 3, parameters, 2);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        if (parameters.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        Core::Questions::Question *question = runner.next();
        QVERIFY(question);
        auto *machine = qobject_cast<Question *>(question->innerQuestion());
        QCOMPARE(machine->maxBlueCountInCriticalZone(), maxBlue);
        QCOMPARE(machine->maxTotalCountInCriticalZone(), maxTotal);
    }

    // A variant of no question has no time to give one: a logged error and no question.
    void refusesAVariantOfNoQuestion()
    {
        Test kind;
        KindRunner runner(kind, 3, limits(3, 5), 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^A variant of no question has no time for one"_s));
        QCOMPARE(runner.next(), nullptr);
    }

    // Each question gets its share of the variant's time.
    void wrapsTheQuestionInItsShareOfTime()
    {
        Test kind;
        KindRunner runner(kind, 3, limits(0, 24), 3);
        runner.variant()->setAllottedTimeMs(120001);
        Core::Questions::Question *question = runner.next();
        QVERIFY(question);
        QCOMPARE(question->allottedTime(), 40000);
        QVERIFY(qobject_cast<Question *>(question->innerQuestion()));
    }
};

QTEST_MAIN(ProductionMachineQuestionTest)
#include "question_test.moc"
