/*
 * Checks the star crossword on two levels: the board's rules, on questions built directly from
 * chosen words, and the drawing of words by the kind. Board tests mostly use words of one repeated
 * letter, so that a conflict can be foreseen from the word numbers; they go through place() and
 * let consistent() recompute the cells from the slots. Drawing tests check the solution and decoys
 * against Star::crossings(), then replay the same seed through a KindRunner. That replay works
 * only if the random source is used in the kind's order: words first, then the shuffle.
 */
#include "tests/attention/star_crossword/test.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "support/candidate.h"
#include "support/kind_environment.h"
#include "support/kind_runner.h"
#include "support/unexpected_warnings.h"
#include "tests/french_lexicon/french_lexicon.h"
#include "tests/attention/star_crossword/question.h"

using namespace Qt::StringLiterals;
using Tests::FrenchLexicon;
using Tests::Attention::StarCrossword::LetterCell;
using Tests::Attention::StarCrossword::Question;
using Tests::Attention::StarCrossword::Test;
using Tests::Attention::StarCrossword::WordProposition;
using Tests::Attention::StarCrossword::WordSlot;
namespace Star = Tests::Attention::StarCrossword::Star;

namespace {

// The macro has to be a plain string literal set by the build: the compiler joins it to its two
// neighbours before the suffix applies.
const QString dataFolder = u"" TRIVOLA_TEST_DATA_DIR "/tests/star_crossword/"_s;

QString repeated(char letter)
{
    return QString(qsizetype(WordSlot::length), QChar::fromLatin1(letter));
}

// Words of one repeated letter: two words disagree at every crossing unless their letter is the same.
// Words 0 and 1 are both of A.
std::array<QString, Question::propositionCount> lettersBoard()
{
    // From index 1 on, word n is made of the n-th letter: word 2 is B, word 3 is C, word 8 is H.
    // Tests rely on these numbers.
    return { repeated('A'), repeated('A'), repeated('B'), repeated('C'), repeated('D'), repeated('E'), repeated('F'),
        repeated('G'), repeated('H') };
}

// Places a word as a user would, by selecting it and then choosing the slot, so the refusals and
// side effects of both calls are exercised.
void place(Question &question, std::size_t word, std::size_t slot)
{
    // Selecting the word already selected would deselect it, and the placement below would then
    // have nothing to place.
    if (question.selectedWordProposition() != question.wordPropositions()[word])
        question.selectWordProposition(question.wordPropositions()[word]);
    question.placeWordInSlot(question.wordSlots()[slot]);
}

// Gives null when the star has no cell at that position.
LetterCell *cellAt(const Question &question, QPoint position)
{
    for (LetterCell *cell : question.letterCells()) {
        if (cell->position() == position)
            return cell;
    }
    return nullptr;
}

// Each cell holds exactly the letters of the words placed over it, and words and slots name each other.
bool consistent(const Question &question)
{
    for (const LetterCell *cell : question.letterCells()) {
        // Rebuilt from the slots alone, without trusting the cell: a letter for each filled slot
        // that passes through it, so none, one or two.
        QString expected;
        for (const WordSlot *slot : question.wordSlots()) {
            const auto found = std::find(slot->cells().begin(), slot->cells().end(), cell);
            if (found != slot->cells().end() && slot->proposition())
                expected += slot->proposition()->word().at(found - slot->cells().begin());
        }
        // A blank stands for a letter not held, in either place, so blanks are dropped before
        // comparing.
        QString held = QString(cell->primaryLetter()) + cell->secondaryLetter();
        held.remove(u' ');
        // The two sides may list letters in different orders. At (8, 2), with A in slot 2 and B in
        // slot 0, the slots give BA and the cell AB; sorted, both are AB.
        std::sort(expected.begin(), expected.end());
        std::sort(held.begin(), held.end());
        if (held != expected)
            return false;
    }
    for (const WordProposition *word : question.wordPropositions()) {
        const auto placedIn = std::count_if(question.wordSlots().begin(), question.wordSlots().end(),
            [word](const WordSlot *slot) { return slot->proposition() == word; });
        // An unplaced word must be found in no slot, a placed one in exactly one, and that slot
        // must be the one the word names.
        if (placedIn != (word->wordSlot() ? 1 : 0) || (word->wordSlot() && word->wordSlot()->proposition() != word))
            return false;
    }
    return true;
}

// True when both words of each crossing have the same letter in the shared cell; a crossing gives
// the two slots and the letter's index in each.
bool fillsTheStar(const Test::Words &words)
{
    for (const Star::Crossing &crossing : Star::crossings()) {
        if (words.solution[crossing.a].at(qsizetype(crossing.indexInA))
            != words.solution[crossing.b].at(qsizetype(crossing.indexInB)))
            return false;
    }
    return true;
}

// Crossings of the slot at which the word agrees with the solution's crossing words.
std::size_t agreements(const Test::Words &words, std::size_t slot, const QString &word)
{
    // The tested slot may stand at either end of a crossing, so the word is read at that end's
    // index and the solution at the other's. Each comparison adds 0 or 1.
    std::size_t count = 0;
    for (const Star::Crossing &crossing : Star::crossings()) {
        if (crossing.a == slot)
            count
                += word.at(qsizetype(crossing.indexInA)) == words.solution[crossing.b].at(qsizetype(crossing.indexInB));
        else if (crossing.b == slot)
            count
                += word.at(qsizetype(crossing.indexInB)) == words.solution[crossing.a].at(qsizetype(crossing.indexInA));
    }
    return count;
}

// Each value picks one sequence of calls in the switch of keepsTheBoardWhole(), run on a board
// that already holds two words.
enum class Misuse {
    PlaceWithoutSelection,
    RemoveFromEmptySlot,
    PlaceIntoFilledSlot,
    PlaceAPlacedWord,
    PlaceTheWordBack,
    UseAnotherQuestionsSlot,
    ChangeACompletedQuestion,
};

// The runner hands out a wrapper, and the crossword is its inner question. A null wrapper or an
// inner question of another type gives null.
Question *crosswordOf(Core::Questions::Question *made)
{
    return made ? qobject_cast<Question *>(made->innerQuestion()) : nullptr;
}

} // namespace

