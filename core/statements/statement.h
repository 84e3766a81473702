#pragma once

#include "core/base/timeable_visualizable.h"
#include "misc/loggable.h"

namespace Core::Statements {

// The stimulus half of a question: what the candidate reads, looks at or listens to. A statement is
// shown by the component named after its class, which finds it in the context property "statement".
class Statement : public Base::TimeableVisualizable, public Misc::Loggable<Statement>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Statement)
    Q_PROPERTY(bool questionCompleted READ questionCompleted NOTIFY questionCompletedChanged)

public:
    using Misc::Loggable<Statement>::lc;

    Statement() = default;
    ~Statement() override = default;

    // Whether the nearest question among the QObject ancestors is completed; read afresh each time,
    // false when the statement belongs to no question.
    bool questionCompleted() const;

    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn = {}) const override;

signals:
    // Emitted by the owning question when it completes, and passed down by the statements that
    // hold others.
    void questionCompletedChanged(bool questionCompleted);
};

} // namespace Core::Statements
