/*
 * Holds the word laws as a table of rules. WordLaw::create looks up the Rule of a type and wraps
 * it in a TableWordLaw, which feeds it lexicon entries and the current parameter. A rule's domain
 * decides which words may be drawn at all, and its holds function which of them follow the law.
 * Types 0 to 16 have translated sentences; 44 to 50 are plain letter rules.
 */
#include <array>
#include <functional>

#include <QCoreApplication>
#include <QTextBoundaryFinder>

#include "misc/text_functions.h"
#include "tests/reasoning/laws/translatable.h"
#include "tests/reasoning/laws/word_law.h"

using namespace Qt::StringLiterals;

namespace Tests::Reasoning::Laws {

namespace {

using Entry = FrenchLexicon::Entry;

// Lower-case letters without accents, so text has to go through normalised before it is compared
// with them. The y counts as a vowel here.
constexpr QStringView vowels = u"aeiouy";
// The parameter of type 2 is an index into this array, so its range there has to follow the
// array's length.
constexpr std::array<QStringView, 4> endings { u"able", u"al", u"ent", u"tion" };
// English three times out of six, as a uniform draw of the parameter then gives it half of the time.
constexpr std::array<qint8, 6> etymologies { 3, 5, 5, 5, 6, 22 };
// Searched for in the word as the lexicon spells it, without lower-casing, so a pair in capitals
// does not count.
constexpr std::array<QStringView, 17> doubleConsonants { u"bb", u"cc", u"dd", u"ff", u"gg", u"jj", u"kk", u"ll", u"mm",
    u"nn", u"pp", u"qq", u"rr", u"ss", u"tt", u"xx", u"zz" };

// The letter rules compare with plain a to z, so they read the word through this function.
QString normalised(const Entry &entry)
{
    return Misc::removeDiacritics(entry.word.toLower());
}

bool isVocabulary(const Entry &entry)
{
    return entry.hasClassCode(38) || entry.hasClassCode(5) || entry.hasClassCode(4);
}

// Words with neither code 19 nor code 33 are kept out, so a word that breaks the law on one of the
// two codes does carry the other.
bool isGendered(const Entry &entry)
{
    return entry.hasClassCode(38) && (entry.hasClassCode(19) || entry.hasClassCode(33));
}

// The same idea for types 9 and 16: a word that lacks the code of one law has the code of the
// other.
bool hasNumber(const Entry &entry)
{
    return entry.hasClassCode(59) || entry.hasClassCode(43);
}

bool isEveryEntry(const Entry &)
{
    return true;
}

bool isVowel(QChar c)
{
    return vowels.contains(c);
}

// Not simply the opposite of isVowel: a digit, a hyphen or an apostrophe is neither.
bool isConsonantLetter(QChar c)
{
    return c.isLetter() && !isVowel(c);
}

// Counts characters as a reader sees them: an e followed by a combining accent is one, though it
// takes two QChars. The finder starts at 0 and returns each boundary up to the end of the text,
// then -1, so three characters give 3 and an empty text gives 0.
qsizetype graphemeCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

// p is an index into endings and has to be 0 to 3. A word counts for the longest listed ending it
// has, so a match with a longer one rules out the shorter. The comparison of sizes is strict, so
// that the ending is not checked against itself.
bool endsWithEnding(const QString &word, qsizetype p)
{
    const QString lower = word.toLower();
    const QStringView ending = endings[p];
    for (QStringView longer : endings) {
        if (longer.size() > ending.size() && lower.endsWith(longer))
            return false;
    }
    return lower.endsWith(ending);
}

// The disambiguation is written out in each call: lupdate extracts only literal arguments.
QString etymologyName(qint8 code)
{
    switch (code) {
    case 3:
        return QCoreApplication::translate("QObject", "german", "the original language of an etymology");
    case 5:
        return QCoreApplication::translate("QObject", "english", "the original language of an etymology");
    case 6:
        return QCoreApplication::translate("QObject", "arabic", "the original language of an etymology");
    // Reached for 22, the one code of etymologies without a case of its own.
    default:
        return QCoreApplication::translate("QObject", "italian", "the original language of an etymology");
    }
}

// Maps 0 to a and 25 to z; 4 gives e. Other values fall outside the alphabet.
QChar letter(int p)
{
    return QChar(u'a' + p);
}

// One word law: its sentence, its parameter range, its domain and its rule, the last three reading the
// parameter where they take one.
struct Rule
{
    std::function<QString(int p)> description;
    std::pair<int, int> range;
    std::function<bool(const Entry &)> domain;
    std::function<bool(const Entry &, int p)> holds;
};

// The domain gets the entry alone, so the words that can be drawn stay the same whatever the
// parameter. The description and the rule read the parameter anew on each call.
class TableWordLaw final : public WordLaw
{
    Q_DISABLE_COPY_MOVE(TableWordLaw)

public:
    TableWordLaw(Rule rule, const FrenchLexicon &lexicon)
        : WordLaw(lexicon)
        , m_rule(std::move(rule))
    { }
    ~TableWordLaw() override = default;

