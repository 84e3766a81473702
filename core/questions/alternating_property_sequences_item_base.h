#pragma once

#include <QObject>
#include <QString>

namespace Core::Questions {

// A cell of the grid of an AlternatingPropertySequencesQuestionBase: an element the candidate
// checks as the next link of the chain. Subclasses keep the element, shared with their question.
class AlternatingPropertySequencesItemBase : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AlternatingPropertySequencesItemBase)
    Q_PROPERTY(QString element READ element CONSTANT)
    Q_PROPERTY(QString hint READ hint CONSTANT)
    Q_PROPERTY(bool checked READ checked NOTIFY checkedChanged)

public:
    ~AlternatingPropertySequencesItemBase() override = default;

    // The text shown on the item, and the hint shown with it.
    virtual QString element() const = 0;
    virtual QString hint() const = 0;

    bool checked() const;
    // Emits checkedChanged on every call, so that a reset refreshes every cell of the scene.
    void setChecked(bool checked);

signals:
    void checkedChanged();

protected:
    AlternatingPropertySequencesItemBase() = default;

private:
    bool m_checked = false;
};

} // namespace Core::Questions
