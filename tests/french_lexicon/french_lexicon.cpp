/*
 * Loads French words and answers questions about them. The constructor fills the entries from the
 * dictionary file, then the category words and the incompatible pairs from the text files, and the
 * accessors read what was filled. The two loads do not depend on each other: a dictionary that
 * cannot be opened or decoded is logged and leaves the entries empty, and the categories are still
 * read. Letter counts and syllables need no loaded data and work on the same folded spelling,
 * lower-cased and without diacritics.
 */
#include "tests/french_lexicon/french_lexicon.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QLoggingCategory>

#include "misc/file_functions.h"
#include "misc/resource_file_path.h"
#include "misc/text_functions.h"

using namespace Qt::StringLiterals;

namespace Tests {

namespace {

Q_LOGGING_CATEGORY(lcDictionaries, "Dictionaries")

constexpr QStringView vowels = u"aeiouy";
// The y is in the vowels alone, so the two lists share no letter and no letter is counted as both.
constexpr QStringView consonants = u"bcdfghjklmnpqrstvwxz";
// Longest first where one pattern begins another, so that each cut takes what it can.
constexpr std::array<QStringView, 13> syllablePatterns { u"CCVCCC", u"CCCVCC", u"CCCVC", u"CCVCC", u"CCVC", u"CCCV",
    u"VCCC", u"CVC", u"CCV", u"VCC", u"CV", u"VC", u"V" };

QString folded(const QString &text)
{
    return Misc::removeDiacritics(text.toLower());
}

qint64 countOf(const QString &text, QStringView letters)
{
    // Kept in a variable because begin() and end() must belong to the same string; two calls of
    // folded() would give iterators into two temporaries.
    const QString prepared = folded(text);
    return std::count_if(prepared.begin(), prepared.end(), [letters](QChar c) { return letters.contains(c); });
}

bool isVowel(QChar c)
{
    return vowels.contains(c);
}

// Whether the vowels at i and i + 1 of s stay apart instead of forming one sound.
bool vowelsStayApart(const FrenchLexiconEntry &entry, const QString &s, qsizetype i)
{
    // The caller has checked that i + 1 is still inside s and that both letters are vowels.
    const QChar first = s[i];
    const QChar second = s[i + 1];
    if (first == u'a' && (second == u'o' || second == u'e'))
        return true;
    // In English loanwords "ay" and "oo" are one sound.
    if (!entry.hasEtymology(5) && ((first == u'a' && second == u'y') || (first == u'o' && second == u'o')))
        return true;
    // The prefix is looked for in the word itself because s has lost its accents: "préavis" keeps
    // its e and a apart, while an unaccented "pre" does not pass here. Index 2 is the place of the
    // é.
    return i == 2 && entry.word.startsWith(u"pré"_s);
}

} // namespace

const FrenchLexicon &FrenchLexicon::instance()
{
    // A function's static is built once even when threads race to it.
    static const FrenchLexicon lexicon(Misc::resourceFilePath(u"french.dic"_s), u":/french_lexicon"_s);
    return lexicon;
}

FrenchLexicon::FrenchLexicon(const QString &dictionaryPath, const QString &categoryFolder)
{
    readDictionary(dictionaryPath);
    readCategories(categoryFolder);
}

FrenchLexicon::~FrenchLexicon() = default;

void FrenchLexicon::readDictionary(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcDictionaries) << "Could not open french dictionary at" << path << file.errorString();
        return;
    }
    QString error;
    std::optional<std::vector<Entry>> entries = DictionaryFile::read(file.readAll(), &error);
    if (!entries) {
        qCWarning(lcDictionaries).noquote() << "The french dictionary at" << path << "is damaged:" << error;
        return;
    }
    // Reached once the whole file has been decoded, so a damaged dictionary never leaves part of
    // its words here.
    m_entries = std::move(*entries);
    // An estimate for the log: the room reserved by the vector, then the text buffer of each word,
    // which sizeof(Entry) does not include.
    qint64 bytes = qint64(m_entries.capacity() * sizeof(Entry));
    for (const Entry &entry : m_entries)
        bytes += entry.word.capacity() * qint64(sizeof(QChar));
    const QLocale c = QLocale::c();
    qCInfo(lcDictionaries).noquote() << "Loaded French dictionary:" << c.toString(qint64(m_entries.size())) << "words,"
                                     << c.formattedDataSize(bytes, 2, QLocale::DataSizeIecFormat) << "in"
                                     << timer.elapsed() << "ms";
}

