#pragma once

#include "core/base/timeable_visualizable.h"
#include "misc/loggable.h"
#include "misc/registered_in_qml.h"

namespace Core::Answers {

// The response half of a question. Three states are kept apart: answered (the candidate did
// something), verified (right as currently given; questions score from it) and completed (the
// question is over and the scene shows the correction). An answer is shown by the component named
// after its class, which finds it in the context property "answer".
class Answer : public Base::TimeableVisualizable, public Misc::Loggable<Answer>, public Misc::RegisteredInQml<Answer>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Answer)
    Q_PROPERTY(bool answered READ answered NOTIFY answeredChanged)
    Q_PROPERTY(bool completed READ completed NOTIFY completedChanged)
    Q_PROPERTY(bool hasCorrection READ hasCorrection CONSTANT)
    Q_PROPERTY(bool verified READ verified NOTIFY verifiedChanged)

public:
    using Misc::Loggable<Answer>::lc;

    ~Answer() override = default;

    virtual bool answered() const;
    virtual bool verified() const = 0;
    // Completion is one-way: a second call changes nothing.
    virtual void complete();
    virtual bool completed() const;
    virtual bool hasCorrection() const;

    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn = {}) const override;

signals:
    void answeredChanged(bool answered);
    void completedChanged(bool completed);
    void verifiedChanged(bool verified);
    // Emitted by the test kinds' own answers, for the test kinds that show a correction on demand.
    void needShowCorrection(bool needed);

protected:
    Answer() = default;

private:
    bool m_completed = false;
};

} // namespace Core::Answers