class StarCrosswordTest : public QObject
{
    Q_OBJECT

private slots:
    // A failure here makes Qt Test skip the remaining tests, which would otherwise fail one by one
    // for want of the packs.
    void initTestCase() { QVERIFY(m_environment.packsRegistered()); }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Thirty cells, each under one or two slots; every crossing names one cell from both slots, and the
    // slots' arrows lie one step before their first letters.
    void laysOutTheStar()
    {
        Question question(lettersBoard());
        // Six slots of seven letters make 42 places; on 30 cells, with at most two slots to a
        // cell, twelve cells are shared.
        QCOMPARE(question.letterCells().size(), std::size_t(30));
        for (const LetterCell *cell : question.letterCells()) {
            const auto under = std::count_if(question.wordSlots().begin(), question.wordSlots().end(),
                [cell](const WordSlot *slot) { return std::count(slot->cells().begin(), slot->cells().end(), cell); });
            QVERIFY(under == 1 || under == 2);
        }
        for (const Star::Crossing &crossing : Star::crossings()) {
            // Compares pointers: both slots must hold the same cell object, or a letter placed
            // through one would not be seen through the other.
            QCOMPARE(question.wordSlots()[crossing.a]->cells()[crossing.indexInA],
                question.wordSlots()[crossing.b]->cells()[crossing.indexInB]);
        }
        // Slot 0 advances by (1, 1): from its arrow at (5, -1) the first letter is at (6, 0) and
        // the third at (8, 2).
        QCOMPARE(question.wordSlots()[0]->buttonPosition(), QPoint(5, -1));
        QCOMPARE(question.wordSlots()[2]->buttonPosition(), QPoint(-2, 2));
        QCOMPARE(question.wordSlots()[5]->buttonPosition(), QPoint(5, 9));
        QCOMPARE(question.wordSlots()[3]->cells().back()->position(), QPoint(12, 6));
    }

