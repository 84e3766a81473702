#include <QCoreApplication>
#include <QDebug>

#include "core/tests/random_source.h"
#include "tests/french_lexicon/french_lexicon.h"
#include "tests/reasoning/series/item_generators.h"
#include "tests/reasoning/series/list_item_generator.h"

using namespace Qt::StringLiterals;

namespace Tests::Reasoning::Series {

namespace {

// The ranks of days, months or letters: a term shows its first letter and its rank, and the candidate
// gives the rank of the missing one.
class OrdinalItemGenerator final : public ListItemGenerator
{
public:
    int kind() const override { return 5; }
    int group() const override { return 1; }
    std::pair<int, int> parameterRange() const override { return { 0, 2 }; }

    QString description() const override { return QCoreApplication::translate("QObject", "%1 number").arg(itemName()); }

    QString makeDistractor(const QString &, Core::Tests::RandomSource &random) const override
    {
        const Terms items = allTerms();
        if (items.empty())
            return {};
        // A position in the lexicon's order, newest first.
        return items[items.size() - 1 - random.uniformInt<std::size_t>(0, items.size() - 1)];
    }

    QString termText(const QString &term) const override { return term.left(1) + QString::number(rank(term)); }
    QString blankText(const QString &term) const override { return term.left(1) + u"___"_s; }
    QString answerText(const QString &term) const override { return QString::number(rank(term)); }

    // In their natural order: the lexicon gives a category's words newest first.
    Terms allTerms() const override
    {
        if (parameter == 2) {
            Terms letters;
            for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
                letters.push_back(QString(QChar(letter)));
            return letters;
        }
        if (parameter != 0 && parameter != 1) {
            qWarning() << "No ordinal list of code" << parameter;
            return {};
        }
        const auto words
            = FrenchLexicon::instance().categoryWords().equal_range(parameter == 0 ? u"jour"_s : u"mois"_s);
        Terms items;
        for (auto word = words.first; word != words.second; ++word)
            items.insert(items.begin(), word->second);
        return items;
    }

private:
    QString itemName() const
    {
        switch (parameter) {
        case 0:
            return QCoreApplication::translate("QObject", "day");
        case 1:
            return QCoreApplication::translate("QObject", "month");
        case 2:
            return QCoreApplication::translate("QObject", "letter");
        default:
            return {};
        }
    }

    // From 1; 0 for a text that is not an item.
    qsizetype rank(const QString &term) const
    {
        const Terms items = allTerms();
        const auto item = std::find(items.begin(), items.end(), term);
        return item == items.end() ? 0 : item - items.begin() + 1;
    }
};

} // namespace

void registerOrdinalItemGenerator()
{
    registerItemGenerator([] { return std::make_unique<OrdinalItemGenerator>(); });
}

} // namespace Tests::Reasoning::Series
