#pragma once

#include <QPointer>

#include "core/statements/statement.h"

namespace Core::Statements {

// A bar that follows the elapsed share of another timed object, such as the phase it stands beside.
class ProgressBarStatement final : public Statement
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProgressBarStatement)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)

public:
    ProgressBarStatement() = default;
    ~ProgressBarStatement() override = default;

    // Elapsed over allotted time; 0 without a followed object, or when its allotted time is 0.
    double progress() const;

    Base::TimeableVisualizable *timeable() const;
    // Not owned: the followed object may be destroyed first, which the bar reads as 0. Only the
    // object followed last moves the bar.
    void setTimeable(Base::TimeableVisualizable *timeable);

signals:
    void progressChanged();

private:
    QPointer<Base::TimeableVisualizable> m_timeable;
    QMetaObject::Connection m_connection;
};

} // namespace Core::Statements
