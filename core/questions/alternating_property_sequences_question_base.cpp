/*
 * Supplies the grid's default size, the reset of a broken chain and the list that exposes the
 * cells to QML. Subclasses fill gridItems and move the chain pointers.
 */
#include "core/questions/alternating_property_sequences_question_base.h"

#include "core/questions/alternating_property_sequences_item_base.h"

namespace Core::Questions {

AlternatingPropertySequencesQuestionBase::AlternatingPropertySequencesQuestionBase(int completeOnLeave)
    : Question(completeOnLeave)
{ }

unsigned int AlternatingPropertySequencesQuestionBase::rowCount() const
{
    // With nine columns this makes 45 cells, unless a subclass overrides either size.
    return 5;
}

unsigned int AlternatingPropertySequencesQuestionBase::columnCount() const
{
    return 9;
}

void AlternatingPropertySequencesQuestionBase::resetItems()
{
    for (AlternatingPropertySequencesItemBase *item : gridItems) {
        // Empty cells are null and are skipped.
        if (item)
            item->setChecked(false);
    }
    lastChecked.reset();
    lastOfFirstProperty.reset();
    lastOfSecondProperty.reset();
}

QQmlListProperty<QObject> AlternatingPropertySequencesQuestionBase::gridItemList()
{
    // The list points at gridItems itself, so it follows later changes to the vector. Without
    // append or clear functions QML can only read it. The callbacks get the vector back from a
    // void pointer, so their casts must match its exact type.
    return QQmlListProperty<QObject>(
        this, &gridItems,
        [](QQmlListProperty<QObject> *list) {
            return static_cast<qsizetype>(
                static_cast<std::vector<AlternatingPropertySequencesItemBase *> *>(list->data)->size());
        },
        [](QQmlListProperty<QObject> *list, qsizetype index) -> QObject * {
            return static_cast<std::vector<AlternatingPropertySequencesItemBase *> *>(list->data)
                ->at(static_cast<std::size_t>(index));
        });
}

} // namespace Core::Questions
