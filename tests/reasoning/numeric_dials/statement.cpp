/*
 * Keeps a question's dials in the order they were added, finds them by position and makes the
 * painted item for one.
 */
#include "tests/reasoning/numeric_dials/statement.h"

#include <QDebug>

#include "tests/reasoning/numeric_dials/dial.h"
#include "tests/reasoning/numeric_dials/dial_item.h"

namespace Tests::Reasoning::NumericDials {

void Statement::addDial(Dial *dial)
{
    // As a QObject child the dial is deleted with the statement, so the list can hold plain
    // pointers.
    dial->setParent(this);
    m_dials.append(dial);
}

const QList<Dial *> &Statement::dials() const
{
    return m_dials;
}

Dial *Statement::dialAt(QPoint position) const
{
    for (Dial *dial : m_dials) {
        if (dial->position == position)
            return dial;
    }
    return nullptr;
}

QQuickItem *Statement::createViewItemFor(QPoint position, QQuickItem *parent) const
{
    const Dial *dial = dialAt(position);
    if (!dial) {
        qCWarning(lc()) << "No dial stands at" << position << "to show";
        return nullptr;
    }
    return new DialItem(*dial, parent);
}

} // namespace Tests::Reasoning::NumericDials
