/*
 * Keeps the registry of sequence kinds and builds from it the generators that questions are drawn
 * from. A creator is stored once per kind number; the first request for a group then makes one
 * generator per parameter value of each kind and keeps them until the program ends, while create
 * makes a fresh one. The text methods of the base class are defaults that a kind can override to
 * show its terms differently.
 */
#include "tests/reasoning/series/item_generator.h"

#include <array>

#include <QCoreApplication>

#include "core/design_feed.h"
#include "core/statements/composite_statement.h"
#include "core/statements/spoiler_statement.h"
#include "core/statements/textual_statement.h"
#include "core/statements/visible_when_completed_statement.h"
#include "tests/reasoning/series/item_generators.h"

using namespace Qt::StringLiterals;

namespace Tests::Reasoning::Series {

namespace {

using Creators = std::vector<std::pair<int, ItemGenerator::Creator>>;

// The kinds in the order they were registered.
Creators &creators()
{
    static Creators kinds;
    return kinds;
}

// Every kind, in a fixed order whoever registers first: a kind registered again is ignored.
const Creators &registeredCreators()
{
    // Set before the calls, because registerItemGenerator calls this function again: the flag
    // makes that inner call return at once instead of recursing without end.
    static bool registering = false;
    if (!registering) {
        registering = true;
        registerArithmeticItemGenerator();
        registerFibonacciItemGenerator();
        registerPowerItemGenerator();
        registerOrdinalItemGenerator();
        registerWordItemGenerator();
        registerLawItemGenerator();
    }
    return creators();
}

std::array<ItemGenerator::List, ItemGenerator::groupCount> buildGroups()
{
    std::array<ItemGenerator::List, ItemGenerator::groupCount> groups;
    const Creators &kinds = registeredCreators();
    // The newest kind first.
    for (auto kind = kinds.rbegin(); kind != kinds.rend(); ++kind) {
        // A kind without parameter reports (-1, -1), so the loop runs once and leaves parameter at
        // -1; a range whose maximum is below its minimum adds nothing.
        const auto [minimum, maximum] = kind->second()->parameterRange();
        for (int parameter = minimum; parameter <= maximum; ++parameter) {
            auto generator = kind->second();
            generator->parameter = parameter;
            const int group = generator->group();
            if (group >= 0 && group < ItemGenerator::groupCount)
                groups[std::size_t(group)].push_back(std::move(generator));
        }
    }
    return groups;
}

} // namespace

void registerItemGenerator(const ItemGenerator::Creator &creator)
{
    // Runs the built-in registrations first, so that a creator added from elsewhere comes after
    // them and cannot take one of their kind numbers.
    registeredCreators();
    const int kind = creator()->kind();
    for (const auto &registered : creators()) {
        if (registered.first == kind)
            return;
    }
    creators().emplace_back(kind, creator);
}

const ItemGenerator::List &ItemGenerator::generatorsOfGroup(int group)
{
    // Built once: a kind registered after the first call is found by create but is in no group.
    static const auto groups = buildGroups();
    return groups[group == 1 || group == 2 ? std::size_t(group) : 0];
}

std::unique_ptr<ItemGenerator> ItemGenerator::create(int kind)
{
    for (const auto &registered : registeredCreators()) {
        if (registered.first == kind)
            return registered.second();
    }
    return nullptr;
}

std::pair<int, int> ItemGenerator::parameterRange() const
{
    return { -1, -1 };
}

QString ItemGenerator::questionText(const Terms &terms) const
{
    // Terms 2, 4, 6, 8, 10 read "2, 4, 6, 8, ___" by default. The asked term still goes to
    // blankText, since a kind may show part of it.
    QString text = QCoreApplication::translate("QObject", "Find the last term of the sequence") + u"\n\n"_s;
    for (std::size_t i = 0; i + 1 < terms.size(); ++i)
        text += termText(terms[i]) + u", "_s;
    if (!terms.empty())
        text += blankText(terms.back());
    return text;
}

QString ItemGenerator::termText(const QString &term) const
{
    return term;
}

QString ItemGenerator::blankText(const QString &) const
{
    return u"___"_s;
}

QString ItemGenerator::answerText(const QString &term) const
{
    return term;
}

Core::Statements::Statement *ItemGenerator::makeStatement(const Terms &terms) const
{
    using Core::Statements::TextualStatement;
    auto *explanation
        = new Core::Statements::SpoilerStatement(new TextualStatement(description(), TextualStatement::Normal),
            QCoreApplication::translate("QObject", "Reveal the explanation (not recommended)"), 0);
    return new Core::Statements::CompositeStatement(
        { new TextualStatement(questionText(terms), TextualStatement::Normal),
            new Core::Statements::VisibleWhenCompletedStatement(explanation) },
        Core::DesignFeed::mediumSpacing());
}

} // namespace Tests::Reasoning::Series
