/*
 * Checks how a lexicon reads its two sources, a compressed dictionary and a folder of category
 * files, and how it counts letters and splits syllables. Both sources are read in the constructor,
 * so any expected warning is announced before the lexicon is built. A test about one source points
 * the other at a path that does not exist: a missing dictionary logs a warning, a missing category
 * folder does not. Damaged files start from the bytes of DictionaryFile::write, changed either in
 * their compressed form or after unpacking, depending on which check they must reach. Only the
 * last test uses the program's shared instance.
 */
#include "tests/french_lexicon/french_lexicon.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QtConcurrent>
#include <QtEndian>

#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Tests::FrenchLexicon;
namespace DictionaryFile = Tests::DictionaryFile;

namespace {

// Ends with a slash, because the tests append file and folder names to it directly.
const QString dataFolder = u"" TRIVOLA_TEST_DATA_DIR "/tests/french_lexicon/"_s;
// Has to stay below dataFolder: globals of one file are initialised in the order they are written.
const QString noCategories = dataFolder + u"none"_s;

// Takes the etymology before the extra codes, the reverse of their order in Entry, as more tests
// give one. Codes left out become 0, which ends a list: { 38 } is 38 followed by six zeros.
FrenchLexicon::Entry entry(const QString &word, std::array<qint8, 7> classes, std::array<qint8, 3> etymology = {},
    std::array<qint8, 4> extra = {})
{
    return { word, classes, extra, etymology };
}

// The lexicon of a dictionary file holding bytes, with the categories of folder.
class WrittenLexicon
{
public:
    // The file must be complete before the lexicon reads it, so the lexicon is made in the body,
    // which is why it is held in an optional.
    explicit WrittenLexicon(const QByteArray &bytes, const QString &folder = noCategories)
    {
        QFile file(m_folder.filePath(u"french.dic"_s));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the dictionary");
        // Flushes what is still buffered; without it the lexicon could read a file cut short.
        file.close();
        m_lexicon.emplace(file.fileName(), folder);
    }
    const FrenchLexicon &operator*() const { return *m_lexicon; }
    const FrenchLexicon *operator->() const { return &*m_lexicon; }

private:
    // Declared first, so it is destroyed last: the folder and its file are removed only after the
    // lexicon is gone.
    QTemporaryDir m_folder;
    std::optional<FrenchLexicon> m_lexicon;
};

// A failed QCOMPARE leaves this helper only: the test is marked as failed, but its caller goes on
// with its next line.
void compareEntries(const std::vector<FrenchLexicon::Entry> &read, const std::vector<FrenchLexicon::Entry> &expected)
{
    // Comes before the loop so that a list cut short returns here instead of being read past its
    // end.
    QCOMPARE(read.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(read[i].word, expected[i].word);
        QCOMPARE(read[i].classCodes, expected[i].classCodes);
        QCOMPARE(read[i].extraCodes, expected[i].extraCodes);
        QCOMPARE(read[i].etymologyCodes, expected[i].etymologyCodes);
    }
}

// qCompress puts the unpacked size in four big-endian bytes before the zlib data. This builds that
// header with a false size in front of rest.
QByteArray compressedHeader(quint32 claimedSize, const QByteArray &rest)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(claimedSize, bytes.data());
    return bytes + rest;
}

// Overwrites the word count at the start of the unpacked data, then compresses again, so that zlib
// finds nothing wrong and only the lexicon's own reading can refuse it.
QByteArray recordsClaiming(qint32 count, const std::vector<FrenchLexicon::Entry> &entries)
{
    QByteArray data = qUncompress(DictionaryFile::write(entries));
    qToBigEndian(count, data.data());
    return qCompress(data);
}

} // namespace

class FrenchLexiconTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so a warning that is not announced there
    // counts against it.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // The dictionary that the build makes from the project's word list, with what the word kinds draw:
    // words with their diacritics, genders, plurals, infinitives and etymologies.
    void readsTheProjectsDictionary()
    {
        // Read from the build folder, so the dictionary has to be built before this test runs.
        const FrenchLexicon lexicon(u"" TRIVOLA_BINARY_DIR "/external_resources/french.dic"_s, noCategories);
        QVERIFY(lexicon.entries().size() > 3000);
        const auto count = [&lexicon](auto &&rule) {
            return std::count_if(lexicon.entries().begin(), lexicon.entries().end(), rule);
        };
        // Seven letters, code 38 present and each of 41, 43, 45 and 49 absent.
        const auto crosswordWord = [](const FrenchLexicon::Entry &entry) {
            return entry.word.size() == 7 && entry.hasClassCode(38) && !entry.hasClassCode(43)
                && !entry.hasClassCode(41) && !entry.hasClassCode(45) && !entry.hasClassCode(49);
        };
        QVERIFY(count(crosswordWord) > 1500);
        for (const qint8 code : { 4, 5, 19, 20, 33, 40, 43, 45, 59 })
            QVERIFY2(count([code](const auto &entry) { return entry.hasClassCode(code); }) > 0,
                qPrintable(QString::number(code)));
        for (const qint8 code : { 3, 5, 6, 22 })
            QVERIFY(count([code](const auto &entry) { return entry.hasEtymology(code); }) > 0);
        QVERIFY(count([](const auto &entry) { return entry.word == u"février"_s && entry.hasClassCode(33); }) == 1);
    }

    // A file as the program writes it, read back whole: a word with diacritics and a ligature, the null
    // and the empty word, lists of all 7 classes and 3 etymologies without their 0 end.
    void readsAWrittenDictionaryWithEveryCode()
    {
        // The second word fills all seven class codes, so no 0 ends its list, and its last one is
        // negative, which checks that codes are read back signed.
        const std::vector<FrenchLexicon::Entry> written { entry(u"Œuvre"_s, { 38, 19, 59 }, { 22 }, { 1, 2, 3, 4 }),
            entry(u"préavis"_s, { 1, 2, 3, 4, 5, 6, -7 }, { 3, 5, 6 }), entry(QString(), {}), entry(u""_s, { 38 }) };
        const WrittenLexicon lexicon(DictionaryFile::write(written));
        compareEntries(lexicon->entries(), written);
        // QString compares null and empty as equal, so compareEntries cannot tell them apart and
        // the null is checked here.
        QVERIFY(lexicon->entries()[2].word.isNull());
        QVERIFY(lexicon->entries()[1].hasClassCode(-7));
        QVERIFY(lexicon->entries()[1].hasEtymology(6));
        QVERIFY(!lexicon->entries()[0].hasEtymology(5));
    }

    // The fixture that the tool of the build wrote from autotests/data's word list.
    void readsTheToolsDictionary()
    {
        const FrenchLexicon lexicon(dataFolder + u"words.dic"_s, noCategories);
        // Order matters, since entries are compared index by index. An empty etymology is written
        // out where extra codes follow it.
        const std::vector<FrenchLexicon::Entry> expected { entry(u"Œuvre"_s, { 38, 19, 59 }, { 22 }, { 1, 5 }),
            entry(u"février"_s, { 38, 33, 59 }, {}, { 3, 7 }),
            entry(u"préavis"_s, { 1, 2, 3, 4, 5, 6, -7 }, { 3, 5, 6 }, { 9, 9, 9, 9 }),
            entry(u"zoom"_s, { 38, 33, 59 }, { 5 }, { 1, 4 }) };
        compareEntries(lexicon.entries(), expected);
    }

    void refusesADamagedDictionary_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Whether zlib itself finds the data damaged, and qUncompress says so.
        QTest::addColumn<bool>("zlibFails");
        const std::vector<FrenchLexicon::Entry> two { entry(u"maison"_s, { 38 }), entry(u"été"_s, { 38 }) };
        const QByteArray whole = DictionaryFile::write(two);
        QTest::newRow("empty") << QByteArray() << false;
        // Its first four bytes, "plai", read as an unpacked size of about 1.9 billion, and no zlib
        // warning is expected from it.
        QTest::newRow("not compressed") << QByteArray("plain words, not a dictionary") << false;
        // The last four bytes of a zlib stream are its checksum, so removing six also takes two
        // bytes of the compressed data.
        QTest::newRow("cut in the compressed data") << whole.first(whole.size() - 6) << true;
        // The data behind the header is whole; only the size it claims, just under 2 GiB, is
        // false.
        QTest::newRow("a header claiming gigabytes") << compressedHeader(0x7fff'0000, whole.mid(4)) << false;
        QTest::newRow("more words than the data holds") << recordsClaiming(3, two) << false;
        QTest::newRow("a count of two billion") << recordsClaiming(0x7fff'ffff, two) << false;
        QTest::newRow("a negative count") << recordsClaiming(-1, two) << false;
        QByteArray oddWord = qUncompress(whole);
        // Bytes 4 to 7 hold the first word's length in bytes, big-endian. The six letters of
        // maison take 12 bytes; 11 cannot be a whole number of UTF-16 units.
        oddWord[7] = 11;
        QTest::newRow("a word of an odd byte length") << qCompress(oddWord) << false;
        QByteArray longWord = qUncompress(whole);
        // An even length, so that it passes as whole UTF-16 units and has to be refused for
        // exceeding the data that is left.
        qToBigEndian<quint32>(0x7fff'fff0, longWord.data() + 4);
        QTest::newRow("a word longer than the file") << qCompress(longWord) << false;
    }

    // No entry and one line that says why, whatever the damage, without reserving what the file claims.
    void refusesADamagedDictionary()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, zlibFails);
        // Announced only for rows where it comes, because QTest also fails a test whose expected
        // message never arrives.
        if (zlibFails)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^qUncompress"_s));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^The french dictionary at .* is damaged: "_s));
        const WrittenLexicon lexicon(bytes);
        // Nothing is kept even where the first words were readable: two whole words under a count
        // of 3 still give an empty lexicon.
        QVERIFY(lexicon->entries().empty());
    }

    // A missing file leaves an empty but usable lexicon, and the warning gives the path that was
    // tried.
    void warnsOfAMissingDictionary()
    {
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(u"^Could not open french dictionary at .*absent\\.dic"_s));
        const FrenchLexicon lexicon(dataFolder + u"absent.dic"_s, noCategories);
        QVERIFY(lexicon.entries().empty());
        QVERIFY(lexicon.categoryNames().empty());
    }

    // Words in the reverse of their file order, a word twice in one file making its category
    // incompatible with itself, a word of two files only the later's pair, an empty line a word, and a
    // file without even a name no category.
    void readsTheCategoriesAndTheirIncompatibilities()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Could not open french dictionary"_s));
        const QString folder = dataFolder + u"categories"_s;
        const FrenchLexicon lexicon(dataFolder + u"absent.dic"_s, folder);
        const auto wordsOf = [&lexicon](const QString &name) {
            QStringList words;
            auto [first, last] = lexicon.categoryWords().equal_range(name);
            for (; first != last; ++first)
                words.append(first->second);
            return words;
        };
        // The list reads the same in both directions, so the reversed order shows in the two
        // categories below, not here.
        QCOMPARE(wordsOf(u"animal"_s), QStringList({ u"chat"_s, u"chien"_s, u"chat"_s }));
        QCOMPARE(wordsOf(u"couleur"_s), QStringList({ u""_s, u"orange"_s, u"rouge"_s }));
        QCOMPARE(wordsOf(u"fruit"_s), QStringList({ u"pomme"_s, u"orange"_s }));
        std::vector<QString> names = lexicon.categoryNames();
        QCOMPARE(names.size(), std::size_t(3));
        // Sorted because the order of the names follows the reading of the files and is not what
        // is tested here.
        std::sort(names.begin(), names.end());
        QCOMPARE(names, std::vector<QString>({ u"animal"_s, u"couleur"_s, u"fruit"_s }));

        // An unsorted listing depends on the file system, so the test lists the folder itself to
        // learn which of the two files came later.
        const QStringList files = QDir(folder).entryList({ u"*.txt"_s }, QDir::Files, QDir::Unsorted);
        const bool fruitLater = files.indexOf(u"fruit.txt"_s) > files.indexOf(u"couleur.txt"_s);
        // The pair starts with the later category: if couleur.txt is listed before fruit.txt, it
        // is (fruit, couleur).
        const std::pair shared = fruitLater ? std::pair(u"fruit"_s, u"couleur"_s) : std::pair(u"couleur"_s, u"fruit"_s);
        const std::vector<std::pair<QString, QString>> expected { { u"animal"_s, u"animal"_s }, shared };
        auto pairs = lexicon.incompatibilities();
        std::sort(pairs.begin(), pairs.end());
        auto sortedExpected = expected;
        std::sort(sortedExpected.begin(), sortedExpected.end());
        QCOMPARE(pairs, sortedExpected);
        // The pair is stored in one direction only, yet the question has the same answer both ways
        // round.
        QVERIFY(lexicon.areIncompatible(u"fruit"_s, u"couleur"_s));
        QVERIFY(lexicon.areIncompatible(u"couleur"_s, u"fruit"_s));
        QVERIFY(lexicon.areIncompatible(u"animal"_s, u"animal"_s));
        // A category is compatible with itself unless it repeats a word, as animal does with chat.
        QVERIFY(!lexicon.areIncompatible(u"fruit"_s, u"fruit"_s));
        QVERIFY(!lexicon.areIncompatible(u"animal"_s, u"fruit"_s));
    }

    // Three categories sharing a word give a pair from each later one to each earlier one.
    void pairsEachLaterCategoryWithEachEarlierOne()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Could not open french dictionary"_s));
        const QString folder = dataFolder + u"shared"_s;
        const FrenchLexicon lexicon(dataFolder + u"absent.dic"_s, folder);
        QStringList order = QDir(folder).entryList({ u"*.txt"_s }, QDir::Files, QDir::Unsorted);
        // The categories of this fixture are named by the capital first letter of their file, so
        // the listing gives their order.
        for (QString &file : order)
            file = file.first(1).toUpper();
        // Read in the order A, B, C, the pairs are (B, A), (C, A), (C, B). They are compared
        // unsorted, so their sequence is tested too.
        const std::vector<std::pair<QString, QString>> expected { { order[1], order[0] }, { order[2], order[0] },
            { order[2], order[1] } };
        QCOMPARE(lexicon.incompatibilities(), expected);
    }

    void endsACodeListAtItsFirstZero_data()
    {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("has");
        QTest::newRow("after the end") << QList<int> { 19, 0, 38, 0, 0, 0, 0 } << 38 << false;
        QTest::newRow("before the end") << QList<int> { 19, 38, 0, 33, 0, 0, 0 } << 38 << true;
        // No 0 ends this list, so the search has to stop at the seventh code by itself.
        QTest::newRow("the last of a full list") << QList<int> { 1, 2, 3, 4, 5, 6, 38 } << 38 << true;
        // A 0 in first place empties the list, whatever the codes after it.
        QTest::newRow("an empty list") << QList<int> { 0, 38, 38, 38, 38, 38, 38 } << 38 << false;
        // Zero only marks the end and is never found as a code, although the array holds it.
        QTest::newRow("zero itself") << QList<int> { 19, 0, 0, 0, 0, 0, 0 } << 0 << false;
    }

    void endsACodeListAtItsFirstZero()
    {
        QFETCH(QList<int>, codes);
        QFETCH(int, code);
        QFETCH(bool, has);
        FrenchLexicon::Entry word;
        // Each row has to give exactly seven codes, as the loop reads that many without looking at
        // the size.
        for (std::size_t i = 0; i < 7; ++i)
            word.classCodes[i] = qint8(codes[qsizetype(i)]);
        QCOMPARE(word.hasClassCode(qint8(code)), has);
    }

    void countsVowelsAndConsonants_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("vowels");
        QTest::addColumn<qint64>("consonants");
        // The ligature counts as o and e, so the vowels are o, e, u, e and the consonants v, r.
        QTest::newRow("a ligature, two vowels") << u"Œuvre"_s << qint64(4) << qint64(2);
        QTest::newRow("an apostrophe") << u"l'été"_s << qint64(2) << qint64(2);
        QTest::newRow("y a vowel") << u"Yacht"_s << qint64(2) << qint64(3);
        // Digits, spaces and hyphens count as neither: a, e, i, e against r, c, n, c, l.
        QTest::newRow("digits, hyphen and space") << u"2 arc-en-ciel"_s << qint64(4) << qint64(5);
        QTest::newRow("capitals and cedilla") << u"GARÇON"_s << qint64(2) << qint64(4);
    }

    void countsVowelsAndConsonants()
    {
        QFETCH(QString, text);
        QFETCH(qint64, vowels);
        QFETCH(qint64, consonants);
        QCOMPARE(FrenchLexicon::vowelCount(text), vowels);
        QCOMPARE(FrenchLexicon::consonantCount(text), consonants);
    }

    // In these rows a syllable is its leading consonants, a group of vowels and at most one
    // consonant after it; beaucoup gives b-eau-c, then ou-p. Accents and capitals are gone from
    // the result.
    void splitsSyllables_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("etymology");
        QTest::addColumn<QStringList>("syllables");
        QTest::newRow("eau one vowel") << u"beaucoup"_s << 0 << QStringList { u"beauc"_s, u"oup"_s };
        QTest::newRow("ai one vowel") << u"maison"_s << 0 << QStringList { u"mais"_s, u"on"_s };
        // The final t has no vowel to go with, so it is dropped and the syllables do not add up to
        // the word.
        QTest::newRow("a last consonant left") << u"test"_s << 0 << QStringList { u"tes"_s };
        QTest::newRow("pré keeps its vowels apart") << u"préavis"_s << 0 << QStringList { u"pre"_s, u"av"_s, u"is"_s };
        QTest::newRow("oo apart") << u"zoom"_s << 0 << QStringList { u"zo"_s, u"om"_s };
        // The same word as in the row above; etymology code 5 alone turns its two vowels into one
        // group.
        QTest::newRow("oo together in English") << u"zoom"_s << 5 << QStringList { u"zoom"_s };
        QTest::newRow("ay apart") << u"bayer"_s << 0 << QStringList { u"ba"_s, u"yer"_s };
        QTest::newRow("ay together in English") << u"bayer"_s << 5 << QStringList { u"bay"_s, u"er"_s };
        QTest::newRow("ao always apart") << u"cacao"_s << 5 << QStringList { u"cac"_s, u"a"_s, u"o"_s };
        QTest::newRow("accents and capitals") << u"École"_s << 0 << QStringList { u"ec"_s, u"ol"_s, u"e"_s };
        QTest::newRow("no vowel") << u"psst"_s << 0 << QStringList {};
        QTest::newRow("empty") << u""_s << 0 << QStringList {};
    }

    void splitsSyllables()
    {
        QFETCH(QString, word);
        QFETCH(int, etymology);
        QFETCH(QStringList, syllables);
        // Etymology 0 makes an empty list, so those rows have no etymology at all.
        const std::vector<QString> split = FrenchLexicon::syllables(entry(word, {}, { qint8(etymology) }));
        QCOMPARE(QStringList(split.begin(), split.end()), syllables);
    }

    // The program's lexicon, asked for first by several pool threads at once, is one lexicon read once.
    void buildsTheProgramsLexiconOnceWhateverTheThreads()
    {
        // Meets the first construction only because no other test here calls instance(); a call
        // added to an earlier one would leave nothing to race for.
        QList<const FrenchLexicon *> seen
            = QtConcurrent::blockingMapped(QList<int>(8, 0), [](int) { return &FrenchLexicon::instance(); });
        QVERIFY(std::all_of(seen.begin(), seen.end(), [&seen](auto *lexicon) { return lexicon == seen.first(); }));
        // The shared address alone would not show that the lexicon had been read, so its entries
        // are checked too.
        QVERIFY(!seen.first()->entries().empty());
    }
};

QTEST_GUILESS_MAIN(FrenchLexiconTest)
#include "french_lexicon_test.moc"
