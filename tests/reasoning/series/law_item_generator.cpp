/*
 * Makes questions from number laws, one generator per law, with parameter as the index into the
 * law list. Right terms and wrong candidates both come from draw, which takes random items from
 * the law until one matches, or fails to match, as asked. Because the terms are drawn
 * independently, checkAnswer tests each one alone and ignores their order; the same number can
 * come twice.
 */
#include <QCoreApplication>
#include <QDebug>

#include "tests/reasoning/laws/number_law.h"
#include "tests/reasoning/series/item_generator.h"
#include "tests/reasoning/series/item_generators.h"

using namespace Qt::StringLiterals;

namespace Tests::Reasoning::Series {

namespace {

// Far more draws than a law whose domain both follows and breaks it in good proportion needs.
constexpr int mostDraws = 10000;

// The list lives until the program ends, so the plain pointers that law() hands out stay valid.
const std::vector<std::unique_ptr<Laws::NumberLaw>> &laws()
{
    static const auto numberLaws = Laws::numberLaws();
    return numberLaws;
}

// Numbers that follow one number law, in no order; a wrong candidate breaks it.
class LawItemGenerator final : public ItemGenerator
{
public:
    int kind() const override { return 3; }
    int group() const override { return 0; }
    // With no laws the range is (0, -1), for which the group builder creates no generator.
    std::pair<int, int> parameterRange() const override { return { 0, int(laws().size()) - 1 }; }

    QString description() const override
    {
        const Laws::NumberLaw *rule = law();
        if (!rule)
            return {};
        QString sentence = rule->description();
        if (!sentence.isEmpty())
            sentence[0] = sentence[0].toLower();
        return QCoreApplication::translate("QObject", "Without order: %1").arg(sentence);
    }

    Terms makeTerms(int count, Core::Tests::RandomSource &random) const override
    {
        Terms terms;
        for (int i = 0; i < count; ++i) {
            QString term = draw(random, true);
            if (term.isEmpty())
                return {};
            terms.push_back(term);
        }
        return terms;
    }

    QString makeDistractor(const QString &, Core::Tests::RandomSource &random) const override
    {
        return draw(random, false);
    }

    // Text that is not a number counts as 0 here, since toInt gives 0 on failure. Without a law
    // the result is false; with one, an empty list passes.
    bool checkAnswer(const Terms &terms) const override
    {
        const Laws::NumberLaw *rule = law();
        return rule && std::all_of(terms.begin(), terms.end(), [rule](const QString &term) {
            return rule->matches(Laws::NumberItem(term.toInt()));
        });
    }

private:
    const Laws::NumberLaw *law() const
    {
        return parameter >= 0 && std::size_t(parameter) < laws().size() ? laws()[std::size_t(parameter)].get()
                                                                        : nullptr;
    }

    // The text of a drawn item that follows the law or breaks it; empty, logged, when none comes.
    QString draw(Core::Tests::RandomSource &random, bool following) const
    {
        if (const Laws::NumberLaw *rule = law()) {
            for (int i = 0; i < mostDraws; ++i) {
                // The flag picks the side: true returns an item that matches, false one that does
                // not. After mostDraws misses, or a null item, control falls to the warning.
                const Laws::ItemPointer item = rule->makeItem(random);
                if (!item)
                    break;
                if (rule->matches(*item) == following)
                    return static_cast<const Laws::StringItem &>(*item).text;
            }
        }
        qWarning() << "The number law" << parameter << "gave no number that" << (following ? "follows" : "breaks")
                   << "it";
        return {};
    }
};

} // namespace

void registerLawItemGenerator()
{
    registerItemGenerator([] { return std::make_unique<LawItemGenerator>(); });
}

} // namespace Tests::Reasoning::Series
