/*
 * Runs a question kind in which three counting phases are split by two boards of words, with an
 * answer phase at the end. Each test merges its changes into a base set of parameters, hands them
 * with a seed to a runner, and casts the questions it gets back to the kind under test. Tests that
 * depend on time create a manual clock before the question and advance it by exact phase lengths,
 * so nothing really waits. Expected values are worked out here again, from the symbols or from the
 * durations, and compared with what the question reports. The text boards share one empty
 * temporary folder, and the picture test fills a folder of its own.
 */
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
#include "core/answers/textual_answer.h"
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

// The base phases are short, 2000, 1000 and 1500 ms, and the boards are 10 × 12 symbols and 4 × 3
// words. Several tests rely on these numbers without passing them, so changing one here means
// changing the expected values there.
QVariantMap parameters(QVariantMap changes = {})
{
    QVariantMap values { { u"similar_symbols"_s, false }, { u"counting_duration_ms"_s, 2000 },
        { u"distraction_duration_ms"_s, 1000 }, { u"answer_duration_ms"_s, 1500 }, { u"counting_rows"_s, 10 },
        { u"counting_columns"_s, 12 }, { u"distraction_rows"_s, 4 }, { u"distraction_columns"_s, 3 },
        { u"distraction_colors"_s, 3 } };
    // Inserting a map replaces the values of keys already present, so a change wins over the base
    // and untouched keys stay. With counting_rows set to 3, the board becomes 3 × 12.
    values.insert(changes);
    return values;
}

// Gives null for a question of another type, or for no question at all. Most callers use the
// result at once and so expect the runner to have made one.
Question *interrupted(Core::Questions::Question *question)
{
    return dynamic_cast<Question *>(question);
}

// A sign is not counted itself; it sets the direction for the symbols after it until the next
// sign. The sequence a b / c + d goes 1, 2, then down to 1, then up to 2. A second "/" in a row
// leaves the direction downwards instead of turning it back.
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
        // The cast is unchecked: each answer of a word board has to be a CheckableAnswer.
        auto *word = static_cast<Core::Answers::CheckableAnswer *>(answer);
        // The child's verified() says whether the word belongs to the selection. Ticking where it
        // equals rightly gives either the exact selection or its exact complement. Nothing is
        // unticked, so the board must not have been touched before.
        if (word->childAnswer()->verified() == rightly)
            word->setCheckState(Qt::Checked);
    }
}

} // namespace

class InterruptedSymbolCountingTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // The board counts as the candidate recounts it, of rows × columns symbols, each board shown
    // as many to a line as it has columns; matching and different colours alternate.
    void countsTheBoardAndAlternatesTheInterruptions()
    {
        for (quint64 seed = 1; seed <= 25; ++seed) {
            Test kind(m_noFamily.path());
            // Sizes differ from the base so that rows and columns cannot be confused: 3 × 7 gives
            // 21 symbols, signs included, and three lines need two breaks between them.
            KindRunner runner(kind, seed, parameters({ { u"counting_rows"_s, 3 }, { u"counting_columns"_s, 7 } }), 4);
            const auto questions = runner.next(4);
            QCOMPARE(questions.size(), std::size_t(4));
            for (std::size_t i = 0; i < questions.size(); ++i) {
                const Question *question = interrupted(questions[i]);
                QCOMPARE(question->symbols().size(), 21);
                QCOMPARE(question->expectedCount(), recount(question->symbols()));
                QCOMPARE(question->countingStatement()->text().count(u"<br>"_s), 2);
                // The index in the run decides the kind of interruption: questions 0 and 2 ask for
                // matching colours, 1 and 3 for different ones.
                QCOMPARE(question->selectMatching(), i % 2 == 0);
                QVERIFY(!question->referenceStatement());
                QCOMPARE(question->maxScore(), 100U);
            }
        }
    }

    // Pictures: the reference two times in three, a picture of its family the other times.
    void countsTheReferencePicture()
    {
        // The folder holds one family, the subfolder f with three pictures.
        QTemporaryDir folder;
        QDir(folder.path()).mkpath(u"f"_s);
        // Opening for writing creates the file, and the temporary QFile closes it at the end of
        // the statement. The pictures stay empty, which is enough because the checks below compare
        // paths and never look at image content.
        for (const QString &file : { u"a.png"_s, u"b.png"_s, u"c.png"_s })
            QFile(folder.filePath(u"f/"_s + file)).open(QIODevice::WriteOnly);
        Test kind(folder.path());
        KindRunner runner(kind, 6, parameters({ { u"similar_symbols"_s, true } }), 5);
        for (Core::Questions::Question *generated : runner.next(5)) {
            const Question *question = interrupted(generated);
            const QString reference = question->referenceStatement()->source().toString();
            QCOMPARE(question->referenceStatement()->sourceSize(), QSize(48, 48));
            // Pictures are counted by equal source, without signs: the expected count is simply
            // how often the reference appears on the board.
            QCOMPARE(question->expectedCount(), question->symbols().count(reference));
            // The board has 10 × 12 = 120 symbols, so this asks for at least 72 references, 60
            // percent. Two in three would be 80, which leaves room for the spread of a random
            // draw.
            QVERIFY(question->expectedCount() * 100 >= 120 * 60);
            // As each symbol must be a path inside the family, this also shows that no "+" or "/"
            // is mixed in among the pictures.
            for (const QString &picture : question->symbols())
                QVERIFY(picture.startsWith(folder.path() + u"/f/"_s));
        }
    }

    // A run lasts its number of questions times three counting phases, two interruptions and one
    // answer phase.
    void derivesTheDurationOfTheRun_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<quint32>("questions");
        QTest::addColumn<qint64>("durationMs");
        // One question: 3 × 20000 + 2 × 10000 + 10000 = 90000 ms.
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
        // The duration is optional. An absent one turns into -1, which no row expects, so it fails
        // as a plain mismatch.
        QCOMPARE(kind.derivedDuration(runner.variant()).value_or(-1), durationMs);
    }

    // The six phases run in turn on the test clock, each its own time; a pause holds the time of the
    // phase, a phase begun while paused stays paused, and the end of the answer phase ends the run.
    void runsTheSixPhasesAndHoldsTimeWhenPaused()
    {
        // Time moves only through advance() here, so each check falls on an exact millisecond of a
        // phase.
        TestSupport::ManualClock clock;
        Test kind(m_noFamily.path());
        KindRunner runner(kind, 2, parameters(), 1);
        Question *question = interrupted(runner.next());
        QSignalSpy timeout(question, &Core::Base::TimeableVisualizable::timeout);
        question->start();
        QCOMPARE(question->phase(), 0);
        QVERIFY(question->interactive());
        QCOMPARE(question->allottedTime(), 2000);
        // While symbols are being counted there is no word board to answer, hence null; the board
        // appears with phase 1.
        QCOMPARE(question->distractionAnswer(), nullptr);
        clock.advance(2000ms);
        QCOMPARE(question->phase(), 1);
        QCOMPARE(question->distractionAnswer(), question->board(0));
        QCOMPARE(question->allottedTime(), 1000);
        clock.advance(1000ms);
        QCOMPARE(question->phase(), 2);
        // Stops the second counting phase 500 ms in, so 1500 of its 2000 ms must still be there
        // after the long pause.
        clock.advance(500ms);
        question->pause();
        QVERIFY(!question->interactive());
        clock.advance(60000ms);
        QCOMPARE(question->phase(), 2);
        QCOMPARE(question->remainingTime(), 1500);
        question->resume();
        // Together with the 500 ms before the pause this makes 1999 ms, one short of the end: the
        // minute spent paused must not have been counted.
        clock.advance(1499ms);
        QCOMPARE(question->phase(), 2);
        QCOMPARE(question->elapsedTime(), 1999);
        // The phase ends while nothing delivers the next one's start: paused before it begins.
        clock.advance(1ms);
        QCOMPARE(question->phase(), 3);
        question->pause();
        clock.advance(5000ms);
        QCOMPARE(question->phase(), 3);
        // The whole 1000 ms of the second interruption is left, since the 5000 ms passed while it
        // was paused.
        QCOMPARE(question->remainingTime(), 1000);
        question->resume();
        QCOMPARE(question->distractionAnswer(), question->board(1));
        // Uses up the second interruption and then the last counting phase, so phase 5 starts with
        // its full 1500 ms.
        clock.advance(1000ms);
        clock.advance(2000ms);
        QCOMPARE(question->phase(), 5);
        // The end of an inner phase must not show as a timeout of the question; only the end of
        // the answer phase does.
        QCOMPARE(timeout.count(), 0);
        clock.advance(1500ms);
        QCOMPARE(timeout.count(), 1);
        QCOMPARE(question->remainingTime(), 0);
        QVERIFY(!question->interactive());
        // Starting again after completion must not give any time back.
        question->complete();
        question->start();
        QCOMPARE(question->remainingTime(), 0);
    }

    // The typed text is a pattern in which "expected" stands for the count of the question at
    // hand, as that differs by seed. The count is worth 50 points and each interruption 25. An
    // empty line means that the row does not compare the score line.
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
        // The boards are answered wrongly here, so the 50 points can only come from the count.
        // Surrounding spaces and a leading zero do not spoil it.
        QTest::newRow("spaces around") << u" expected "_s << false << 6 << 50 << 50 << QString();
        QTest::newRow("a leading zero") << u"0expected"_s << false << 6 << 50 << 50 << QString();
        QTest::newRow("a letter after") << u"expecteda"_s << true << 6 << 0 << 50 << QString();
        QTest::newRow("empty") << QString() << true << 6 << 0 << 50 << QString();
        // Three phases have run, so the second interruption is still under way. Its board is
        // ticked correctly but earns nothing: 50 + 25 + 0 = 75.
        QTest::newRow("left during the second interruption")
            << expected << true << 3 << 50 << 75 << u"Count: 50/50 · Interruption 1: 25/25 · Interruption 2: 0/25"_s;
        // After one phase the first interruption is unfinished and the second has not begun, so
        // only the 50 points of the count remain.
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
            // Both boards are ticked before their phases come. What then decides whether a right
            // board scores is how many phases have run.
            answerBoard(question->board(0), boardsRight);
            answerBoard(question->board(1), boardsRight);
            const std::array<int, Question::phaseCount> durations { 2000, 1000, 2000, 1000, 2000, 1500 };
            // The answer phase is never run out here: a row with 6 advances five phases, 8000 ms
            // in all, and the count is typed while the answer phase is open.
            for (int i = 0; i < phasesRun && i < Question::phaseCount - 1; ++i)
                clock.advance(std::chrono::milliseconds(durations[std::size_t(i)]));
            // Seeds whose counts are positive, for the leading zero.
            QVERIFY(question->expectedCount() > 0);
            const QString count = QString::number(question->expectedCount());
            // The replacement works on a copy because replace() changes the string in place and
            // the pattern is needed again for the next seed. With a count of 12, "0expected"
            // becomes "012".
            question->countAnswer()->setUserInput(QString(typed).replace(u"expected"_s, count));
            // The points for the count can already be read before the question is completed.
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
        // Before completion the request is ignored and the page stays at 0.
        question->setCorrectionPage(1);
        QCOMPARE(question->correctionPage(), 0);
        question->complete();
        // Drops the signals sent up to completion, so that the counts below concern page turns
        // alone.
        changes.clear();
        question->setCorrectionPage(3);
        question->setCorrectionPage(-1);
        QCOMPARE(changes.count(), 0);
        // Page 0 shows no word board; pages 1 and 2 show boards 0 and 1.
        QCOMPARE(question->distractionAnswer(), nullptr);
        question->setCorrectionPage(2);
        QCOMPARE(question->distractionAnswer(), question->board(1));
        // Asking for the page already shown sends no signal, so the count stays at 1.
        question->setCorrectionPage(2);
        QCOMPARE(changes.count(), 1);
        question->setCorrectionPage(1);
        QCOMPARE(question->distractionAnswer(), question->board(0));
    }

    // A value missing, not positive or past 32 bits takes its default; any other is brought into its
    // range, the colours within the words of a board. Every such variant makes its questions.
    void takesDefaultsAndClampsIntoRange_data()
    {
        // The changes are laid over the base parameters, and the names under "missing" are then
        // removed from the result.
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QStringList>("missing");
        // Counting, interruption and answer phases in ms; rows and columns of the counting board and of
        // the word boards; colours of a word board.
        QTest::addColumn<QList<qint64>>("durations");
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<int>("colors");
        const QList<qint64> given { 2000, 1000, 1500 };
        const QList<int> usual { 10, 12, 4, 3 };
        const QStringList none;
        const auto one = [](const char *name, const QVariant &value) {
            return QVariantMap { { QString::fromLatin1(name), value } };
        };
        // The removed names include similar_symbols, whose absence must still lead to a text
        // board. The default sizes equal the base ones; the default durations do not.
        QTest::newRow("all missing") << QVariantMap {} << parameters().keys() << QList<qint64> { 20000, 10000, 10000 }
                                     << usual << 3;
        // Zero is replaced by the default and not raised to the minimum: no counting rows gives
        // 10, whereas one row gives 2.
        QTest::newRow("all zero") << QVariantMap { { u"counting_duration_ms"_s, 0 },
            { u"distraction_duration_ms"_s, 0 }, { u"answer_duration_ms"_s, 0 }, { u"counting_rows"_s, 0 },
            { u"counting_columns"_s, 0 }, { u"distraction_rows"_s, 0 }, { u"distraction_columns"_s, 0 },
            { u"distraction_colors"_s, 0 } }
                                  << none << QList<qint64> { 20000, 10000, 10000 } << usual << 3;
        QTest::newRow("negative interruption")
            << one("distraction_duration_ms", -1000) << none << QList<qint64> { 2000, 10000, 1500 } << usual << 3;
        QTest::newRow("a counting time past its range")
            << one("counting_duration_ms", 300001) << none << QList<qint64> { 300000, 1000, 1500 } << usual << 3;
        // Not a 32-bit integer, rather than wrapped into one.
        QTest::newRow("an answer time past 32 bits")
            << one("answer_duration_ms", u"4294977296"_s) << none << QList<qint64> { 2000, 1000, 10000 } << usual << 3;
        QTest::newRow("not a number") << one("counting_rows", u"many"_s) << none << given << usual << 3;
        QTest::newRow("one counting row")
            << one("counting_rows", 1) << none << given << QList<int> { 2, 12, 4, 3 } << 3;
        QTest::newRow("fifty counting rows")
            << one("counting_rows", 50) << none << given << QList<int> { 20, 12, 4, 3 } << 3;
        QTest::newRow("one counting column")
            << one("counting_columns", 1) << none << given << QList<int> { 10, 2, 4, 3 } << 3;
        QTest::newRow("31 counting columns")
            << one("counting_columns", 31) << none << given << QList<int> { 10, 30, 4, 3 } << 3;
        QTest::newRow("one word row") << one("distraction_rows", 1) << none << given << QList<int> { 10, 12, 2, 3 }
                                      << 3;
        QTest::newRow("seven word rows") << one("distraction_rows", 7) << none << given << QList<int> { 10, 12, 6, 3 }
                                         << 3;
        QTest::newRow("five word columns")
            << one("distraction_columns", 5) << none << given << QList<int> { 10, 12, 4, 4 } << 3;
        // One colour is positive but too low, so it rises to the minimum of 2; the next row, with
        // none, takes the default of 3.
        QTest::newRow("one colour") << one("distraction_colors", 1) << none << given << usual << 2;
        QTest::newRow("no colour") << one("distraction_colors", 0) << none << given << usual << 3;
        QTest::newRow("absent colours") << QVariantMap {} << QStringList { u"distraction_colors"_s } << given << usual
                                        << 3;
        // Twelve words could carry nine colours, so the 6 expected here is the upper limit of the
        // parameter itself.
        QTest::newRow("nine colours on the usual board") << one("distraction_colors", 9) << none << given << usual << 6;
        QTest::newRow("nine colours on a board of four words") << QVariantMap { { u"distraction_rows"_s, 2 },
            { u"distraction_columns"_s, 2 }, { u"distraction_colors"_s, 9 } }
                                                               << none << given << QList<int> { 10, 12, 2, 2 } << 4;
        // Five is within the general limit of 6, so only the 2 × 2 = 4 words of the board can
        // bring it down to 4.
        QTest::newRow("five colours on a board of four words") << QVariantMap { { u"distraction_rows"_s, 2 },
            { u"distraction_columns"_s, 2 }, { u"distraction_colors"_s, 5 } }
                                                               << none << given << QList<int> { 10, 12, 2, 2 } << 4;
    }

    void takesDefaultsAndClampsIntoRange()
    {
        QFETCH(QVariantMap, changes);
        QFETCH(QStringList, missing);
        QFETCH(QList<qint64>, durations);
        QFETCH(QList<int>, sizes);
        QFETCH(int, colors);
        QVariantMap values = parameters(changes);
        // Read for the duration, then for each of the two questions.
        const auto expectThrice = [](const QString &pattern) {
            // Each ignoreMessage call accounts for one message, and the test fails if that message
            // never comes. Three calls therefore require the warning three times.
            for (int i = 0; i < 3; ++i)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(pattern));
        };
        for (const QString &name : std::as_const(missing)) {
            values.remove(name);
            expectThrice(u"^The parameter \"%1\" was not found"_s.arg(name));
        }
        for (auto value = changes.cbegin(); value != changes.cend(); ++value) {
            // Only text that does not begin with a digit is expected to warn about its type; a
            // string of digits past 32 bits is not. The string must not be empty, as front() needs
            // a first character.
            if (value->typeId() == QMetaType::QString && !value->toString().front().isDigit())
                expectThrice(u"^The parameter \"%1\" .* is not a 64-bit integer"_s.arg(value.key()));
        }
        Test kind(m_noFamily.path());
        KindRunner runner(kind, 8, values, 2);
        const qint64 phasesMs = 3 * durations[0] + 2 * durations[1] + durations[2];
        QCOMPARE(kind.derivedDuration(runner.variant()).value_or(-1), 2 * phasesMs);
        for (Core::Questions::Question *generated : runner.next(2)) {
            const Question *question = interrupted(generated);
            QVERIFY(question);
            // Phases 0, 2 and 4 count, 1 and 3 interrupt, and 5 takes the answer, which is why
            // indexes 0, 1 and 5 stand for the three durations.
            const std::vector<Core::Statements::Statement *> &phases = question->phases()->statements();
            const QList<qint64> allotted { phases[0]->allottedTime(), phases[1]->allottedTime(),
                phases[5]->allottedTime() };
            QCOMPARE(allotted, durations);
            QCOMPARE(phases[2]->allottedTime(), durations[0]);
            QCOMPARE(question->symbols().size(), sizes[0] * sizes[1]);
            QCOMPARE(question->countingStatement()->text().count(u"<br>"_s), sizes[0] - 1);
            for (int interruption = 0; interruption < 2; ++interruption) {
                const Core::Answers::CompositeAnswer *board = question->board(interruption);
                QCOMPARE(board->answers().size(), sizes[2] * sizes[3]);
                QCOMPARE(board->landscapeMaximumColumns, sizes[3]);
                // Each colour of the board is written as a word at least once.
                QSet<QString> words;
                for (const Core::Answers::Answer *answer : board->answers()) {
                    const auto *word = static_cast<const Core::Answers::CheckableAnswer *>(answer);
                    const QString text = static_cast<const Core::Answers::TextualAnswer *>(word->childAnswer())->text();
                    // Skips past the second ">" and cuts at the next "<", which leaves the bare
                    // word. This relies on exactly two opening tags before it.
                    words.insert(text.section(u'>', 2).section(u'<', 0, 0));
                }
                // Repeated words collapse in the set, so twelve words in three colours must leave
                // three entries.
                QCOMPARE(words.size(), colors);
            }
        }
    }

    // Pictures without a family to draw them from: a logged error and no question.
    void refusesPicturesWithoutAFamily()
    {
        Test kind(m_noFamily.path());
        KindRunner runner(kind, 3, parameters({ { u"similar_symbols"_s, true } }), 2);
        // The message has to be announced before next() is called, since that call logs it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^There is no family of similar symbols to count"_s));
        QCOMPARE(runner.next(), nullptr);
    }

private:
    // The kind of the text boards, with no picture to draw from.
    const QTemporaryDir m_noFamily;
};

QTEST_MAIN(InterruptedSymbolCountingTest)
#include "test_test.moc"
