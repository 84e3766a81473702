#pragma once

#include <QPointer>

#include "core/statements/statement.h"
#include "misc/loggable.h"

namespace Core::Statements {

// A button that ends a timed phase early: its click is the phase's timeout. The phase's countdown
// is left alone; the sequence that receives the timeout pauses the phase, and with it the countdown.
class TimedStatementSkipButtonStatement final : public Statement,
                                                public Misc::Loggable<TimedStatementSkipButtonStatement>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TimedStatementSkipButtonStatement)

public:
    using Misc::Loggable<TimedStatementSkipButtonStatement>::lc;

    TimedStatementSkipButtonStatement();
    ~TimedStatementSkipButtonStatement() override = default;

    Base::TimeableVisualizable *target() const;
    // The phase the button belongs to; it may be destroyed first, which turns the button off.
    void setTarget(Base::TimeableVisualizable *target);

signals:
    // Emitted by the scene's button.
    void clicked();

private:
    void skip();

    QPointer<Base::TimeableVisualizable> m_target;
};

} // namespace Core::Statements
