/*
 * Checks the word categories kind at two levels: whole runs pulled from a KindRunner, and single
 * questions built on a hand-made Board. Run tests take a wrapper from next(), unwrap the inner
 * Question, answer and complete it, then compare the next question's board with the one just left.
 * Single-question tests check boxes directly and read the score, the board and the correction
 * after complete(). The lexicon is the program's shared instance, except where one test builds its
 * own from fixture files. A warning that a test provokes on purpose has to be announced with
 * ignoreMessage before the call that logs it.
 */
#include "tests/attention/word_categories/test.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/statements/statement.h"
#include "support/candidate.h"
#include "support/kind_environment.h"
#include "support/kind_runner.h"
#include "support/unexpected_warnings.h"
#include "tests/french_lexicon/french_lexicon.h"
#include "tests/attention/word_categories/question.h"

using namespace Qt::StringLiterals;
using Tests::FrenchLexicon;
using Tests::Attention::WordCategories::Board;
using Tests::Attention::WordCategories::Box;
using Tests::Attention::WordCategories::Question;
using Tests::Attention::WordCategories::Test;
using TestSupport::KindRunner;

namespace {

// Takes 64-bit values so that the refusal rows can pass numbers such as 2^62 without narrowing
// them on the way.
QVariantMap parameters(qint64 categories, qint64 words, qint64 board)
{
    return { { u"lexicon_category_count"_s, categories }, { u"max_word_count_per_category"_s, words },
        { u"word_count_per_board"_s, board } };
}

// Gives null when the inner question is of another kind, which the caller verifies. The wrapper
// itself is dereferenced here, so it must not be null.
Question *categoriesQuestion(Core::Questions::Question *question)
{
    return dynamic_cast<Question *>(question->innerQuestion());
}

// Collects the category's whole range from the lexicon's multimap; an unknown category gives an
// empty list.
QStringList wordsOf(const QString &category)
{
    QStringList words;
    const auto [first, last] = FrenchLexicon::instance().categoryWords().equal_range(category);
    for (auto it = first; it != last; ++it)
        words.append(it->second);
    return words;
}

// Passing both ends to std::equal makes boards of different lengths unequal, instead of reading
// past the shorter one.
bool sameBoxes(const std::vector<Box> &a, const std::vector<Box> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Box &x, const Box &y) {
        return x.maxWordCount == y.maxWordCount && x.category == y.category && x.words == y.words;
    });
}

// Checks the box at index, or none for -1, and completes the question; its inner score.
int placeIn(Question *question, int index)
{
    // With -1 no box is touched, so a box checked earlier stays checked and is the one that
    // complete() scores.
    if (index >= 0)
        question->boxes()[std::size_t(index)]->setCheckState(Qt::Checked);
    // Completion settles the score and puts a rightly placed word in its box, so both are read
    // only after it.
    question->complete();
    return question->score();
}

} // namespace

class WordCategoriesTest : public QObject
{
    Q_OBJECT

private slots:
    // A failure here stops the run before any test function, since the runs draw on what the packs
    // register.
    void initTestCase() { QVERIFY(m_environment.packsRegistered()); }

    // QTest calls this before each test function and again for each data row, so no row inherits
    // the leniency of another.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Over whole runs answered rightly: a new board every w questions, of d categories that share no
    // word, each later question on a copy of the board as the previous one left it; the word one of its
    // category, never of a full box nor like a word already in its box; every box showing its words and
    // a dash per free line.
    void keepsEachBoardForItsQuestions_data()
    {
        QTest::addColumn<int>("categories");
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("board");
        // Twelve questions make two boards, and each ends with 6 of its 9 lines filled, so some
        // boxes keep free lines.
        QTest::newRow("3 boxes of 3 over 6") << 3 << 3 << 6;
        // Two boxes of two hold exactly the board's 4 words, so the last question has a single
        // free line left to draw for.
        QTest::newRow("full boards") << 2 << 2 << 4;
        QTest::newRow("one box") << 1 << 5 << 5;
        // With one question a board, i % 1 is 0 each time: every question starts from empty boxes
        // and the comparison with the previous board never runs.
        QTest::newRow("a board a question") << 4 << 2 << 1;
    }

