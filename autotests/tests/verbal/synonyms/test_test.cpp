/*
 * Checks how the synonyms kind reads its word list, builds a question from a line, draws lines at
 * random and scores the answer. The tests on words.txt first announce the two warnings that
 * reading it gives, then make a kind from the path and, where questions are needed, a KindRunner
 * with a fixed seed. That order matters: Qt Test has to know of a message before it is emitted,
 * and an announced message that never comes fails the test as well.
 */
#include "tests/verbal/synonyms/test.h"

#include <QTest>

#include "core/statements/composite_statement.h"
#include "core/statements/textual_statement.h"
#include "support/unexpected_warnings.h"
#include "tests/verbal/bank_checks.h"

using namespace Qt::StringLiterals;
using Core::Statements::TextualStatement;
using Tests::Verbal::Synonyms::Test;
using TestSupport::KindRunner;
using TestSupport::QuestionTree;

namespace {

const QString list = VerbalChecks::dataDir + u"synonyms/words.txt"_s;

// Has to run before a kind is made from the list, once for each kind made, since an announced
// message is used up by one match.
void expectSkipped()
{
    for (const int line : { 3, 5 })
        QTest::ignoreMessage(
            QtWarningMsg, qPrintable(u"Line %1 of \"%2\" has not 5 filled parts and is skipped"_s.arg(line).arg(list)));
}

// The word asked about.
QString wordOf(Core::Questions::Question *question)
{
    // The statement is a composite whose entry 0 is the instruction and entry 1 the word. The
    // casts are not checked, so this takes only questions of that shape.
    const auto *statement = qobject_cast<const Core::Statements::CompositeStatement *>(
        dynamic_cast<Core::Questions::StatementsAnswersQuestion *>(question)->statement());
    return qobject_cast<const TextualStatement *>(statement->statements()[1])->text();
}

} // namespace

class SynonymsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // A line of fewer than five parts, or with an empty one among them, is skipped; nothing is
    // trimmed and the parts beyond the fifth are kept, unshown.
    void readsAWordAndFourCandidatesPerLine()
    {
        expectSkipped();
        const Test kind(list);
        QCOMPARE(kind.lines().size(), std::size_t(3));
        // The second kept line has two parts more than the five needed: the word, four candidates,
        // then two that are read but not asked.
        QCOMPARE(kind.lines()[1].size(), 7);
        QCOMPARE(
            kind.lines()[2], QStringList({ u" début "_s, u" commencement "_s, u"fin"_s, u"milieu"_s, u"reste"_s }));
    }

    // The line, then the shuffle of its four candidates, and nothing else drawn: the word under the
    // instruction, its synonym right among three wrong words.
    void drawsALineThenShufflesItsCandidates()
    {
        expectSkipped();
        Test kind(list);
        for (quint64 seed = 1; seed <= 40; ++seed) {
            KindRunner runner(kind, seed, QVariantMap(), 1);
            // The twin starts from the runner's seed and repeats the expected draws by hand, so
            // the choice of line and the order of options can be predicted exactly.
            Core::Tests::RandomSource twin(seed);
            Core::Questions::Question *question = runner.next();
            // Both bounds are included: with three lines kept, the index is 0, 1 or 2. This draw
            // must precede the shuffle, as in the kind.
            const QStringList &line = kind.lines()[twin.uniformInt<std::size_t>(0, kind.lines().size() - 1)];
            QStringList expected = line.mid(1, 4);
            twin.shuffle(expected);
            // Takes the next value of both generators. They agree if both have drawn equally
            // often; one extra draw in the kind would shift its sequence.
            QCOMPARE(runner.random()(), twin());

            const auto options = VerbalChecks::optionsOf(question);
            QCOMPARE(options.texts, expected);
            // The right answer is the first candidate as written on the line, wherever the shuffle
            // has put it.
            QCOMPARE(options.right, line.at(1));
            QCOMPARE(wordOf(question), line.constFirst());
            const auto *statement = qobject_cast<const Core::Statements::CompositeStatement *>(
                dynamic_cast<Core::Questions::StatementsAnswersQuestion *>(question)->statement());
            QCOMPARE(statement->spacing(), 0.0);
            const auto *instruction = qobject_cast<const TextualStatement *>(statement->statements()[0]);
            QCOMPARE(instruction->text(), u"Find the synonym of\n"_s);
            QCOMPARE(instruction->role(), TextualStatement::Instruction);
            QCOMPARE(
                qobject_cast<const TextualStatement *>(statement->statements()[1])->role(), TextualStatement::Lead);
            QVERIFY(!question->isTimed());
            QCOMPARE(question->completeOnLeave(), 0);
            QVERIFY(question->userCanGoToPrevious());
            QVERIFY(question->userCanGoToNext());
        }
    }

    // The list is not used up: a word may come again, and a run is never short of questions.
    void mayAskAWordAgain()
    {
        expectSkipped();
        Test kind(list);
        KindRunner runner(kind, 3, QVariantMap(), 12);
        QStringList words;
        for (Core::Questions::Question *question : runner.next(12))
            words.append(wordOf(question));
        QCOMPARE(words.size(), 12);
        words.removeDuplicates();
        // Twelve questions from three lines must repeat some words, so at most three distinct ones
        // remain.
        QVERIFY(words.size() <= 3);
    }

    void scoresOneForTheSynonym_data()
    {
        // The sign says how to answer: 1 rightly, -1 wrongly, 0 not at all. A wrong answer costs
        // nothing, it scores 0 like none.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("score");
        QTest::newRow("right") << 1 << 1;
        QTest::newRow("wrong") << -1 << 0;
        QTest::newRow("none") << 0 << 0;
    }

    void scoresOneForTheSynonym()
    {
        QFETCH(int, answer);
        QFETCH(int, score);
        expectSkipped();
        Test kind(list);
        KindRunner runner(kind, 8, QVariantMap(), 3);
        const auto result = VerbalChecks::answer(runner.next(), answer);
        QCOMPARE(result.score, score);
        QCOMPARE(result.maxScore, 1U);
    }

    void refusesAnEmptyList_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("readerWarning");
        QTest::newRow("empty") << u"empty.txt"_s << QString();
        QTest::newRow("missing") << u"missing.txt"_s << u"^Cannot open"_s;
    }

    void refusesAnEmptyList()
    {
        QFETCH(QString, file);
        QFETCH(QString, readerWarning);
        // An empty file opens without a warning, so one is announced for the missing file alone;
        // otherwise the unreceived message would fail the row.
        if (!readerWarning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(readerWarning));
        Test kind(VerbalChecks::dataDir + u"synonyms/"_s + file);
        KindRunner runner(kind, 1, QVariantMap(), 3);
        // Announced after the kind is made, because this warning belongs to the request for a
        // question, which then gives null.
        QTest::ignoreMessage(QtWarningMsg, "The synonyms list has no word to ask about");
        QCOMPARE(runner.next(), nullptr);
    }
};

QTEST_MAIN(SynonymsTest)
#include "test_test.moc"
