#pragma once

#include <QChar>
#include <QObject>

#include "misc/registered_in_qml.h"

namespace Tests::Multitasking::FourTaskPsychometric {

// A letter of the letters sub-task's row: whether it is one to find, and whether the candidate marked it.
class Letter final : public QObject, public Misc::RegisteredInQml<Letter>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Letter)
    Q_PROPERTY(QChar letter READ letter CONSTANT)
    Q_PROPERTY(bool right READ right CONSTANT)
    Q_PROPERTY(bool activated READ activated WRITE setActivated NOTIFY activatedChanged)

public:
    Letter(QChar letter, bool right, QObject *parent);
    ~Letter() override;

    QChar letter() const;
    bool right() const;
    bool activated() const;
    void setActivated(bool activated);

signals:
    void activatedChanged();

private:
    const QChar m_letter;
    const bool m_right;
    bool m_activated = false;
};

} // namespace Tests::Multitasking::FourTaskPsychometric
