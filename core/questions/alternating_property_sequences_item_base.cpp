/*
 * Stores the checked state of a grid cell and announces each assignment, even an unchanged one.
 */
#include "core/questions/alternating_property_sequences_item_base.h"

namespace Core::Questions {

bool AlternatingPropertySequencesItemBase::checked() const
{
    return m_checked;
}

void AlternatingPropertySequencesItemBase::setChecked(bool checked)
{
    m_checked = checked;
    emit checkedChanged();
}

} // namespace Core::Questions