    void keepsEachBoardForItsQuestions()
    {
        QFETCH(int, categories);
        QFETCH(int, words);
        QFETCH(int, board);
        const FrenchLexicon &lexicon = FrenchLexicon::instance();
        // The draws depend on the seed, so each row is checked over 30 runs of 12 questions, 360
        // in all.
        for (quint64 seed = 1; seed <= 30; ++seed) {
            Test kind;
            KindRunner runner(kind, seed, parameters(categories, words, board), 12);
            // Read after next() has made a further question, so this relies on the runner keeping
            // the earlier ones alive.
            const Question *previous = nullptr;
            for (int i = 0; i < 12; ++i) {
                Core::Questions::Question *wrapper = runner.next();
                Question *question = categoriesQuestion(wrapper);
                QVERIFY(question);
                const Board &shown = question->board();
                QCOMPARE(shown.categories.size(), std::size_t(categories));
                QCOMPARE(shown.boxes.size(), std::size_t(categories));
                // For a board of 6, questions 0 and 6 start afresh and the others continue.
                // Question 0 always takes the other branch, so previous is never null here.
                if (i % board != 0) {
                    QCOMPARE(shown.categories, previous->board().categories);
                    // The previous question was completed before this one was made, so its boxes
                    // already hold its own word.
                    QVERIFY(sameBoxes(shown.boxes, previous->board().boxes));
                } else {
                    for (const QString &a : shown.categories) {
                        // No category is drawn twice. The inner loop also meets a with itself,
                        // which rules out a category that holds one word twice.
                        QCOMPARE(std::count(shown.categories.begin(), shown.categories.end(), a), 1);
                        for (const QString &b : shown.categories)
                            QVERIFY(!lexicon.areIncompatible(a, b));
                    }
                    // A new board knows its categories, but its boxes are still unnamed: a box
                    // takes a category only with its first word.
                    for (const Box &box : shown.boxes)
                        QVERIFY(box.category.isEmpty() && box.words.empty() && box.maxWordCount == words);
                }
                QVERIFY(std::count(shown.categories.begin(), shown.categories.end(), question->currentCategory()));
                QVERIFY(wordsOf(question->currentCategory()).contains(question->currentWord()));
                // boxOf gives null while the category has no box yet; there is then no fullness or
                // likeness to check.
                if (const Box *box = shown.boxOf(question->currentCategory())) {
                    // Strictly less, because the current word still needs a line of its own.
                    QVERIFY(qint32(box->words.size()) < box->maxWordCount);
                    for (const QString &word : box->words)
                        QVERIFY(!Tests::Attention::WordCategories::similarWords(word, question->currentWord()));
                }
                for (std::size_t b = 0; b < shown.boxes.size(); ++b) {
                    const QString text = Tests::Attention::WordCategories::Answer::boxText(shown.boxes[b]);
                    // The lines are separated, not ended, by newlines: a box of 3 has 2 newlines
                    // and 3 dashes however many words it holds.
                    QCOMPARE(text.count(u'\n'), words - 1);
                    QCOMPARE(text.count(u'\u2013'), words);
                    const auto *answer
                        = static_cast<const Core::Answers::TextualAnswer *>(question->boxes()[b]->childAnswer());
                    QCOMPARE(answer->text(), text);
                }
                // The answer goes in through the wrapper, but the inner question is completed and
                // scored. Answering rightly each time is what fills the boxes for the following
                // questions.
                QVERIFY(TestSupport::Candidate::answerRightly(wrapper));
                question->complete();
                QCOMPARE(question->score(), 1);
                previous = question;
            }
        }
    }

    // The first word placed in box 2 of three boxes of two.
    void showsABoxsWordsAndItsFreeLines()
    {
        // A free line is a bare dash without a trailing space; a used line has a space between the
        // dash and the word.
        Box box { 2, {}, {} };
        QCOMPARE(Tests::Attention::WordCategories::Answer::boxText(box), u"\u2013\n\u2013"_s);
        box.words = { u"chat"_s };
        QCOMPARE(Tests::Attention::WordCategories::Answer::boxText(box), u"\u2013 chat\n\u2013"_s);
        box.words = { u"chat"_s, u"chien"_s };
        QCOMPARE(Tests::Attention::WordCategories::Answer::boxText(box), u"\u2013 chat\n\u2013 chien"_s);
    }

