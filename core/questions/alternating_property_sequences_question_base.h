#pragma once

#include <memory>
#include <vector>

#include <QQmlListProperty>

#include "core/questions/question.h"

namespace Core::Questions {

class AlternatingPropertySequencesItemBase;

// A grid of items that the candidate checks one by one in a chain alternating between two
// properties (two word categories, even and odd numbers), each property's elements in their own
// order. The test kinds supply the items, the rule that decides whether a checked item continues the
// chain, and the scoring; the base fixes the scene's interface and the reset of a broken chain. Its
// meta-object is the only one of the kinds' questions, so they share its component.
class AlternatingPropertySequencesQuestionBase : public Question
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AlternatingPropertySequencesQuestionBase)
    Q_PROPERTY(uint rowCount READ rowCount CONSTANT)
    Q_PROPERTY(uint columnCount READ columnCount CONSTANT)
    Q_PROPERTY(QQmlListProperty<QObject> items READ items CONSTANT)

public:
    ~AlternatingPropertySequencesQuestionBase() override = default;

    virtual unsigned int rowCount() const;
    virtual unsigned int columnCount() const;
    virtual QQmlListProperty<QObject> items() = 0;

public slots:
    // The candidate checks the item at itemIndex of items.
    virtual void tryToCheckItem(uint itemIndex) = 0;

protected:
    explicit AlternatingPropertySequencesQuestionBase(int completeOnLeave = 0);

    // Unchecks every item, refreshing each in the scene, and forgets the chain.
    void resetItems();
    // The list property over gridItems, for the subclasses' items.
    QQmlListProperty<QObject> gridItemList();

    // The grid in display order, row by row; null for an empty cell. The items are the subclass's.
    std::vector<AlternatingPropertySequencesItemBase *> gridItems;
    // Shares of the elements: the one checked last, and the last one of each property. Empty while
    // the chain is empty.
    std::shared_ptr<const void> lastChecked;
    std::shared_ptr<const void> lastOfFirstProperty;
    std::shared_ptr<const void> lastOfSecondProperty;
};

} // namespace Core::Questions
