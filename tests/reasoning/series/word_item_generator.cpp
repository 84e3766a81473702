/*
 * Makes series items from French first names whose ages follow from their letters. A term travels
 * as one string, "name;age": makeTerms() builds it, name() and age() take it apart for the texts,
 * and checkAnswer() works the age out anew to compare. The inherited parameter picks which count
 * comes first, and code() applies it, so terms are only right under the parameter they were made
 * with.
 */
#include <set>

#include <QCoreApplication>
#include <QDebug>

#include "core/tests/random_source.h"
#include "tests/french_lexicon/french_lexicon.h"
#include "tests/reasoning/series/item_generator.h"
#include "tests/reasoning/series/item_generators.h"

using namespace Qt::StringLiterals;

namespace Tests::Reasoning::Series {

namespace {

// First names given as ages: a name's age is its count of consonants and of vowels written side by
// side, one of them as tens. A term is "name;age".
class WordItemGenerator final : public ItemGenerator
{
public:
    int kind() const override { return 1; }
    int group() const override { return 2; }
    // 0 puts the consonants first, 1 the vowels; description() and code() must agree on this.
    std::pair<int, int> parameterRange() const override { return { 0, 1 }; }

    QString description() const override
    {
        return parameter == 0
            ? QCoreApplication::translate("QObject", "Consonant (as tens) and vowel (as units) count")
            : QCoreApplication::translate("QObject", "Vowel (as tens) and consonant (as units) count");
    }

    Terms makeTerms(int count, Core::Tests::RandomSource &random) const override
    {
        const std::vector<QString> names = firstNames();
        // Counted as a set because the list may repeat a name. With fewer different names than
        // count, the loop below would never gather enough different terms and would not end.
        if (count < 1 || std::set<QString>(names.begin(), names.end()).size() < std::size_t(count)) {
            qWarning() << "The first names hold fewer than" << count << "different names: no terms are made";
            return {};
        }
        Terms terms;
        while (terms.size() < std::size_t(count)) {
            const QString name = names[random.uniformInt<std::size_t>(0, names.size() - 1)];
            const QString term = name + u';' + code(name);
            if (std::find(terms.begin(), terms.end(), term) == terms.end())
                terms.push_back(term);
        }
        return terms;
    }

    QString makeDistractor(const QString &answer, Core::Tests::RandomSource &random) const override
    {
        // The name stays that of the answer, so a distractor can differ from it only in what
        // blankText() asks for.
        return name(answer) + u';' + QString::number(random.uniformInt(10, 80));
    }

    bool checkAnswer(const Terms &terms) const override
    {
        return std::all_of(terms.begin(), terms.end(),
            [this](const QString &term) { return term.section(u';', 1) == code(name(term)); });
    }

    QString questionText(const Terms &terms) const override
    {
        // Below two terms, size() - 2 would wrap round, being unsigned. With five terms, the first
        // three each end with a comma, the fourth follows "and", and the fifth is asked for
        // without its age.
        if (terms.size() < 2)
            return {};
        QString text = QCoreApplication::translate("QObject", "If") + u' ';
        for (std::size_t i = 0; i + 2 < terms.size(); ++i)
            text += termText(terms[i]) + u",\n"_s;
        return text + QCoreApplication::translate("QObject", "and") + u' ' + termText(terms[terms.size() - 2])
            + u",\n"_s + blankText(terms.back());
    }

    QString termText(const QString &term) const override
    {
        return QCoreApplication::translate("QObject", "%1 is %2 years old").arg(name(term), age(term));
    }
    QString blankText(const QString &term) const override
    {
        return QCoreApplication::translate("QObject", "how old is %1?").arg(name(term));
    }
    QString answerText(const QString &term) const override
    {
        return QCoreApplication::translate("QObject", "%1 years old").arg(age(term));
    }

private:
    static QString name(const QString &term) { return term.section(u';', 0, 0); }
    static QString age(const QString &term) { return term.section(u';', 1); }

    // The lexicon's order, newest first.
    static std::vector<QString> firstNames()
    {
        const auto words = FrenchLexicon::instance().categoryWords().equal_range(u"prénom"_s);
        std::vector<QString> names;
        for (auto word = words.first; word != words.second; ++word)
            names.push_back(word->second);
        return names;
    }

    // The counts are joined as text, not added: 2 consonants and 3 vowels give "23" under
    // parameter 0 and "32" under 1. A count of 10 takes two digits, so 10 and 3 give "103".
    QString code(const QString &name) const
    {
        const qint64 consonants = FrenchLexicon::consonantCount(name);
        const qint64 vowels = FrenchLexicon::vowelCount(name);
        return parameter == 0 ? QString::number(consonants) + QString::number(vowels)
                              : QString::number(vowels) + QString::number(consonants);
    }
};

} // namespace

void registerWordItemGenerator()
{
    registerItemGenerator([] { return std::make_unique<WordItemGenerator>(); });
}

} // namespace Tests::Reasoning::Series