    // Slot 2's fifth letter is slot 0's third, at (8, 2).
    void marksCellsWhereWordsDisagree()
    {
        Question question(lettersBoard());
        LetterCell *crossing = cellAt(question, { 8, 2 });
        WordSlot *row = question.wordSlots()[2];
        WordSlot *diagonal = question.wordSlots()[0];
        // The spies are set before the first placement, so that the counts below cover the whole
        // sequence.
        QSignalSpy conflicting(crossing, &LetterCell::conflictingChanged);
        QSignalSpy rowCorrect(row, &WordSlot::correctChanged);
        place(question, 0, 2);
        QVERIFY(row->correct());
        place(question, 2, 0);
        QCOMPARE(crossing->primaryLetter(), u'A');
        QCOMPARE(crossing->secondaryLetter(), u'B');
        QVERIFY(crossing->conflicting());
        QVERIFY(conflicting.count() >= 1);
        QVERIFY(!row->correct() && !diagonal->correct());
        // One change to true when the row is filled and one to false when the diagonal contradicts
        // it; an empty slot therefore does not count as correct.
        QCOMPARE(rowCorrect.count(), 2);
        QCOMPARE(question.score(), 0);
        QVERIFY(!question.userCanGoToNext());

        question.removeWordInSlot(row);
        // The remaining letter keeps its secondary place and is not moved up, so a reader of the
        // cell has to look at both letters.
        QCOMPARE(crossing->primaryLetter(), u' ');
        QCOMPARE(crossing->secondaryLetter(), u'B');
        QVERIFY(!crossing->conflicting());
        QVERIFY(diagonal->correct());
        QCOMPARE(question.score(), 1);
        QVERIFY(consistent(question));
    }

    // The same letter from both words fills both letters; taking the first word out leaves the second's.
    void keepsAgreeingLettersOfBothWords()
    {
        Question question(lettersBoard());
        LetterCell *crossing = cellAt(question, { 8, 2 });
        place(question, 0, 2);
        place(question, 1, 0);
        QCOMPARE(crossing->primaryLetter(), u'A');
        QCOMPARE(crossing->secondaryLetter(), u'A');
        QVERIFY(!crossing->conflicting());
        QCOMPARE(question.score(), 2);
        question.removeWordInSlot(question.wordSlots()[0]);
        // The primary letter goes although slot 0 was filled second: between two equal letters,
        // which one is blanked says nothing of which word left. What matters is that one A stays
        // for the row.
        QCOMPARE(crossing->primaryLetter(), u' ');
        QCOMPARE(crossing->secondaryLetter(), u'A');
        QVERIFY(question.wordSlots()[2]->correct());
        QVERIFY(consistent(question));
    }

    void selectsAndDeselects()
    {
        Question question(lettersBoard());
        Question other(lettersBoard());
        WordProposition *first = question.wordPropositions()[0];
        WordProposition *second = question.wordPropositions()[3];
        QSignalSpy changed(&question, &Question::selectedWordPropositionChanged);
        question.selectWordProposition(first);
        QCOMPARE(question.selectedWordProposition(), first);
        question.selectWordProposition(second);
        QCOMPARE(question.selectedWordProposition(), second);
        // A word of another question is refused, and the current selection stays.
        question.selectWordProposition(other.wordPropositions()[0]);
        QCOMPARE(question.selectedWordProposition(), second);
        question.selectWordProposition(second);
        QCOMPARE(question.selectedWordProposition(), nullptr);
        // Nothing to first, first to second, second to nothing: three signals, so the refused word
        // raised none.
        QCOMPARE(changed.count(), 3);
        place(question, 4, 1);
        // Placing a word uses up the selection, so the next placement needs a new one.
        QCOMPARE(question.selectedWordProposition(), nullptr);
    }

