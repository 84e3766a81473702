/*
 * Checks a question kind that shows letters one by one and asks whether the last equals the one n
 * places before it, whatever their case. Most tests go through a runner, whose questions form one
 * growing series; one builds questions directly from a fixed series, to follow the random draws
 * exactly. Shared helpers compare the letters shown, the yes or no choice, the scores and the
 * refusals.
 */
#include "tests/attention/letter_comparison/test.h"

#include <limits>
#include <span>

#include <QTest>

#include "core/statements/textual_statement.h"
#include "core/tests/random_source.h"
#include "support/kind_runner.h"
#include "support/unexpected_warnings.h"
#include "tests/attention/common/n_back_draw.h"
#include "tests/attention/letter_comparison/question.h"
#include "tests/attention/sequence_checks.h"

using namespace Qt::StringLiterals;
using Tests::Attention::LetterComparison::Question;
using Tests::Attention::LetterComparison::Test;
using TestSupport::KindRunner;

namespace {

// The rank is taken as 64-bit so that rows can also pass values no 32-bit integer holds.
QVariantMap parameters(qint64 n, bool similar = false)
{
    return { { u"rank_difference"_s, n }, { u"similar_sound_letters"_s, similar } };
}

// Makes one string per letter, starting at the given index; starting at the size gives an empty
// list.
QStringList lettersOf(const QString &letters, qsizetype from)
{
    QStringList texts;
    for (qsizetype i = from; i < letters.size(); ++i)
        texts.append(QString(letters.at(i)));
    return texts;
}

// The span only points into the text and copies nothing, so the string must outlive it and stay
// unchanged meanwhile.
std::span<const QChar> charactersOf(const QString &text)
{
    return { text.constData(), std::size_t(text.size()) };
}

} // namespace

class LetterComparisonTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // The first question shows the n lower-case letters drawn first and its own; each later one adds a
    // letter and shows it. Letters show for 1250 ms, the answers for 2000 ms.
    void showsTheWholeSeriesFirstAndThenOneLetter_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("similar");
        QTest::newRow("one back, alphabet") << 1 << false;
        QTest::newRow("three back, letters that sound alike") << 3 << true;
    }

    void showsTheWholeSeriesFirstAndThenOneLetter()
    {
        QFETCH(int, n);
        QFETCH(bool, similar);
        const QString allowed = similar ? u"bcdgptv"_s : u"abcdefghijklmnopqrstuvwxyz"_s;
        Test kind;
        for (quint64 seed = 1; seed <= 20; ++seed) {
            KindRunner runner(kind, seed, parameters(n, similar), 12);
            const Question *previous = nullptr;
            for (int i = 0; i < 12; ++i) {
                const auto *question = dynamic_cast<const Question *>(runner.next());
                QVERIFY(question);
                const QString &letters = question->letters();
                // With n = 3 the first question holds 4 letters and the twelfth 15.
                QCOMPARE(letters.size(), qsizetype(n + 1 + i));
                for (const QChar letter : letters)
                    QVERIFY2(allowed.contains(letter.toLower()), qPrintable(letters));
                if (previous) {
                    QVERIFY(letters.startsWith(previous->letters()));
                } else {
                    // Only the letter of a question has a case drawn for it.
                    QCOMPARE(letters.first(n), letters.first(n).toLower());
                }
                // The first question shows its series from index 0, that is n + 1 letters; a later
                // one shows just its last letter.
                MemoryChecks::compareShown(question, lettersOf(letters, previous ? letters.size() - 1 : 0), 1250);
                // A failed comparison inside a helper only returns from the helper, so the loop
                // has to stop itself.
                if (QTest::currentTestFailed())
                    return;
                // Counts n places back from the last letter: with n = 3 and 4 letters this is
                // index 0.
                const QChar compared = letters.at(letters.size() - n - 1);
                MemoryChecks::compareYesNo(question, compared.toLower() == letters.back().toLower(), 2000);
                if (QTest::currentTestFailed())
                    return;
                // Each step of the sequence is a timed wrapper, and the letter itself is its child
                // statement.
                const auto *last
                    = dynamic_cast<const Core::Statements::TimedStatement *>(question->sequence()->statements().back());
                const auto *text = qobject_cast<const Core::Statements::TextualStatement *>(last->childStatement());
                QCOMPARE(text->text(), QString(letters.back()));
                QCOMPARE(text->role(), Core::Statements::TextualStatement::Huge);
                // The next round reads these letters again, so the runner must keep a question
                // alive after handing out the following one.
                previous = question;
            }
        }
    }

    // After the n-back draw, always one raw output for the case, whichever step gave the letter; a
    // letter n back in the other case is still the same letter.
    void drawsTheCaseEveryTimeAndJudgesWithoutIt()
    {
        const QString series = u"bDtPdT"_s;
        const QString pool = u"bcdgptv"_s;
        const auto sameLetter = [](QChar left, QChar right) { return left.toCaseFolded() == right.toCaseFolded(); };
        int repeatsInTheOtherCase = 0;
        for (quint64 seed = 1; seed <= 300; ++seed) {
            for (const std::size_t n : { 1, 2, 4 }) {
                // Two generators with the same seed: the question consumes one, while the test
                // repeats the same draws on the other.
                Core::Tests::RandomSource random(seed);
                Core::Tests::RandomSource replay(seed);
                const Question question(n, true, random, series);
                const QChar drawn = Tests::Attention::drawNBackItem<QChar>(
                    charactersOf(series), n, charactersOf(pool), sameLetter, replay);
                // The order matters: the letter is drawn first, then one raw output sets the case.
                // A remainder of 49 gives lower case and 50 upper case.
                const QChar shown = replay() % 100 > 49 ? drawn.toUpper() : drawn.toLower();
                QCOMPARE(question.letters(), series + shown);
                // The next outputs agree only if both sides consumed equally many, so an extra or
                // skipped draw shows here.
                QCOMPARE(random(), replay());

                // The series does not yet contain the new letter, so n back is size minus n: for n
                // = 2 index 4, "d".
                const QChar target = series.at(series.size() - qsizetype(n));
                const bool repeat = sameLetter(shown, target);
                MemoryChecks::compareYesNo(&question, repeat, 2000);
                repeatsInTheOtherCase += repeat && shown != target ? 1 : 0;
            }
        }
        // Out of 900 questions, enough must repeat a letter in the other case; otherwise the rule
        // that case does not matter would hardly have been tried.
        QVERIFY(repeatsInTheOtherCase > 50);
    }

    void scoresOneForTheRightChoiceOnly_data() { MemoryChecks::addScoreRows(); }

    void scoresOneForTheRightChoiceOnly()
    {
        QFETCH(int, answer);
        QFETCH(int, score);
        Test kind;
        KindRunner runner(kind, 14, parameters(2, true), 6);
        for (Core::Questions::Question *question : runner.next(6)) {
            const auto result = MemoryChecks::answeredAs(question, answer);
            QCOMPARE(result.score, score);
            QCOMPARE(result.maxScore, 1U);
        }
    }

    void refusesAVariantOutOfRange_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<QString>("reason");
        // The brackets are escaped because the reason is matched as a regular expression, and the
        // anchors demand the whole message.
        const QString rank = u"^The parameter rank_difference is %1, outside \\[1, 50\\]: no question is made$"_s;
        QTest::newRow("rank 0") << parameters(0) << rank.arg(0);
        QTest::newRow("rank -1, letters that sound alike") << parameters(-1, true) << rank.arg(-1);
        // 4294967295 is what -1 becomes when read as unsigned 32-bit. It must be refused and
        // reported as given, not turned back into -1.
        QTest::newRow("rank of a negative int read unsigned") << parameters(4294967295) << rank.arg(4294967295);
        QTest::newRow("rank of the highest 64-bit value")
            << parameters(std::numeric_limits<qint64>::max()) << rank.arg(std::numeric_limits<qint64>::max());
        QTest::newRow("rank 51") << parameters(51) << rank.arg(51);
    }

    void refusesAVariantOutOfRange()
    {
        QFETCH(QVariantMap, parameters);
        QFETCH(QString, reason);
        Test kind;
        MemoryChecks::expectRefusal(kind, parameters, reason);
    }
};

QTEST_MAIN(LetterComparisonTest)
#include "test_test.moc"
