#pragma once

#include <QList>
#include <QPoint>

#include "core/statements/statement.h"

class QQuickItem;

namespace Tests::Reasoning::NumericDials {

class Dial;

// The six dials of a question. The scene knows their six places, asks for the item of each and lays
// them out by row and half-column: no list of dials reaches QML.
class Statement final : public Core::Statements::Statement
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Statement)

public:
    Statement() = default;
    ~Statement() override = default;

    // Takes the dial over.
    void addDial(Dial *dial);
    const QList<Dial *> &dials() const;
    // The first dial at the position; null where none stands.
    Dial *dialAt(QPoint position) const;

    // A painted item of the dial at the position, under parent; null, logged, where no dial stands.
    Q_INVOKABLE QQuickItem *createViewItemFor(QPoint position, QQuickItem *parent) const;

private:
    QList<Dial *> m_dials;
};

} // namespace Tests::Reasoning::NumericDials