    // Hovering a slot marks its seven cells, once.
    void hoversASlotsCells()
    {
        Question question(lettersBoard());
        WordSlot *slot = question.wordSlots()[4];
        QSignalSpy hovered(slot, &WordSlot::hoveredChanged);
        slot->setHovered(true);
        slot->setHovered(true);
        QCOMPARE(hovered.count(), 1);
        const auto marked = std::count_if(question.letterCells().begin(), question.letterCells().end(),
            [](const LetterCell *cell) { return cell->hovered(); });
        // The count rules out marked cells elsewhere on the star, and the check after it shows
        // that the seven are this slot's own.
        QCOMPARE(marked, 7);
        QVERIFY(std::all_of(
            slot->cells().begin(), slot->cells().end(), [](const LetterCell *cell) { return cell->hovered(); }));
        slot->setHovered(false);
        QVERIFY(std::none_of(question.letterCells().begin(), question.letterCells().end(),
            [](const LetterCell *cell) { return cell->hovered(); }));
    }

    // Word 2 (B) lies in slot 0 and word 3 (C) in slot 1 beforehand. The calls a scene may make in any
    // state leave each cell with the letters of the words over it: at most one word a slot, one slot a
    // word.
    void keepsTheBoardWhole_data()
    {
        QTest::addColumn<Misuse>("misuse");
        // Which word each slot holds afterwards, -1 for none.
        QTest::addColumn<QList<int>>("held");
        QTest::newRow("placing with nothing selected")
            << Misuse::PlaceWithoutSelection << QList { 2, 3, -1, -1, -1, -1 };
        QTest::newRow("removing from an empty slot") << Misuse::RemoveFromEmptySlot << QList { 2, 3, -1, -1, -1, -1 };
        QTest::newRow("placing into a filled slot replaces its word")
            << Misuse::PlaceIntoFilledSlot << QList { 4, 3, -1, -1, -1, -1 };
        // Word 2 leaves slot 0, hence -1 at index 0, and appears at index 4; it must not stay in
        // both.
        QTest::newRow("placing a placed word moves it") << Misuse::PlaceAPlacedWord << QList { -1, 3, -1, -1, 2, -1 };
        QTest::newRow("placing a word back into its slot")
            << Misuse::PlaceTheWordBack << QList { 2, 3, -1, -1, -1, -1 };
        QTest::newRow("another question's slot") << Misuse::UseAnotherQuestionsSlot << QList { 2, 3, -1, -1, -1, -1 };
        QTest::newRow("a completed question") << Misuse::ChangeACompletedQuestion << QList { 2, 3, -1, -1, -1, -1 };
    }

    void keepsTheBoardWhole()
    {
        QFETCH(Misuse, misuse);
        QFETCH(QList<int>, held);
        Question question(lettersBoard());
        // Holds the same words as the first question, so nothing but the identity of the objects
        // can tell their slots apart.
        Question other(lettersBoard());
        place(question, 2, 0);
        place(question, 3, 1);
        switch (misuse) {
        case Misuse::PlaceWithoutSelection:
            question.placeWordInSlot(question.wordSlots()[3]);
            break;
        case Misuse::RemoveFromEmptySlot:
            question.removeWordInSlot(question.wordSlots()[4]);
            break;
        case Misuse::PlaceIntoFilledSlot:
            place(question, 4, 0);
            break;
        case Misuse::PlaceAPlacedWord:
            place(question, 2, 4);
            break;
        case Misuse::PlaceTheWordBack:
            // Old and new slot are the same here: a move that emptied the old slot after filling
            // the new one would lose the word.
            place(question, 2, 0);
            break;
        case Misuse::UseAnotherQuestionsSlot:
            // With a word selected, the placement can be refused only because the slot is foreign,
            // not for want of a selection.
            question.selectWordProposition(question.wordPropositions()[5]);
            question.placeWordInSlot(other.wordSlots()[2]);
            question.removeWordInSlot(other.wordSlots()[0]);
            QVERIFY(!other.wordSlots()[2]->filled());
            break;
        case Misuse::ChangeACompletedQuestion:
            // Completing comes first; selecting, placing and removing must then all leave the
            // board as it was.
            question.complete();
            question.selectWordProposition(question.wordPropositions()[5]);
            question.placeWordInSlot(question.wordSlots()[2]);
            question.removeWordInSlot(question.wordSlots()[0]);
            QCOMPARE(question.selectedWordProposition(), nullptr);
            break;
        }
        for (std::size_t s = 0; s < Star::slotCount; ++s) {
            // A negative entry means an empty slot, so the expected word is null and filled() must
            // be false.
            const WordProposition *expected
                = held[qsizetype(s)] < 0 ? nullptr : question.wordPropositions()[std::size_t(held[qsizetype(s)])];
            QCOMPARE(question.wordSlots()[s]->proposition(), expected);
            QCOMPARE(question.wordSlots()[s]->filled(), expected != nullptr);
        }
        QVERIFY(consistent(question));
    }

