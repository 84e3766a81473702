#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QString>

namespace Core::Statements {
class Statement;
}

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Reasoning::Series {

using Terms = std::vector<QString>;

// One family of sequences for one parameter value: it makes the terms of a question, wrong candidates
// for the last one, tells whether terms follow its rule and writes them. Generators of one group make
// questions that look alike; no two questions in a row come from the same group.
class ItemGenerator
{
    Q_DISABLE_COPY_MOVE(ItemGenerator)

public:
    using Creator = std::function<std::unique_ptr<ItemGenerator>()>;
    using List = std::vector<std::unique_ptr<ItemGenerator>>;
    static constexpr int groupCount = 3;

    ItemGenerator() = default;
    virtual ~ItemGenerator() = default;

    // Every kind's generators, one per parameter value, built on the first call: the list of group 1 or
    // 2, or that of group 0 for any other value.
    static const List &generatorsOfGroup(int group);
    // A new generator of the kind, parameter -1, or null for an unknown kind.
    static std::unique_ptr<ItemGenerator> create(int kind);

    virtual int kind() const = 0;
    virtual int group() const = 0;
    // Both ends included; (-1, -1) for a kind without parameter.
    virtual std::pair<int, int> parameterRange() const;
    virtual QString description() const = 0;
    // count terms of one sequence, the last one asked; none, logged, when the generator cannot make
    // as many (a list too short) or its draws do not end.
    virtual Terms makeTerms(int count, Core::Tests::RandomSource &random) const = 0;
    // A wrong candidate for the answer term; empty when the draws do not end.
    virtual QString makeDistractor(const QString &answer, Core::Tests::RandomSource &random) const = 0;
    virtual bool checkAnswer(const Terms &terms) const = 0;
    virtual QString questionText(const Terms &terms) const;
    virtual QString termText(const QString &term) const;
    virtual QString blankText(const QString &term) const;
    virtual QString answerText(const QString &term) const;
    // The question text and, once the question is completed and on request, the rule.
    Core::Statements::Statement *makeStatement(const Terms &terms) const;

    int parameter = -1;
};

// Registers a kind's creator under the kind the creator's generators report; a kind registered before
// is kept.
void registerItemGenerator(const ItemGenerator::Creator &creator);

} // namespace Tests::Reasoning::Series
