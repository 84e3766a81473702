#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include <QMetaObject>

#include "core/questions/alternating_property_sequences_question_base.h"
#include "tests/attention/alternating_words/alternating_property_sequences_item.h"

namespace Tests::Attention {

// The chain over elements of type T: the candidate checks every element in one chain that alternates
// between the elements of the first property and those of the second, each property's in its order.
// The chain's first element is checked for them; a wrong click starts the chain again from it, the
// longest chain reached being the score. The kinds give the properties, the order and the texts.
template <typename T>
class AlternatingPropertySequencesQuestion : public Core::Questions::AlternatingPropertySequencesQuestionBase
{
public:
    using Item = AlternatingPropertySequencesItem<T>;

    ~AlternatingPropertySequencesQuestion() override = default;

    int score() const override { return m_best; }
    // Every link of the chain after the first.
    unsigned int maxScore() const override { return unsigned(itemCount() - 1); }
    QQmlListProperty<QObject> items() override { return gridItemList(); }
    // Once the chain is whole there is nothing left to do.
    bool userCanGoToNext() const override { return unsigned(score()) == maxScore(); }

    void tryToCheckItem(uint itemIndex) override
    {
        // An empty cell, or none, is nothing to check.
        if (itemIndex >= gridItems.size() || !gridItems[itemIndex])
            return;
        Item *clicked = item(itemIndex);
        if (clicked->checked())
            return;
        if (!continuesChain(*clicked->value())) {
            resetItems();
            startSequence();
            return;
        }
        check(clicked);
        const auto checked = std::count_if(
            gridItems.begin(), gridItems.end(), [](const auto *cell) { return cell && cell->checked(); });
        m_best = std::max(m_best, int(checked) - 1);
        // The whole chain ends the question once the click is handled, unless the candidate has left it
        // meanwhile: the end of a question left would end the next one.
        if (unsigned(score()) == maxScore()) {
            emit userCanGoToNextChanged();
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_running && !completed())
                        emit timeout();
                },
                Qt::QueuedConnection);
        }
    }

    void start() override
    {
        m_running = true;
        AlternatingPropertySequencesQuestionBase::start();
    }
    void pause() override
    {
        m_running = false;
        AlternatingPropertySequencesQuestionBase::pause();
    }
    void resume() override
    {
        m_running = true;
        AlternatingPropertySequencesQuestionBase::resume();
    }

    virtual bool hasFirstProperty(const T &value) const = 0;
    virtual bool hasSecondProperty(const T &value) const = 0;
    // Whether a comes after b in its property's order.
    virtual bool comesAfter(const T &a, const T &b) const = 0;
    virtual QString elementText(const T &value) const = 0;
    virtual QString hintText(const T &value) const = 0;

    bool sameProperty(const T &a, const T &b) const
    {
        return (hasFirstProperty(a) && hasFirstProperty(b)) || (hasSecondProperty(a) && hasSecondProperty(b));
    }

    qsizetype itemCount() const
    {
        return qsizetype(gridItems.size()) - std::count(gridItems.begin(), gridItems.end(), nullptr);
    }

protected:
    AlternatingPropertySequencesQuestion()
        : AlternatingPropertySequencesQuestionBase(1)
    { }

    // The grid in display order, an empty cell being none; then the chain's first element is checked.
    // Called by the kind's constructor, once its properties can be told.
    void setCells(const std::vector<std::optional<T>> &cells)
    {
        for (const std::optional<T> &cell : cells) {
            gridItems.push_back(cell
                    ? new Item(
                        std::make_shared<const T>(*cell), [this](const T &value) { return elementText(value); },
                        [this](const T &value) { return hintText(value); }, this)
                    : nullptr);
        }
        startSequence();
    }

private:
    Item *item(std::size_t index) const { return static_cast<Item *>(gridItems[index]); }
    static const T *valueOf(const std::shared_ptr<const void> &share) { return static_cast<const T *>(share.get()); }

    bool continuesChain(const T &value) const
    {
        // An element of the same property that comes earlier is still to check.
        for (const auto *cell : gridItems) {
            if (cell && !cell->checked()) {
                const T &other = *static_cast<const Item *>(cell)->value();
                if (&other != &value && sameProperty(other, value) && comesAfter(value, other))
                    return false;
            }
        }
        const T *lastOfItsProperty = valueOf(hasFirstProperty(value) ? lastOfFirstProperty : lastOfSecondProperty);
        if (lastOfItsProperty && !comesAfter(value, *lastOfItsProperty))
            return false;
        // Two of one property in a row.
        return !(lastChecked && sameProperty(value, *valueOf(lastChecked)));
    }

    void check(Item *chosen)
    {
        (hasFirstProperty(*chosen->value()) ? lastOfFirstProperty : lastOfSecondProperty) = chosen->value();
        lastChecked = chosen->value();
        chosen->setChecked(true);
    }

    // The element that no other of the list precedes.
    Item *firstOf(const std::vector<Item *> &list) const
    {
        return *std::min_element(list.begin(), list.end(),
            [this](const Item *a, const Item *b) { return comesAfter(*b->value(), *a->value()); });
    }

    // Checks the chain's first element: the first of the property with more elements, or the first of
    // all when both have as many.
    void startSequence()
    {
        std::vector<Item *> first;
        std::vector<Item *> second;
        std::vector<Item *> all;
        for (std::size_t i = 0; i < gridItems.size(); ++i) {
            if (!gridItems[i])
                continue;
            Item *cell = item(i);
            all.push_back(cell);
            if (hasFirstProperty(*cell->value()))
                first.push_back(cell);
            else if (hasSecondProperty(*cell->value()))
                second.push_back(cell);
        }
        if (all.empty())
            return;
        if (first.size() != second.size())
            check(firstOf(first.size() > second.size() ? first : second));
        else
            check(firstOf(all));
    }

    int m_best = 0;
    bool m_running = false;
};

} // namespace Tests::Attention