    std::pair<int, int> parameterRange() const override { return m_rule.range; }
    QString description() const override { return m_rule.description(parameter); }
    bool isCandidate(const Entry &entry) const override { return m_rule.domain(entry); }
    bool holdsFor(const Entry &entry) const override { return m_rule.holds(entry, parameter); }

private:
    const Rule m_rule;
};

constexpr std::pair<int, int> none { -1, -1 };

// Captures the two pointers, not a translated text, so the sentence comes out in the language
// installed when description is called.
std::function<QString(int)> fixed(Translatable text)
{
    return [text](int) { return text.translated(); };
}

std::function<QString(int)> withNumber(Translatable text)
{
    return [text](int p) { return text.translated().arg(p); };
}

// Makes a rule out of a single class code; the parameter is ignored.
std::function<bool(const Entry &, int)> hasClass(qint8 code)
{
    return [code](const Entry &entry, int) { return entry.hasClassCode(code); };
}

std::function<QString(int)> withLetter(const QString &text)
{
    return [text](int p) { return text.arg(letter(p)); };
}

// The rival laws' sentences are never shown to the candidate, so they stay untranslated.
std::function<QString(int)> plain(const QString &text)
{
    return [text](int) { return text; };
}

// Expects a type that create has accepted: the default branch stands for 50 and would also take
// any type without a case. For types 2 and 11 the parameter indexes an array, so it has to be set
// within the range before the description or the rule is used; the initial -1 would read outside
// the array.
Rule ruleOf(int type)
{
    switch (type) {
    case 0:
        return { fixed(QT_TRANSLATE_NOOP3("QObject", "Compound words", "A law relative to words or letters")), none,
            isVocabulary, [](const Entry &entry, int) { return entry.word.contains(u'-'); } };
    case 1:
        return { fixed(QT_TRANSLATE_NOOP3(
                     "QObject", "Words that have a double consonant", "A law relative to words or letters")),
            none, isVocabulary, [](const Entry &entry, int) {
                return std::any_of(doubleConsonants.begin(), doubleConsonants.end(),
                    [&entry](QStringView pair) { return entry.word.contains(pair); });
            } };
    // The parameter selects the ending: 3 stands for "tion". The sentence needs that text rather
    // than the number, so withNumber does not fit.
    case 2:
        return { [](int p) {
                    return QCoreApplication::translate(
                        "QObject", "Words that end with \"%1\"", "A law relative to words or letters")
                        .arg(endings[p]);
                },
            { 0, 3 }, isVocabulary, [](const Entry &entry, int p) { return endsWithEnding(entry.word, p); } };
    case 3:
        return { fixed(QT_TRANSLATE_NOOP3("QObject", "Feminine words", "A law relative to words or letters")), none,
            isGendered, hasClass(19) };
    // The two conditions of the sentence are split: the domain already requires code 19, so words
    // that break the law differ from the others in their last letter alone.
    case 4:
        return { fixed(QT_TRANSLATE_NOOP3(
                     "QObject", "Feminine words ending with the letter E", "A law relative to words or letters")),
            none, [](const Entry &entry) { return entry.hasClassCode(19) && entry.hasClassCode(59); },
            [](const Entry &entry, int) { return normalised(entry).endsWith(u'e'); } };
    case 5:
        return { fixed(QT_TRANSLATE_NOOP3("QObject", "Infinitive verbs", "A law relative to words or letters")), none,
            isEveryEntry, hasClass(20) };
    case 6:
        return { fixed(QT_TRANSLATE_NOOP3("QObject", "Masculine words", "A law relative to words or letters")), none,
            isGendered, hasClass(33) };
    case 7:
        return { fixed(QT_TRANSLATE_NOOP3("QObject", "Words that have the same number of consonants and vowels",
                     "A law relative to words or letters")),
            none, isVocabulary, [](const Entry &entry, int) {
                return FrenchLexicon::consonantCount(entry.word) == FrenchLexicon::vowelCount(entry.word);
            } };
    // The length limit is in the domain, not in the rule, so words of up to three QChars appear
    // neither as followers nor as breakers.
    case 8:
        return { fixed(QT_TRANSLATE_NOOP3("QObject", "Palindromes: words that read the same backward as forward",
                     "A law relative to words or letters")),
            none, [](const Entry &entry) { return entry.word.size() > 3; }, hasClass(40) };
    case 9:
        return { fixed(QT_TRANSLATE_NOOP3("QObject", "Plural words", "A law relative to words or letters")), none,
            hasNumber, hasClass(43) };
    case 10:
        return { fixed(QT_TRANSLATE_NOOP3("QObject", "Present participles", "A law relative to words or letters")),
            none, isEveryEntry, hasClass(45) };
    // The parameter is a position in etymologies, not a code: 1, 2 and 3 all lead to code 5 and
    // the same sentence.
    case 11:
        return { [](int p) {
                    return QCoreApplication::translate(
                        "QObject", "Words that have a %1 etymology", "A law relative to words or letters")
                        .arg(etymologyName(etymologies[p]));
                },
            { 0, 5 }, isVocabulary, [](const Entry &entry, int p) { return entry.hasEtymology(etymologies[p]); } };
    case 12:
        return { withNumber(QT_TRANSLATE_NOOP3(
                     "QObject", "Words that make %1 characters", "A law relative to words or letters")),
            { 2, 9 }, isVocabulary, [](const Entry &entry, int p) { return graphemeCount(entry.word) == p; } };
    case 13:
        return { withNumber(QT_TRANSLATE_NOOP3(
                     "QObject", "Words that have %1 consonants", "A law relative to words or letters")),
            { 2, 8 }, isVocabulary,
            [](const Entry &entry, int p) { return FrenchLexicon::consonantCount(entry.word) == p; } };
    // The cast to qsizetype makes the count signed, as the parameter is.
    case 14:
        return { withNumber(QT_TRANSLATE_NOOP3(
                     "QObject", "Words that have %1 syllables", "A law relative to words or letters")),
            { 2, 4 }, isVocabulary,
            [](const Entry &entry, int p) { return qsizetype(FrenchLexicon::syllables(entry).size()) == p; } };
    case 15:
        return { withNumber(
                     QT_TRANSLATE_NOOP3("QObject", "Words that have %1 vowels", "A law relative to words or letters")),
            { 2, 5 }, isVocabulary,
            [](const Entry &entry, int p) { return FrenchLexicon::vowelCount(entry.word) == p; } };
    case 16:
        return { fixed(QT_TRANSLATE_NOOP3("QObject", "Singular words", "A law relative to words or letters")), none,
            hasNumber, hasClass(59) };
    // Types 44 to 46 take a letter as their parameter, from 0 for a to 25 for z.
    case 44:
        return { withLetter(u"contains the letter %1"_s), { 0, 25 }, isVocabulary,
            [](const Entry &entry, int p) { return normalised(entry).contains(letter(p)); } };
    case 45:
        return { withLetter(u"starts with the letter %1"_s), { 0, 25 }, isVocabulary,
            [](const Entry &entry, int p) { return normalised(entry).startsWith(letter(p)); } };
    case 46:
        return { withLetter(u"ends with the letter %1"_s), { 0, 25 }, isVocabulary,
            [](const Entry &entry, int p) { return normalised(entry).endsWith(letter(p)); } };
    case 47:
        return { plain(u"starts with a vowel"_s), none, isVocabulary, [](const Entry &entry, int) {
                    const QString word = normalised(entry);
                    // front() must not be called on an empty string, so the emptiness test has to
                    // come first; the three rules below do the same.
                    return !word.isEmpty() && isVowel(word.front());
                } };
    case 48:
        return { plain(u"starts with a consonant"_s), none, isVocabulary, [](const Entry &entry, int) {
                    const QString word = normalised(entry);
                    return !word.isEmpty() && isConsonantLetter(word.front());
                } };
    case 49:
        return { plain(u"ends with a vowel"_s), none, isVocabulary, [](const Entry &entry, int) {
                    const QString word = normalised(entry);
                    return !word.isEmpty() && isVowel(word.back());
                } };
    // Type 50.
    default:
        return { plain(u"ends with a consonant"_s), none, isVocabulary, [](const Entry &entry, int) {
                    const QString word = normalised(entry);
                    return !word.isEmpty() && isConsonantLetter(word.back());
                } };
    }
}

} // namespace

// 17 to 43 belong to the number and figure laws. They have to be refused here, or ruleOf would
// answer them with the rule of type 50.
std::unique_ptr<WordLaw> WordLaw::create(int type, const FrenchLexicon &lexicon)
{
    if (type < 0 || type > 50 || (type >= 17 && type <= 43))
        return nullptr;
    return std::make_unique<TableWordLaw>(ruleOf(type), lexicon);
}

} // namespace Tests::Reasoning::Laws
