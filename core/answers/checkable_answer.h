#pragma once

#include <QColor>

#include "core/answers/answer.h"
#include "misc/loggable.h"

namespace Core::Answers {

// A check box around one option. It is right when it is ticked exactly if its option is right and,
// for ordered choices, when it was ticked in the expected position. Once completed it publishes the
// colour with which the scene marks it.
class CheckableAnswer : public Answer, public Misc::Loggable<CheckableAnswer>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CheckableAnswer)
    Q_PROPERTY(Core::Answers::Answer *childAnswer READ childAnswer CONSTANT)
    Q_PROPERTY(bool tristate READ tristate CONSTANT)
    Q_PROPERTY(Qt::CheckState checkState READ checkState WRITE setCheckState NOTIFY checkStateChanged)
    Q_PROPERTY(int checkOrder READ checkOrder NOTIFY checkOrderChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY backgroundColorChanged)

public:
    using Misc::Loggable<CheckableAnswer>::lc;

    explicit CheckableAnswer(Answer *childAnswer);
    ~CheckableAnswer() override = default;

    virtual bool tristate() const;
    Q_INVOKABLE virtual void toggle();

    Answer *childAnswer() const;
    Qt::CheckState checkState() const;
    // Any value is taken, as the scene writes it; an invalid one makes the box wrong.
    void setCheckState(Qt::CheckState checkState);
    // 0-based position among the ticked boxes of the enclosing composite answer, which keeps it; -1
    // when not ticked or not in a composite.
    int checkOrder() const;
    void setCheckOrder(int checkOrder);
    // Transparent until completed; then green for a right option (ticked or missed), orange for a right
    // option ticked in the wrong position, red for a wrong tick.
    QColor backgroundColor() const;

    bool answered() const override;
    bool verified() const override;
    void complete() override;
    bool completed() const override;
    bool hasCorrection() const override;

    // The position the box must have among the ticked boxes; -1 when the order does not matter.
    int expectedCheckOrder = -1;
    // When set, toggling a ticked box leaves it ticked.
    bool noUncheck = false;

signals:
    void checkStateChanged(Qt::CheckState checkState);
    void checkOrderChanged(int checkOrder);
    void backgroundColorChanged();

protected:
    CheckableAnswer(Answer *childAnswer, Qt::CheckState initialCheckState);

    bool childVerified() const;
    // Stores the state and emits checkStateChanged even when the state is kept, as toggling does.
    void changeCheckState(Qt::CheckState checkState);

private:
    Answer *const m_childAnswer;
    Qt::CheckState m_checkState;
    int m_checkOrder = -1;
};

} // namespace Core::Answers