    // A word alone in its slot holds, whether or not it belongs there; the solution holds everywhere.
    void scoresTheSlotsThatHold()
    {
        Test kind;
        Core::Tests::RandomSource random(5);
        const std::optional<Test::Words> words = kind.drawWords(random);
        QVERIFY(words);
        std::array<QString, Question::propositionCount> offered;
        std::copy(words->solution.begin(), words->solution.end(), offered.begin());
        // The words are left unshuffled: word s belongs in slot s, and indices 6 to 8 are the
        // decoys. The calls below depend on that.
        std::copy(words->decoys.begin(), words->decoys.end(), offered.begin() + 6);
        Question question(offered);
        QCOMPARE(question.maxScore(), 6U);
        place(question, 6, 3);
        // A decoy scores while it stands alone, since no crossing word contradicts it.
        QCOMPARE(question.score(), 1);
        question.removeWordInSlot(question.wordSlots()[3]);
        QSignalSpy canGoOn(&question, &Core::Questions::Question::userCanGoToNextChanged);
        for (std::size_t s = 0; s < Star::slotCount; ++s) {
            QVERIFY(!question.userCanGoToNext());
            place(question, s, s);
        }
        QCOMPARE(question.score(), 6);
        QVERIFY(question.userCanGoToNext());
        // Six signals for six placements, though the value turns true only at the last: a listener
        // has to read the value and not take the signal as a yes.
        QCOMPARE(canGoOn.count(), 6);
        QVERIFY(consistent(question));
    }