    // The word is always of category fruit, here a. Rows whose boxes include a test a known
    // category, the others a new one for which any empty box is right.
    void scoresWhereTheWordGoes_data()
    {
        QTest::addColumn<QStringList>("boxCategories");
        QTest::addColumn<int>("checked");
        QTest::addColumn<int>("score");
        // The boxes' categories after completion, and which boxes the correction shows as right.
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QList<bool>>("right");
        const QString a = u"fruit"_s;
        const QString b = u"animal"_s;
        QTest::newRow("a known category into its box")
            << QStringList { b, a, u""_s } << 1 << 1 << QStringList { b, a, u""_s }
            << QList<bool> { false, true, false };
        QTest::newRow("a known category into another box")
            << QStringList { b, a, u""_s } << 0 << 0 << QStringList { b, a, u""_s }
            << QList<bool> { false, true, false };
        QTest::newRow("a known category into an empty box") << QStringList { b, a,
            u""_s } << 2 << 0 << QStringList { b, a, u""_s } << QList<bool> { false, true, false };
        // Box 2 takes the category, so after completion it alone is right; box 1, still empty, no
        // longer is.
        QTest::newRow("a new category into an empty box")
            << QStringList { b, u""_s, u""_s } << 2 << 1 << QStringList { b, u""_s, a }
            << QList<bool> { false, false, true };
        // The wrong choice leaves the board as it was, so both empty boxes are still shown as
        // right.
        QTest::newRow("a new category into a taken box")
            << QStringList { b, u""_s, u""_s } << 0 << 0 << QStringList { b, u""_s, u""_s }
            << QList<bool> { false, true, true };
        QTest::newRow("a new category left out")
            << QStringList { b, u""_s, u""_s } << -1 << 0 << QStringList { b, u""_s, u""_s }
            << QList<bool> { false, true, true };
        QTest::newRow("a known category left out")
            << QStringList { a, u""_s } << -1 << 0 << QStringList { a, u""_s } << QList<bool> { true, false };
    }

    void scoresWhereTheWordGoes()
    {
        QFETCH(QStringList, boxCategories);
        QFETCH(int, checked);
        QFETCH(int, score);
        QFETCH(QStringList, after);
        QFETCH(QList<bool>, right);
        Board board;
        for (const QString &category : boxCategories) {
            // A box without a category gets a filler name in the board's list, which keeps the
            // list as long as the boxes.
            board.categories.push_back(category.isEmpty() ? u"jour"_s : category);
            // Named boxes start with one word of three, so they have room for the new one and
            // fullness plays no part in the score.
            board.boxes.push_back(
                { 3, category, category.isEmpty() ? std::vector<QString> {} : std::vector { u"x"_s } });
        }
        Question question(board, u"fruit"_s, u"poire"_s);
        QCOMPARE(placeIn(&question, checked), score);
        QCOMPARE(question.maxScore(), 1U);
        for (qsizetype i = 0; i < after.size(); ++i) {
            const Box &box = question.board().boxes[std::size_t(i)];
            QCOMPARE(box.category, after[i]);
            const bool gotTheWord = std::count(box.words.begin(), box.words.end(), u"poire"_s) == 1;
            // The word enters the checked box only when the choice is right; after a wrong choice
            // or none, no box holds it.
            QCOMPARE(gotTheWord, score == 1 && i == checked);
            QCOMPARE(question.boxes()[std::size_t(i)]->childAnswer()->verified(), right[i]);
        }
    }

    // One box at most, and one end of the question per choice however many boxes it changes, after the
    // change has been handled.
    void endsTheQuestionOnceAChoiceIsMade()
    {
        // All boxes are empty and fruit is new, so whichever box ends up checked is a right one.
        Board board { { u"fruit"_s, u"animal"_s, u"jour"_s }, std::vector<Box>(3, Box { 2, {}, {} }) };
        Question question(board, u"fruit"_s, u"poire"_s);
        QSignalSpy timeout(&question, &Core::Base::TimeableVisualizable::timeout);
        question.boxes()[0]->setCheckState(Qt::Checked);
        question.boxes()[2]->setCheckState(Qt::Checked);
        // Checking box 2 has already unchecked box 0, but the end of the question waits for the
        // event loop, so nothing has been signalled yet.
        QCOMPARE(timeout.count(), 0);
        QCOMPARE(question.boxes()[0]->checkState(), Qt::Unchecked);
        QTRY_COMPARE(timeout.count(), 1);
        question.boxes()[1]->setCheckState(Qt::Checked);
        // Gives a second queued signal the chance to arrive; without this the next count would be
        // 1 whatever happened.
        QCoreApplication::processEvents();
        QCOMPARE(timeout.count(), 1);
        // Index -1 keeps the check on box 1, the last choice made, and completion scores that one.
        QCOMPARE(placeIn(&question, -1), 1);
        QCOMPARE(question.board().boxes[1].category, u"fruit"_s);
    }