void FrenchLexicon::readCategories(const QString &folder)
{
    QElapsedTimer timer;
    timer.start();
    // The categories each word was met in so far, to find the pairs that share one.
    QHash<QString, std::vector<QString>> categoriesOfWord;
    qint64 wordCount = 0;
    qint64 fileCount = 0;
    const QStringList files = QDir(folder).entryList({ u"*.txt"_s }, QDir::Files, QDir::Unsorted);
    for (const QString &fileName : files) {
        const QStringList lines = Misc::readLines(folder + u'/' + fileName);
        // A file without even a name adds no category.
        if (lines.isEmpty())
            continue;
        ++fileCount;
        const QString &category = lines.first();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            // The first meeting of a word creates an empty list, so it yields no pair. The
            // reference stays valid through this pass because nothing else is inserted into the
            // hash before the next word.
            std::vector<QString> &earlier = categoriesOfWord[lines[i]];
            for (const QString &other : earlier) {
                // The category being read comes first and the earlier one second. If "Fruits" is
                // read before "Couleurs" and both hold "orange", the pair is (Couleurs, Fruits); a
                // second shared word finds it already there and adds nothing.
                const std::pair pair { category, other };
                if (std::find(m_incompatibilities.begin(), m_incompatibilities.end(), pair)
                    == m_incompatibilities.end())
                    m_incompatibilities.push_back(pair);
            }
            // Added after the loop, so that this line does not pair the category with itself.
            earlier.push_back(category);
            m_categoryWords.insert({ category, lines[i] });
            ++wordCount;
        }
    }
    qCInfo(lcDictionaries) << "Loaded French words by lexicon category:" << wordCount << "words in" << fileCount
                           << "categories, with" << m_incompatibilities.size() << "incompatibilities"
                           << "in" << timer.elapsed() << "ms";
}

const std::vector<FrenchLexicon::Entry> &FrenchLexicon::entries() const
{
    return m_entries;
}

const FrenchLexicon::CategoryWords &FrenchLexicon::categoryWords() const
{
    return m_categoryWords;
}

std::vector<QString> FrenchLexicon::categoryNames() const
{
    std::vector<QString> names;
    // Equal keys are adjacent in an unordered multimap, so jumping to the end of the current
    // name's range lands on the next name and gives each name once.
    for (auto it = m_categoryWords.begin(); it != m_categoryWords.end();
         it = m_categoryWords.equal_range(it->first).second)
        names.push_back(it->first);
    return names;
}

const std::vector<std::pair<QString, QString>> &FrenchLexicon::incompatibilities() const
{
    return m_incompatibilities;
}

bool FrenchLexicon::areIncompatible(const QString &a, const QString &b) const
{
    // Both orders are tried because a pair is stored in the order its files were read, which the
    // unsorted listing does not fix.
    return std::any_of(m_incompatibilities.begin(), m_incompatibilities.end(), [&a, &b](const auto &pair) {
        return (pair.first == a && pair.second == b) || (pair.first == b && pair.second == a);
    });
}

qint64 FrenchLexicon::vowelCount(const QString &text)
{
    return countOf(text, vowels);
}

qint64 FrenchLexicon::consonantCount(const QString &text)
{
    return countOf(text, consonants);
}

std::vector<QString> FrenchLexicon::syllables(const Entry &entry)
{
    const QString s = folded(entry.word);
    const qsizetype n = s.size();
    // The pattern of consonants and vowels, and how many letters of s each of its positions stands for.
    QString pattern;
    // Runs parallel to pattern: a merged sound is one V there but two or three letters here, which
    // lets a cut of the pattern be turned back into a piece of s.
    std::vector<qsizetype> lettersAt;
    for (qsizetype i = 0; i < n;) {
        qsizetype letters = 1;
        // Tested before the pairs, which would otherwise take "ea" and leave the u. The sizes are
        // signed, so n - 2 is simply negative for a very short word and the test fails before s is
        // indexed.
        if (i < n - 2 && s[i] == u'e' && s[i + 1] == u'a' && s[i + 2] == u'u')
            letters = 3;
        else if (i < n - 1 && isVowel(s[i]) && isVowel(s[i + 1]) && !vowelsStayApart(entry, s, i))
            letters = 2;
        // Whatever is not a vowel becomes a C, a hyphen or an apostrophe included.
        pattern += letters > 1 || isVowel(s[i]) ? u'V' : u'C';
        lettersAt.push_back(letters);
        i += letters;
    }
    std::vector<QString> result;
    result.reserve(std::size_t(n / 2));
    qsizetype position = 0;
    qsizetype letter = 0;
    while (position < pattern.size()) {
        const QStringView rest = QStringView(pattern).mid(position);
        // The first pattern that begins the rest wins. "bateau" gives CVCV with letter counts 1,
        // 1, 1, 3: CVC cuts "bat", then the remaining V cuts "eau".
        const auto cut = std::find_if(syllablePatterns.begin(), syllablePatterns.end(),
            [rest](QStringView syllable) { return rest.startsWith(syllable); });
        // Every pattern holds a V, so a rest without one matches nothing; cut is then the end of
        // the array and must not be read.
        if (cut == syllablePatterns.end())
            break;
        qsizetype length = 0;
        for (qsizetype k = 0; k < cut->size(); ++k)
            length += lettersAt[std::size_t(position + k)];
        result.push_back(s.mid(letter, length));
        letter += length;
        position += cut->size();
    }
    return result;
}

} // namespace Tests
