#include "tests/attention/interrupted_symbol_counting/test.h"

#include <chrono>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/answers/input_answer.h"
#include "core/statements/image_statement.h"
#include "core/statements/sequential_timed_statement.h"
#include "core/statements/textual_statement.h"
#include "models/test_variant.h"
#include "support/kind_runner.h"
#include "support/manual_clock.h"
#include "support/unexpected_warnings.h"
#include "tests/attention/interrupted_symbol_counting/question.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Tests::Attention::InterruptedSymbolCounting::Question;
using Tests::Attention::InterruptedSymbolCounting::Test;
using TestSupport::KindRunner;

namespace {

QVariantMap parameters(QVariantMap changes = {})
{
    QVariantMap values { { u"similar_symbols"_s, false }, { u"counting_duration_ms"_s, 2000 },
        { u"distraction_duration_ms"_s, 1000 }, { u"answer_duration_ms"_s, 1500 }, { u"counting_rows"_s, 10 },
        { u"counting_columns"_s, 12 }, { u"distraction_rows"_s, 4 }, { u"distraction_columns"_s, 3 },
        { u"distraction_colors"_s, 3 } };
    values.insert(changes);
    return values;
}

Question *interrupted(Core::Questions::Question *question)
{
    return dynamic_cast<Question *>(question);
}

int recount(const QStringList &symbols)
{
    int sign = 1;
    int count = 0;
    for (const QString &symbol : symbols) {
        if (symbol == "/"_L1)
            sign = -1;
        else if (symbol == "+"_L1)
            sign = 1;
        else
            count += sign;
    }
    return count;
}

// Ticks the words to select, or only the others.
void answerBoard(Core::Answers::CompositeAnswer *board, bool rightly)
{
    for (Core::Answers::Answer *answer : board->answers()) {
        auto *word = static_cast<Core::Answers::CheckableAnswer *>(answer);
        if (word->childAnswer()->verified() == rightly)
            word->setCheckState(Qt::Checked);
    }
}

} // namespace

class InterruptedSymbolCountingTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // The board counts as the candidate recounts it, of rows × columns symbols, each board shown
    // as many to a line as it has columns; matching and different colours alternate.
    void countsTheBoardAndAlternatesTheInterruptions()
    {
        for (quint64 seed = 1; seed <= 25; ++seed) {
            Test kind(m_noFamily.path());
            KindRunner runner(kind, seed, parameters({ { u"counting_rows"_s, 3 }, { u"counting_columns"_s, 7 } }), 4);
            const auto questions = runner.next(4);
            QCOMPARE(questions.size(), std::size_t(4));
            for (std::size_t i = 0; i < questions.size(); ++i) {
                const Question *question = interrupted(questions[i]);
                QCOMPARE(question->symbols().size(), 21);
                QCOMPARE(question->expectedCount(), recount(question->symbols()));
                QCOMPARE(question->countingStatement()->text().count(u"<br>"_s), 2);
                QCOMPARE(question->selectMatching(), i % 2 == 0);
                QVERIFY(!question->referenceStatement());
                QCOMPARE(question->maxScore(), 100U);
            }
        }
    }

    // Pictures: the reference two times in three, a picture of its family the other times.
    void countsTheReferencePicture()
    {
        QTemporaryDir folder;
        QDir(folder.path()).mkpath(u"f"_s);
        for (const QString &file : { u"a.png"_s, u"b.png"_s, u"c.png"_s })
            QFile(folder.filePath(u"f/"_s + file)).open(QIODevice::WriteOnly);
        Test kind(folder.path());
        KindRunner runner(kind, 6, parameters({ { u"similar_symbols"_s, true } }), 5);
        for (Core::Questions::Question *generated : runner.next(5)) {
            const Question *question = interrupted(generated);
            const QString reference = question->referenceStatement()->source().toString();
            QCOMPARE(question->referenceStatement()->sourceSize(), QSize(48, 48));
            QCOMPARE(question->expectedCount(), question->symbols().count(reference));
            QVERIFY(question->expectedCount() * 100 >= 120 * 60);
            for (const QString &picture : question->symbols())
                QVERIFY(picture.startsWith(folder.path() + u"/f/"_s));
        }
    }

    void derivesTheDurationOfTheRun_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<quint32>("questions");
        QTest::addColumn<qint64>("durationMs");
        QTest::newRow("default phases") << parameters({ { u"counting_duration_ms"_s, 20000 },
            { u"distraction_duration_ms"_s, 10000 }, { u"answer_duration_ms"_s, 10000 } })
                                        << 1U << qint64(90000);
        QTest::newRow("short phases") << parameters() << 3U << qint64(3 * (6000 + 2000 + 1500));
        // Beyond 32 bits, a sum that would wrap around in them.
        QTest::newRow("longest phases, most questions") << parameters({ { u"counting_duration_ms"_s, 300000 },
            { u"distraction_duration_ms"_s, 60000 }, { u"answer_duration_ms"_s, 60000 } })
                                                        << 2147483647U << qint64(2147483647LL * 1'080'000);
    }

    void derivesTheDurationOfTheRun()
    {
        QFETCH(QVariantMap, parameters);
        QFETCH(quint32, questions);
        QFETCH(qint64, durationMs);
        Test kind(m_noFamily.path());
        KindRunner runner(kind, 1, parameters, questions);
        QCOMPARE(runner.variant()->questionsMaximum(), questions);
        QCOMPARE(kind.derivedDuration(runner.variant()).value_or(-1), durationMs);
    }

    // The six phases run in turn on the test clock, each its own time; a pause holds the time of the
    // phase, a phase begun while paused stays paused, and the end of the answer phase ends the run.
    void runsTheSixPhasesAndHoldsTimeWhenPaused()
    {
        TestSupport::ManualClock clock;
        Test kind(m_noFamily.path());
        KindRunner runner(kind, 2, parameters(), 1);
        Question *question = interrupted(runner.next());
        QSignalSpy timeout(question, &Core::Base::TimeableVisualizable::timeout);
        question->start();
        QCOMPARE(question->phase(), 0);
        QVERIFY(question->interactive());
        QCOMPARE(question->allottedTime(), 2000);
        QCOMPARE(question->distractionAnswer(), nullptr);
        clock.advance(2000ms);
        QCOMPARE(question->phase(), 1);
        QCOMPARE(question->distractionAnswer(), question->board(0));
        QCOMPARE(question->allottedTime(), 1000);
        clock.advance(1000ms);
        QCOMPARE(question->phase(), 2);
        clock.advance(500ms);
        question->pause();
        QVERIFY(!question->interactive());
        clock.advance(60000ms);
        QCOMPARE(question->phase(), 2);
        QCOMPARE(question->remainingTime(), 1500);
        question->resume();
        clock.advance(1499ms);
        QCOMPARE(question->phase(), 2);
        QCOMPARE(question->elapsedTime(), 1999);
        // The phase ends while nothing delivers the next one's start: paused before it begins.
        clock.advance(1ms);
        QCOMPARE(question->phase(), 3);
        question->pause();
        clock.advance(5000ms);
        QCOMPARE(question->phase(), 3);
        QCOMPARE(question->remainingTime(), 1000);
        question->resume();
        QCOMPARE(question->distractionAnswer(), question->board(1));
        clock.advance(1000ms);
        clock.advance(2000ms);
        QCOMPARE(question->phase(), 5);
        QCOMPARE(timeout.count(), 0);
        clock.advance(1500ms);
        QCOMPARE(timeout.count(), 1);
        QCOMPARE(question->remainingTime(), 0);
        QVERIFY(!question->interactive());
        question->complete();
        question->start();
        QCOMPARE(question->remainingTime(), 0);
    }

    void scoresTheCountAndTheBoards_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("boardsRight");
        QTest::addColumn<int>("phasesRun");
        QTest::addColumn<int>("counting");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("line");
        const QString expected = u"expected"_s;
        QTest::newRow("all right") << expected << true << 6 << 50 << 100
                                   << u"Count: 50/50 · Interruption 1: 25/25 · Interruption 2: 25/25"_s;
        QTest::newRow("all wrong") << u"nothing"_s << false << 6 << 0 << 0
                                   << u"Count: 0/50 · Interruption 1: 0/25 · Interruption 2: 0/25"_s;
        QTest::newRow("spaces around") << u" expected "_s << false << 6 << 50 << 50 << QString();
        QTest::newRow("a leading zero") << u"0expected"_s << false << 6 << 50 << 50 << QString();
        QTest::newRow("a letter after") << u"expecteda"_s << true << 6 << 0 << 50 << QString();
        QTest::newRow("empty") << QString() << true << 6 << 0 << 50 << QString();
        QTest::newRow("left during the second interruption")
            << expected << true << 3 << 50 << 75 << u"Count: 50/50 · Interruption 1: 25/25 · Interruption 2: 0/25"_s;
        QTest::newRow("left during the first interruption") << expected << true << 1 << 50 << 50 << QString();
    }

    void scoresTheCountAndTheBoards()
    {
        QFETCH(QString, typed);
        QFETCH(bool, boardsRight);
        QFETCH(int, phasesRun);
        QFETCH(int, counting);
        QFETCH(int, score);
        QFETCH(QString, line);
        TestSupport::ManualClock clock;
        Test kind(m_noFamily.path());
        for (const quint64 seed : { 3U, 4U, 5U }) {
            KindRunner runner(kind, seed, parameters(), 1);
            Question *question = interrupted(runner.next());
            question->start();
            answerBoard(question->board(0), boardsRight);
            answerBoard(question->board(1), boardsRight);
            const std::array<int, Question::phaseCount> durations { 2000, 1000, 2000, 1000, 2000, 1500 };
            for (int i = 0; i < phasesRun && i < Question::phaseCount - 1; ++i)
                clock.advance(std::chrono::milliseconds(durations[std::size_t(i)]));
            // Seeds whose counts are positive, for the leading zero.
            QVERIFY(question->expectedCount() > 0);
            const QString count = QString::number(question->expectedCount());
            question->countAnswer()->setUserInput(QString(typed).replace(u"expected"_s, count));
            QCOMPARE(question->countingScore(), counting);
            question->complete();
            QCOMPARE(question->score(), score);
            QCOMPARE(question->maxScore(), 100U);
            if (!line.isEmpty())
                QCOMPARE(question->scoreLine(), line);
            QVERIFY(question->scoreStatement());
            // Completed, the boards and the count stay as they are.
            clock.advance(10000ms);
            QCOMPARE(question->score(), score);
        }
    }

    // Pages of the correction: only once completed, only 0 to 2.
    void turnsTheCorrectionPages()
    {
        Test kind(m_noFamily.path());
        KindRunner runner(kind, 7, parameters(), 1);
        Question *question = interrupted(runner.next());
        QSignalSpy changes(question, &Question::stateChanged);
        question->setCorrectionPage(1);
        QCOMPARE(question->correctionPage(), 0);
        question->complete();
        changes.clear();
        question->setCorrectionPage(3);
        question->setCorrectionPage(-1);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(question->distractionAnswer(), nullptr);
        question->setCorrectionPage(2);
        QCOMPARE(question->distractionAnswer(), question->board(1));
        question->setCorrectionPage(2);
        QCOMPARE(changes.count(), 1);
        question->setCorrectionPage(1);
        QCOMPARE(question->distractionAnswer(), question->board(0));
    }

    void refusesAVariantOutOfRange_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<QString>("reason");
        const auto out = [](const char *name, const QVariant &value) {
            return parameters({ { QString::fromLatin1(name), value } });
        };
        QTest::newRow("no counting time")
            << out("counting_duration_ms", 0) << u"^The parameter counting_duration_ms is 0, outside \\[1, 300000\\]"_s;
        QTest::newRow("negative interruption")
            << out("distraction_duration_ms", -1000) << u"^The parameter distraction_duration_ms is -1000, outside"_s;
        QTest::newRow("an answer time past 32 bits")
            << out("answer_duration_ms", u"4294977296"_s) << u"^The parameter answer_duration_ms is 4294977296"_s;
        QTest::newRow("one counting row") << out("counting_rows", 1) << u"^The parameter counting_rows is 1"_s;
        QTest::newRow("fifty counting rows") << out("counting_rows", 50) << u"^The parameter counting_rows is 50"_s;
        QTest::newRow("huge columns") << out("counting_columns", u"9223372036854775807"_s)
                                      << u"^The parameter counting_columns is 9223372036854775807"_s;
        QTest::newRow("no word row") << out("distraction_rows", 0) << u"^The parameter distraction_rows is 0"_s;
        QTest::newRow("five word columns")
            << out("distraction_columns", 5) << u"^The parameter distraction_columns is 5"_s;
        QTest::newRow("one colour") << out("distraction_colors", 1)
                                    << u"^The parameter distraction_colors is 1, outside \\[2, 6\\]"_s;
        QTest::newRow("more colours than words") << parameters(
            { { u"distraction_rows"_s, 2 }, { u"distraction_columns"_s, 2 }, { u"distraction_colors"_s, 5 } })
                                                 << u"^The parameter distraction_colors is 5, outside \\[2, 4\\]"_s;
        QTest::newRow("seven colours") << out("distraction_colors", 7) << u"^The parameter distraction_colors is 7"_s;
        QTest::newRow("pictures without a family")
            << out("similar_symbols", true) << u"^There is no family of similar symbols to count"_s;
    }

    void refusesAVariantOutOfRange()
    {
        QFETCH(QVariantMap, parameters);
        QFETCH(QString, reason);
        Test kind(m_noFamily.path());
        KindRunner runner(kind, 3, parameters, 2);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(reason));
        QCOMPARE(runner.next(), nullptr);
    }

private:
    // The kind of the text boards, with no picture to draw from.
    const QTemporaryDir m_noFamily;
};

QTEST_MAIN(InterruptedSymbolCountingTest)
#include "test_test.moc"