    void comparesWordsByTheirNormalForm_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("normalized");
        QTest::addColumn<bool>("similar");
        QTest::newRow("a plural") << u"tables"_s << u"table"_s << u"table"_s << true;
        // Four letters keep their final s, whereas oeufs in the last row, five letters once its
        // ligature is spelled out, loses it.
        QTest::newRow("a short plural kept") << u"rats"_s << u"rat"_s << u"rats"_s << false;
        QTest::newRow("another plural form") << u"chevaux"_s << u"cheval"_s << u"chevaux"_s << false;
        QTest::newRow("a word of a phrase") << u"pomme de terre"_s << u"terre"_s << u"pomme de terre"_s << true;
        QTest::newRow("part of a word only") << u"pommeraie"_s << u"pomme"_s << u"pommeraie"_s << false;
        QTest::newRow("case, accents, punctuation")
            << u"  Œufs-Brouillés!"_s << u"oeuf"_s << u"oeuf brouille"_s << true;
    }

    void comparesWordsByTheirNormalForm()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, normalized);
        QFETCH(bool, similar);
        QCOMPARE(Tests::Attention::WordCategories::normalizedWord(a), normalized);
        QCOMPARE(Tests::Attention::WordCategories::similarWords(a, b), similar);
        // Compared both ways round, since the phrase that contains the other word may be on either
        // side.
        QCOMPARE(Tests::Attention::WordCategories::similarWords(b, a), similar);
    }

    // Sets of categories that share no word: a category with a word twice is in none, two that share a
    // word not in the same.
    void findsWhetherCompatibleCategoriesExist()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Could not open french dictionary"_s));
        // The leading empty u"" literal turns the joined path macro into UTF-16. The categories
        // are read even though the dictionary is absent.
        const FrenchLexicon lexicon(u"absent.dic"_s, u"" TRIVOLA_TEST_DATA_DIR "/tests/french_lexicon/categories"_s);
        const std::vector<QString> names = lexicon.categoryNames();
        // The fixture has animal, which holds a word twice, and couleur and fruit, which share
        // one. A set of one can be fruit alone, but no two categories fit together.
        QVERIFY(Test::hasCompatibleSet(lexicon, names, 1));
        QVERIFY(!Test::hasCompatibleSet(lexicon, names, 2));
        QVERIFY(!Test::hasCompatibleSet(lexicon, { u"animal"_s }, 1));
        // The empty set needs no category, so it always exists.
        QVERIFY(Test::hasCompatibleSet(lexicon, names, 0));
    }

    void refusesAnImpossibleVariant_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<QString>("reason");
        // Taken from the lexicon, so that the upper bounds in the rows follow the number of
        // categories it has.
        const qint64 names = qint64(FrenchLexicon::instance().categoryNames().size());
        const QString range = u"^The word categories' %1 %2 is not within \\[1, %3\\]: no question is made$"_s;
        const QString count = u"lexicon_category_count"_s;
        const QString words = u"max_word_count_per_category"_s;
        const QString board = u"word_count_per_board"_s;
        QTest::newRow("no category") << parameters(0, 3, 3) << range.arg(count).arg(0).arg(names);
        QTest::newRow("negative categories") << parameters(-2, 3, 3) << range.arg(count).arg(-2).arg(names);
        QTest::newRow("more categories than the lexicon")
            << parameters(names + 1, 3, 3) << range.arg(count).arg(names + 1).arg(names);
        // 2^62 would become 0 if cut to 32 bits, so the message has to show the value in full.
        QTest::newRow("huge categories") << parameters(Q_INT64_C(1) << 62, 3, 3)
                                         << range.arg(count).arg(Q_INT64_C(1) << 62).arg(names);
        QTest::newRow("no word a box") << parameters(3, 0, 3) << range.arg(words).arg(0).arg(40);
        QTest::newRow("huge boxes") << parameters(3, 1'000'000'000, 3) << range.arg(words).arg(1'000'000'000).arg(40);
        QTest::newRow("a board of no question") << parameters(3, 3, 0) << range.arg(board).arg(0).arg(9);
        QTest::newRow("a negative board") << parameters(3, 3, -4) << range.arg(board).arg(-4).arg(9);
        // Three boxes of three have 9 lines, so a tenth question would find no place for its word.
        QTest::newRow("a board beyond its boxes") << parameters(3, 3, 10) << range.arg(board).arg(10).arg(9);
        // The count is within its range, so the refusal has to come from the search for compatible
        // categories instead.
        QTest::newRow("every category at once")
            << parameters(names, 3, 3) << u"^No %1 lexicon categories share no word: no question is made$"_s.arg(names);
    }

    // Logged, without a question, at once.
    void refusesAnImpossibleVariant()
    {
        QFETCH(QVariantMap, parameters);
        QFETCH(QString, reason);
        Test kind;
        KindRunner runner(kind, 3, parameters, 10);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(reason));
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(runner.next(), nullptr);
        // The time limit catches a search or an allocation that grows with the huge values of some
        // rows.
        QVERIFY(timer.elapsed() < 1000);
    }

private:
    // Built with the test object, so it is in place before initTestCase asks whether the packs are
    // registered.
    TestSupport::KindEnvironment m_environment;
};

QTEST_MAIN(WordCategoriesTest)
#include "test_test.moc"
