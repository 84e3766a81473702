/*
 * Checks the alternating words kind: how many words a question takes, how it draws them from two
 * categories, the order in which it accepts clicks and its refusal of an unfit lexicon. The
 * drawing runs on the shared lexicon, the ordering and the refusal on small fixture folders loaded
 * by categoriesOf. wordsOf turns the grid into strings by cell; as a click takes a cell's index,
 * the ordering test finds each word's cell with indexOf. Fixed seeds make the draws repeatable.
 */
#include "tests/attention/alternating_words/test.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include "core/tests/random_source.h"
#include "misc/text_functions.h"
#include "support/kind_environment.h"
#include "support/unexpected_warnings.h"
#include "tests/attention/alternating_words/question.h"
#include "tests/french_lexicon/french_lexicon.h"

using namespace Qt::StringLiterals;
using Tests::FrenchLexicon;
using Tests::Attention::AlternatingWords::Question;
using Tests::Attention::AlternatingWords::Test;

namespace {

const QString fixtures = u"" TRIVOLA_TEST_DATA_DIR "/tests/french_lexicon/alternating/"_s;

// A lexicon of the categories of a fixture folder, without a dictionary.
std::unique_ptr<FrenchLexicon> categoriesOf(const QString &folder)
{
    // Declared before the constructor runs, as the warning would otherwise fail the test. Qt Test
    // also fails a test whose declared message never comes, so the dictionary has to be really
    // absent.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Could not open french dictionary"_s));
    return std::make_unique<FrenchLexicon>(fixtures + u"absent.dic"_s, fixtures + folder);
}

// The words of the grid by cell, empty for an empty cell, and which are checked.
QStringList wordsOf(Question &question, QList<bool> *checked = nullptr)
{
    QQmlListProperty<QObject> items = question.items();
    QStringList words;
    for (qsizetype i = 0; i < items.count(&items); ++i) {
        // The list hands out plain QObject pointers, null for an empty cell.
        const auto *item = static_cast<const Question::Item *>(items.at(&items, i));
        words.append(item ? *item->value() : QString());
        // One entry for each cell, empty ones included, so that words and checks share their
        // indices.
        if (checked)
            checked->append(item && item->checked());
    }
    return words;
}

QString firstTwo(const QString &word)
{
    // Case and accents go first, so that words differing only in these count as the same
    // beginning. first(2) needs a word of at least two characters.
    return Misc::removeDiacritics(word.toLower()).first(2);
}

} // namespace

class AlternatingWordsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs no test function once initTestCase() has failed.
    void initTestCase() { QVERIFY(m_environment.packsRegistered()); }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void growsTheChains_data()
    {
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("words");
        // Columns: the questions already made, the questions in all, the words expected. The chain
        // goes from 8 words to 13 whatever the number of questions, and a single question gets the
        // shortest.
        QTest::newRow("the first") << 0 << 10 << 8;
        QTest::newRow("half way") << 5 << 10 << 11;
        QTest::newRow("the last") << 9 << 10 << 13;
        QTest::newRow("the last of many") << 99 << 100 << 13;
        QTest::newRow("a single question") << 0 << 1 << 8;
    }

    void growsTheChains()
    {
        QFETCH(int, previous);
        QFETCH(int, questions);
        QFETCH(int, words);
        QCOMPARE(Test::wordCount(std::size_t(previous), quint32(questions)), std::size_t(words));
    }

    // Over many seeds of the program's lexicon: two categories that share no word, the first with the
    // odd word, no two words of the same first two letters, the chain's first word checked, each word's
    // hint its category.
    void drawsWordsOfTwoCompatibleCategories()
    {
        const FrenchLexicon &lexicon = FrenchLexicon::instance();
        for (quint64 seed = 1; seed <= 60; ++seed) {
            // The shortest and the longest chain of the growth table, and an odd count next to the
            // shortest for the uneven split.
            for (const std::size_t count : { 8U, 9U, 13U }) {
                Core::Tests::RandomSource random(seed);
                std::unique_ptr<Question> question(Question::make(lexicon, count, random));
                // make() gives null when it refuses the lexicon, so this comes before any use of
                // the question.
                QVERIFY(question);
                QVERIFY(!lexicon.areIncompatible(question->firstCategory(), question->secondCategory()));
                QList<bool> checked;
                QStringList words = wordsOf(*question, &checked);
                QCOMPARE(words.size(), qsizetype(45));
                // Only once the 45 cells are counted: from here on the indices no longer match the
                // cells, nor the entries of checked.
                words.removeAll(QString());
                QCOMPARE(std::size_t(words.size()), count);
                const auto first = std::count_if(words.begin(), words.end(),
                    [&question](const QString &word) { return question->hasFirstProperty(word); });
                // Rounded up, so the first category takes the odd word: 4 of 8, 5 of 9, 7 of 13.
                QCOMPARE(std::size_t(first), (count + 1) / 2);
                QSet<QString> beginnings;
                for (const QString &word : std::as_const(words)) {
                    QVERIFY(question->hasFirstProperty(word) || question->hasSecondProperty(word));
                    const QString hint = question->hintText(word);
                    QVERIFY(hint == question->firstCategory() || hint == question->secondCategory());
                    beginnings.insert(firstTwo(word));
                }
                // A set drops duplicates, so it is as large as the count only when no two words
                // begin alike.
                QCOMPARE(std::size_t(beginnings.size()), count);
                QCOMPARE(std::count(checked.begin(), checked.end(), true), 1);
                QCOMPARE(question->maxScore(), unsigned(count - 1));
            }
        }
    }

    // Four words of each category: the chain starts at the alphabetically first of all eight, case and
    // accents aside, and goes on in that order, the categories in turn; a word out of its category's
    // order starts the chain again.
    void ordersTheWordsWhateverTheirCaseAndAccents()
    {
        const auto lexicon = categoriesOf(u"chain"_s);
        QVERIFY(!lexicon->areIncompatible(u"a"_s, u"b"_s));
        for (quint64 seed = 1; seed <= 20; ++seed) {
            Core::Tests::RandomSource random(seed);
            std::unique_ptr<Question> question(Question::make(*lexicon, 8, random));
            QVERIFY(question);
            question->start();
            QSignalSpy timeout(question.get(), &Core::Base::TimeableVisualizable::timeout);
            // Both pairs would come out the other way round by character code: a capital Z sorts
            // before a small a, and an accented É after f.
            QVERIFY(question->comesAfter(u"Zèbre"_s, u"abeille"_s));
            QVERIFY(question->comesAfter(u"fleur"_s, u"École"_s));
            QList<bool> checked;
            const QStringList words = wordsOf(*question, &checked);
            QStringList sides[2];
            for (const QString &word : words) {
                if (!word.isEmpty())
                    sides[question->hasFirstProperty(word) ? 0 : 1].append(word);
            }
            // comesAfter(y, x) says that x comes before y, which is the less-than that std::sort
            // expects.
            const auto byOrder = [&question](const QString &x, const QString &y) { return question->comesAfter(y, x); };
            std::sort(sides[0].begin(), sides[0].end(), byOrder);
            std::sort(sides[1].begin(), sides[1].end(), byOrder);
            // The chain opens with the side whose smallest word comes first, which may be either
            // category.
            const int first = byOrder(sides[0].first(), sides[1].first()) ? 0 : 1;
            QStringList chain;
            // Takes the sides in turn, each in its own order. With first = 1: sides[1][0],
            // sides[0][0], sides[1][1], sides[0][1] and so on, so chain[0], chain[2] and chain[4]
            // are the first three words of one category.
            for (int i = 0; i < 8; ++i)
                chain.append(sides[(first + i) % 2][i / 2]);
            QVERIFY(checked[words.indexOf(chain[0])]);
            // The third of the first category before its second.
            question->tryToCheckItem(uint(words.indexOf(chain[1])));
            // chain[2] is the link expected here; chain[4] is of the right category but one word
            // too far. The chain breaks, and the score stays at the one link made before.
            question->tryToCheckItem(uint(words.indexOf(chain[4])));
            QCOMPARE(question->score(), 1);
            // Starts from 1, not 0: the first word is checked again after the break, and the seven
            // clicks make the seven links of eight words.
            for (qsizetype i = 1; i < chain.size(); ++i)
                question->tryToCheckItem(uint(words.indexOf(chain[i])));
            QCOMPARE(question->score(), 7);
            QVERIFY(question->userCanGoToNext());
            // Waits, as the timeout may come only once the event loop runs.
            QTRY_COMPARE(timeout.count(), 1);
        }
    }

    void refusesALexiconWithoutTheWords_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("reason");
        // Anchored at both ends, so the whole message has to match; the three rows differ only in
        // their folder.
        const QString reason = u"^The lexicon has no two categories that share no word, each with 8 words of "
                               "different first letters: no alternating words question is made$"_s;
        QTest::newRow("too few words") << u"few"_s << reason;
        QTest::newRow("categories sharing a word") << u"shared"_s << reason;
        QTest::newRow("no category") << u"none"_s << reason;
    }

    // Logged, without a question, instead of drawing forever.
    void refusesALexiconWithoutTheWords()
    {
        QFETCH(QString, folder);
        QFETCH(QString, reason);
        const auto lexicon = categoriesOf(folder);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(reason));
        Core::Tests::RandomSource random(2);
        // A null question has to come with the warning declared above, since Qt Test fails if it
        // is not given.
        QCOMPARE(Question::make(*lexicon, 8, random), nullptr);
    }

private:
    TestSupport::KindEnvironment m_environment;
};

QTEST_MAIN(AlternatingWordsTest)
#include "test_test.moc"