    // Over many seeds, from the lexicon: six distinct words agreeing at every crossing, three distinct
    // decoys, each sharing a first letter with a word of the star and fitting none of its slots, all
    // nine offered in the order of the same seed's draws; a candidate fills the star to 6 and an idle
    // one scores 0.
    void drawsAFilledStarAndItsDecoys()
    {
        Test kind;
        for (quint64 seed = 1; seed <= 30; ++seed) {
            // This source follows the same path as the runner's further down: it draws the words
            // here and shuffles them later.
            Core::Tests::RandomSource random(seed);
            const std::optional<Test::Words> words = kind.drawWords(random);
            QVERIFY(words);
            QVERIFY(fillsTheStar(*words));
            QStringList all;
            for (const QString &word : words->solution)
                all.append(word);
            for (const QString &decoy : words->decoys) {
                all.append(decoy);
                QVERIFY(std::any_of(words->solution.begin(), words->solution.end(),
                    [&decoy](const QString &word) { return word.front() == decoy.front(); }));
                // Agreement at four crossings would make the decoy fit the slot as well as its own
                // word, so three is the most allowed, in whichever slot it is tried.
                for (std::size_t slot = 0; slot < Star::slotCount; ++slot)
                    QVERIFY(agreements(*words, slot, decoy) < 4);
            }
            QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 9);
            for (const QString &word : std::as_const(all))
                QVERIFY(std::count(kind.words().begin(), kind.words().end(), word) == 1);

            TestSupport::KindRunner runner(kind, seed, QVariantMap {}, 2);
            Question *question = crosswordOf(runner.next());
            QVERIFY(question);
            QStringList offered;
            for (const WordProposition *word : question->wordPropositions())
                offered.append(word->word());
            // The list holds the solution and then the decoys, and the source stands just after
            // the word draw. One more or one fewer draw in the kind before its shuffle would give
            // another order.
            random.shuffle(all);
            QCOMPARE(offered, all);
            // The candidate is given the wrapper, and back() is the question made last, so it must
            // be answered before the runner is asked for the next.
            QVERIFY(TestSupport::Candidate::answerRightly(runner.questions().back()));
            QCOMPARE(question->score(), 6);
            QVERIFY(consistent(*question));
            Question *idle = crosswordOf(runner.next());
            QVERIFY(TestSupport::Candidate::answerWrongly(runner.questions().back()));
            QCOMPARE(idle->score(), 0);
        }
    }

    // Ordinary words only, upper-cased, without diacritics, of seven letters once so written, without
    // hyphen or apostrophe, each once.
    void takesTheLexiconsSevenLetterWords()
    {
        const FrenchLexicon lexicon(dataFolder + u"words.dic"_s, dataFolder + u"none"_s);
        QStringList words;
        for (const QString &word : Test::wordsOf(lexicon))
            words.append(word);
        // Sorted because the comparison is about which words are kept, not the order in which the
        // lexicon gives them.
        words.sort();
        QCOMPARE(words, (QStringList { u"ABRICOT"_s, u"ELEGANT"_s, u"FACONNE"_s }));
        // Kept by value: the temporary kind is gone at the end of this line, and a reference into
        // it could dangle.
        const std::vector<QString> ours = Test().words();
        QVERIFY(ours.size() > 1000);
        const QRegularExpression capitals(u"^[A-Z]{7}$"_s);
        QVERIFY(std::all_of(
            ours.begin(), ours.end(), [&capitals](const QString &word) { return capitals.match(word).hasMatch(); }));
    }

    // Words that fill no star, or leave fewer than three decoys, end with a logged error and no question,
    // within a second.
    void refusesWordsThatMakeNoCrossword_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("warning");
        const QString noStar = u"filled no star"_s;
        QTest::newRow("no word") << QStringList {} << noStar;
        // The same fitting word five times over still leaves one of the six slots without a word.
        QTest::newRow("five words") << QStringList { repeated('A'), repeated('A'), repeated('A'), repeated('A'),
            repeated('A') } << noStar;
        // Twenty-six words, AAAAAAA to ZZZZZZZ: any two differ at every index, so not even one
        // crossing can be satisfied.
        QStringList unlike;
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            unlike.append(repeated(letter));
        QTest::newRow("no two words agree") << unlike << noStar;
        // Six words of A fill the star; a word of B starts like none of them.
        QStringList sameLetter;
        for (const QString &word :
            { u"AAAAAAA"_s, u"AAAAAAB"_s, u"AAAAABA"_s, u"AAAABAA"_s, u"AAABAAA"_s, u"AABAAAA"_s, u"BAAAAAA"_s })
            sameLetter.append(word);
        // Seven words less the six in the star leave one at most, short of the three decoys
        // needed.
        QTest::newRow("too few decoys") << sameLetter << u"decoys"_s;
        QTest::newRow("a word of another length") << QStringList { u"AVION"_s } << u"letters"_s;
    }

    void refusesWordsThatMakeNoCrossword()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, warning);
        // Hands the words to the kind directly, in place of the lexicon's, so each row controls
        // exactly what can be drawn.
        Test kind(std::vector<QString>(words.begin(), words.end()));
        // Announced after construction, so the refusal has to be logged by generate(). The text is
        // escaped and may stand anywhere in the message.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
        TestSupport::KindRunner runner(kind, 3, QVariantMap {}, 1);
        QElapsedTimer timer;
        timer.start();
        // Once: the runner would ask again after a failed draw, as no instance does.
        QVERIFY(!kind.generate(runner.variant(), runner.random(), {}));
        // The bound shows that a hopeless search gives up instead of trying on; the measured time
        // is printed if it fails.
        QVERIFY2(timer.elapsed() < 1000, qPrintable(u"%1 ms"_s.arg(timer.elapsed())));
    }

private:
    // Built with the test object, ahead of initTestCase(), and kept until all tests have run.
    TestSupport::KindEnvironment m_environment;
};

QTEST_MAIN(StarCrosswordTest)
#include "test_test.moc"
