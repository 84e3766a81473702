/*
 * Checks the laws over French words at three levels. Entries written by hand are put to single
 * laws, which tell whether a word is in their domain and whether it follows them. Small
 * dictionaries, written to a temporary file and read back, show how a law draws and what it does
 * when it cannot. Last, the project's dictionary is searched for enough words on both sides of
 * each law. A law is tied to a lexicon, and its items point at the lexicon's entries, so the
 * lexicon has to outlive both.
 */
#include "tests/reasoning/laws/word_law.h"

#include <set>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/tests/random_source.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Tests::FrenchLexicon;
using Tests::Reasoning::Laws::Law;
using Tests::Reasoning::Laws::WordItem;
using Tests::Reasoning::Laws::WordLaw;
using Entry = FrenchLexicon::Entry;
using Classes = std::array<qint8, 7>;
using Etymologies = std::array<qint8, 3>;

namespace {

// The empty u"" in front makes the whole joined literal UTF-16, so that the narrow string from the
// macro can be used with _s.
const QString noCategories = u"" TRIVOLA_TEST_DATA_DIR "/tests/french_lexicon/none"_s;

// A lexicon of the given entries only.
class SmallLexicon
{
public:
    // Writes the entries in the dictionary's format and loads them through the normal constructor,
    // so the order of entries() is the order given here, which the drawing test relies on. A
    // failed write ends the program: a test on half a dictionary would mean nothing.
    explicit SmallLexicon(const std::vector<Entry> &entries)
    {
        QFile file(m_folder.filePath(u"french.dic"_s));
        const QByteArray bytes = Tests::DictionaryFile::write(entries);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the dictionary");
        // Closing flushes what QFile still buffers; without it the lexicon could read a file that
        // is cut short.
        file.close();
        m_lexicon.emplace(file.fileName(), noCategories);
    }
    // The reference holds only while this SmallLexicon lives, so keep it in a named variable for
    // as long as its laws and items are in use.
    const FrenchLexicon &operator*() const { return *m_lexicon; }

private:
    // Declared before the lexicon and so destroyed after it: the folder and its file stay until
    // the lexicon is gone.
    QTemporaryDir m_folder;
    // Optional because the lexicon can be built only once the constructor's body has written the
    // file.
    std::optional<FrenchLexicon> m_lexicon;
};

// Loaded at the first call and then shared by all tests, so that the whole dictionary is read only
// once.
const FrenchLexicon &projectLexicon()
{
    static const FrenchLexicon lexicon(u"" TRIVOLA_BINARY_DIR "/external_resources/french.dic"_s, noCategories);
    return lexicon;
}

// The default lexicon is evaluated only in calls that leave it out, so a test that passes its own
// small one does not load the project's here. Like its number counterpart, it uses the result of
// create() unchecked.
std::unique_ptr<WordLaw> wordLaw(int type, int parameter, const FrenchLexicon &lexicon = projectLexicon())
{
    auto law = WordLaw::create(type, lexicon);
    law->parameter = parameter;
    return law;
}

} // namespace

class WordLawsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void judgesWords_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<QString>("word");
        QTest::addColumn<Classes>("classes");
        QTest::addColumn<Etymologies>("etymologies");
        QTest::addColumn<bool>("candidate");
        QTest::addColumn<bool>("follows");
        // The slots left out of the list are zero, here as in the other class and etymology lists
        // of the table.
        const Classes noun { 38, 33, 59 };
        const Etymologies none {};
        QTest::newRow("0 hyphen") << 0 << -1 << u"arc-en-ciel"_s << noun << none << true << true;
        QTest::newRow("0 apostrophe") << 0 << -1 << u"aujourd'hui"_s << Classes { 5 } << none << true << false;
        QTest::newRow("0 space") << 0 << -1 << u"pomme de terre"_s << noun << none << true << false;
        // Domain and verdict are separate questions: the word has its hyphen and follows, yet its
        // class keeps it out of the words that may be drawn. Rows with candidate false still state
        // what holdsFor() answers.
        QTest::newRow("0 not vocabulary") << 0 << -1 << u"grand-mère"_s << Classes { 20 } << none << false << true;
        QTest::newRow("1 ll") << 1 << -1 << u"ballon"_s << noun << none << true << true;
        // Doubled letters are looked for in lower case only, whereas the endings of type 2 below
        // are found in capitals as well.
        QTest::newRow("1 LL in capitals") << 1 << -1 << u"BALLON"_s << noun << none << true << false;
        QTest::newRow("1 no vv") << 1 << -1 << u"bravvo"_s << noun << none << true << false;
        QTest::newRow("2 al") << 2 << 1 << u"national"_s << Classes { 4 } << none << true << true;
        QTest::newRow("2 al in capitals") << 2 << 1 << u"NATIONAL"_s << Classes { 4 } << none << true << true;
        QTest::newRow("2 able") << 2 << 0 << u"capable"_s << Classes { 4 } << none << true << true;
        QTest::newRow("2 ent") << 2 << 2 << u"patient"_s << noun << none << true << true;
        // Endings compare letters with their accents, so "ént" is not "ent". The laws on a single
        // letter do the opposite: for them é counts as e.
        QTest::newRow("2 ént keeps its accent") << 2 << 2 << u"patiént"_s << noun << none << true << false;
        QTest::newRow("2 tion not al") << 2 << 1 << u"nation"_s << noun << none << true << false;
        QTest::newRow("3 feminine") << 3 << -1 << u"pomme"_s << Classes { 38, 19, 59 } << none << true << true;
        QTest::newRow("3 masculine") << 3 << -1 << u"chien"_s << noun << none << true << false;
        // A word without gender is neither feminine nor masculine, so it is left out of the domain
        // instead of serving as an example that breaks the law.
        QTest::newRow("3 no gender") << 3 << -1 << u"manger"_s << Classes { 38, 20 } << none << false << false;
        QTest::newRow("4 é") << 4 << -1 << u"beauté"_s << Classes { 38, 19, 59 } << none << true << true;
        QTest::newRow("4 no e") << 4 << -1 << u"fleur"_s << Classes { 38, 19, 59 } << none << true << false;
        QTest::newRow("4 plural") << 4 << -1 << u"pommes"_s << Classes { 38, 19, 43 } << none << false << false;
        QTest::newRow("5 infinitive") << 5 << -1 << u"manger"_s << Classes { 20 } << none << true << true;
        QTest::newRow("5 noun") << 5 << -1 << u"mangeur"_s << noun << none << true << false;
        QTest::newRow("6 masculine") << 6 << -1 << u"chien"_s << noun << none << true << true;
        // As many vowels as consonants: a and i against m and r. The next row has two vowels for
        // one consonant.
        QTest::newRow("7 two and two") << 7 << -1 << u"mari"_s << noun << none << true << true;
        QTest::newRow("7 one and two") << 7 << -1 << u"ami"_s << noun << none << true << false;
        QTest::newRow("7 diacritics folded") << 7 << -1 << u"été"_s << noun << none << true << false;
        QTest::newRow("8 palindrome") << 8 << -1 << u"radar"_s << Classes { 38, 33, 59, 40 } << none << true << true;
        // The word reads the same both ways, so it follows, but it is not accepted as a candidate.
        QTest::newRow("8 too short") << 8 << -1 << u"ici"_s << Classes { 5, 40 } << none << false << true;
        QTest::newRow("9 plural") << 9 << -1 << u"pommes"_s << Classes { 38, 19, 43 } << none << true << true;
        QTest::newRow("9 singular") << 9 << -1 << u"pomme"_s << Classes { 38, 19, 59 } << none << true << false;
        // Neither singular nor plural, hence outside the domain, like the verb without gender
        // above.
        QTest::newRow("9 no number") << 9 << -1 << u"manger"_s << Classes { 20 } << none << false << false;
        QTest::newRow("10 participle") << 10 << -1 << u"mangeant"_s << Classes { 45 } << none << true << true;
        QTest::newRow("11 english") << 11 << 2 << u"zoom"_s << noun << Etymologies { 5 } << true << true;
        QTest::newRow("11 not german") << 11 << 0 << u"zoom"_s << noun << Etymologies { 5 } << true << false;
        QTest::newRow("11 italian") << 11 << 5 << u"piano"_s << noun << Etymologies { 6, 22 } << true << true;
        QTest::newRow("12 five") << 12 << 5 << u"pomme"_s << noun << none << true << true;
        // The accent is a code unit of its own, so the string has six units, but a reader sees
        // five characters, and five is what counts.
        QTest::newRow("12 a combining accent") << 12 << 5 << u"pomme\u0301"_s << noun << none << true << true;
        QTest::newRow("12 six") << 12 << 6 << u"pomme"_s << noun << none << true << false;
        QTest::newRow("13 three") << 13 << 3 << u"pomme"_s << noun << none << true << true;
        QTest::newRow("15 two") << 15 << 2 << u"pomme"_s << noun << none << true << true;
        // Four vowels are found only when œ is taken as o and e: o, e, u, e.
        QTest::newRow("15 ligature") << 15 << 4 << u"œuvre"_s << noun << none << true << true;
        QTest::newRow("16 singular") << 16 << -1 << u"pomme"_s << Classes { 38, 19, 59 } << none << true << true;
        // Letters are numbered from 0 for a to 25 for z, so 4 in the rows below is e.
        QTest::newRow("44 z") << 44 << 25 << u"zèbre"_s << noun << none << true << true;
        QTest::newRow("44 no a") << 44 << 0 << u"zèbre"_s << noun << none << true << false;
        // Both the capital and the accent are set aside before the comparison with e.
        QTest::newRow("45 é starts with e") << 45 << 4 << u"Éclair"_s << noun << none << true << true;
        QTest::newRow("46 é ends with e") << 46 << 4 << u"beauté"_s << noun << none << true << true;
        QTest::newRow("47 vowel") << 47 << -1 << u"école"_s << noun << none << true << true;
        // A word without letters has no first one to look at: the answer is false, not a read past
        // the end.
        QTest::newRow("47 empty") << 47 << -1 << QString() << noun << none << true << false;
        QTest::newRow("48 consonant") << 48 << -1 << u"pomme"_s << noun << none << true << true;
        // Being no vowel is not enough to be a consonant: an apostrophe and a digit are neither,
        // so they fail here although type 47 would not take them for vowels.
        QTest::newRow("48 apostrophe") << 48 << -1 << u"'hui"_s << noun << none << true << false;
        QTest::newRow("48 digit") << 48 << -1 << u"3d"_s << noun << none << true << false;
        QTest::newRow("48 vowel") << 48 << -1 << u"ami"_s << noun << none << true << false;
        QTest::newRow("49 é") << 49 << -1 << u"pommé"_s << noun << none << true << true;
        QTest::newRow("50 consonant") << 50 << -1 << u"lac"_s << noun << none << true << true;
        QTest::newRow("50 vowel") << 50 << -1 << u"lama"_s << noun << none << true << false;
    }

    void judgesWords()
    {
        QFETCH(int, type);
        QFETCH(int, parameter);
        QFETCH(QString, word);
        QFETCH(Classes, classes);
        QFETCH(Etymologies, etymologies);
        // A named entry, not a temporary, because the item made from it below points back to it.
        // The third field stays at its default, as no row of this table gives it a value.
        const Entry entry { word, classes, {}, etymologies };
        const auto law = wordLaw(type, parameter);
        QTEST(law->isCandidate(entry), "candidate");
        QTEST(law->holdsFor(entry), "follows");
        // The item has to give the same verdict as the entry it stands for, hence the same column
        // twice.
        QTEST(law->matches(WordItem(entry)), "follows");
    }

    void saysItself_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<QString>("description");
        QTest::newRow("0") << 0 << -1 << u"Compound words"_s;
        QTest::newRow("2 al") << 2 << 1 << u"Words that end with \"al\""_s;
        QTest::newRow("11 german") << 11 << 0 << u"Words that have a german etymology"_s;
        QTest::newRow("11 english") << 11 << 3 << u"Words that have a english etymology"_s;
        QTest::newRow("11 italian") << 11 << 5 << u"Words that have a italian etymology"_s;
        QTest::newRow("12") << 12 << 9 << u"Words that make 9 characters"_s;
        QTest::newRow("44 a") << 44 << 0 << u"contains the letter a"_s;
        QTest::newRow("46 z") << 46 << 25 << u"ends with the letter z"_s;
        QTest::newRow("50") << 50 << -1 << u"ends with a consonant"_s;
    }

    void saysItself()
    {
        QFETCH(int, type);
        QFETCH(int, parameter);
        QTEST(wordLaw(type, parameter)->description(), "description");
    }

    void parameterRanges_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        for (const int type : { 0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 16, 47, 48, 49, 50 })
            QTest::addRow("%d", type) << type << -1 << -1;
        QTest::newRow("2") << 2 << 0 << 3;
        QTest::newRow("11") << 11 << 0 << 5;
        QTest::newRow("12") << 12 << 2 << 9;
        QTest::newRow("13") << 13 << 2 << 8;
        QTest::newRow("14") << 14 << 2 << 4;
        QTest::newRow("15") << 15 << 2 << 5;
        for (const int type : { 44, 45, 46 })
            QTest::addRow("%d", type) << type << 0 << 25;
    }

    void parameterRanges()
    {
        QFETCH(int, type);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        // Created without a lexicon: the range belongs to the type and no word is read to find it.
        QCOMPARE(WordLaw::create(type)->parameterRange(), std::make_pair(minimum, maximum));
    }

    // An entry index drawn uniformly, again until the entry is in the domain; two entries of one text
    // are one item.
    void drawsInTheDomain()
    {
        // Only the first entry is outside the domain of type 3, having no gender. "pomme" is there
        // twice so that two entries share one text.
        const SmallLexicon lexicon({ { u"manger"_s, { 20 } }, { u"pomme"_s, { 38, 19, 59 } },
            { u"chien"_s, { 38, 33, 59 } }, { u"pomme"_s, { 38, 19, 59 } } });
        const auto law = wordLaw(3, -1, *lexicon);
        Core::Tests::RandomSource random(7);
        Core::Tests::RandomSource expected(7);
        for (int draw = 0; draw < 50; ++draw) {
            const auto item = law->makeItem(random);
            std::size_t index = 0;
            // Mirrors the law's own retries: index 0 is the verb, so each 0 costs both sources one
            // more draw.
            do
                index = expected.uniformInt<std::size_t>(0, 3);
            while (index == 0);
            // Compares addresses: it tells entry 1 from entry 3, which equal words would not, and
            // shows that the item refers to the lexicon's entry and not to a copy.
            QCOMPARE(static_cast<const WordItem &>(*item).entry, &(*lexicon).entries()[index]);
        }
        // Both sources must now be at the same point, which catches a law that drew once more
        // after its last item.
        QCOMPARE(random(), expected());
        const WordItem first((*lexicon).entries()[1]);
        // Entries 1 and 3 are different objects with the same word, so equality goes by the text.
        QVERIFY(first.equals(WordItem((*lexicon).entries()[3])));
        QVERIFY(!first.equals(WordItem((*lexicon).entries()[2])));
    }

    // A law whose domain the lexicon leaves empty draws nothing, says so, and is known not to be drawable;
    // so is a law whose domain holds only words that follow it.
    void refusesAnEmptyDomain()
    {
        const SmallLexicon lexicon({ { u"pommes"_s, { 38, 19, 43 } }, { u"manger"_s, { 20 } } });
        Core::Tests::RandomSource random(1);
        const auto feminineE = wordLaw(4, -1, *lexicon);
        // Announced before the call, since the message comes during makeItem(). It covers one
        // message: canDraw() below has to answer without a warning of its own.
        QTest::ignoreMessage(QtWarningMsg,
            "No word of the lexicon is in the domain of the law \"Feminine words ending with the letter E\"");
        QVERIFY(!feminineE->makeItem(random));
        QVERIFY(!feminineE->canDraw());
        // Only "pommes" has a number, and being plural it follows the law. With no word to break
        // it, no board could be made.
        QVERIFY(!wordLaw(9, -1, *lexicon)->canDraw());
        // Here both words are candidates, one on each side: "manger" follows and "pommes" breaks
        // the law.
        QVERIFY(wordLaw(5, -1, *lexicon)->canDraw());
        const SmallLexicon empty({});
        QTest::ignoreMessage(QtWarningMsg, "No word of the lexicon is in the domain of the law \"Infinitive verbs\"");
        // With no entries there is no index to draw at all, so the law has to notice this before
        // it starts retrying.
        QVERIFY(!wordLaw(5, -1, *empty)->makeItem(random));
        QVERIFY(!wordLaw(5, -1, *empty)->canDraw());
    }

    // Every word law that boards are about, with every parameter, has in the project's lexicon enough distinct
    // words that follow it and that break it for a whole board: three examples and up to six options.
    void projectLexiconFillsEveryBoard()
    {
        for (const int type : Law::familyTypes(Law::Words)) {
            const auto [minimum, maximum] = WordLaw::create(type)->parameterRange();
            // A type without parameter has the range -1 to -1, so the loop still runs once, with
            // the -1 that such laws expect.
            for (int p = minimum; p <= maximum; ++p) {
                const auto law = wordLaw(type, p);
                // Sets, because several entries can have the same word and a board needs distinct
                // ones. A word whose entries differ can be counted on both sides.
                std::set<QString> follow;
                std::set<QString> breaks;
                for (const Entry &entry : projectLexicon().entries()) {
                    if (law->isCandidate(entry))
                        (law->holdsFor(entry) ? follow : breaks).insert(entry.word);
                }
                const QByteArray name = law->description().toUtf8();
                QVERIFY2(law->canDraw(), name);
                // Nine is three examples plus six options, counted separately for each side, so
                // either side could fill the board alone.
                QVERIFY2(follow.size() >= 9, name + " follow: " + QByteArray::number(qsizetype(follow.size())));
                QVERIFY2(breaks.size() >= 9, name + " break: " + QByteArray::number(qsizetype(breaks.size())));
            }
        }
    }
};

QTEST_GUILESS_MAIN(WordLawsTest)
#include "word_laws_test.moc"
