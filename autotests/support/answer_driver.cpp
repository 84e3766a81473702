/*
 * Provides the list of answer drivers, the driver for ratios and the play of questions that have
 * buttons of their own. The ratio driver and the button play recognise what they handle through
 * Qt's meta-objects, by property and signal, so they need no concrete class. Playing buttons
 * wrongly does not press them at once: it leaves a presser connected to the question, which acts
 * as the question signals changes.
 */
#include "support/answer_driver.h"

#include <QMetaMethod>
#include <QQmlListProperty>
#include <QVariant>

#include "core/answers/answer.h"
#include "core/questions/question.h"
#include "support/cell_number_driver.h"
#include "support/check_box_driver.h"
#include "support/matrix_driver.h"
#include "support/typed_input_driver.h"

namespace TestSupport {

namespace {

// Ratios set on a control: answers with the properties "rightRatio" and a writable "userRatio", which
// the scene writes. Rightly, sets the right ratio; wrongly, one 0.4 away from it, within 0 and 1.
class RatioDriver final : public AnswerDriver
{
public:
    bool drives(Core::Answers::Answer *answer) const override
    {
        const QMetaObject *metaObject = answer->metaObject();
        // Without a userRatio the index is -1, which gives an invalid property that is not
        // writable, so the answer is refused without a further check.
        return metaObject->indexOfProperty("rightRatio") >= 0
            && metaObject->property(metaObject->indexOfProperty("userRatio")).isWritable();
    }

    void answerRightly(const QList<Core::Answers::Answer *> &answers) const override
    {
        for (Core::Answers::Answer *answer : answers)
            answer->setProperty("userRatio", answer->property("rightRatio"));
    }

    bool answerWrongly(const QList<Core::Answers::Answer *> &answers) const override
    {
        for (Core::Answers::Answer *answer : answers) {
            const double right = answer->property("rightRatio").toDouble();
            // Moves towards the farther end: 0.7 becomes 0.3, 0.2 becomes 0.6, and 0.5 itself
            // becomes 0.9.
            answer->setProperty("userRatio", right > 0.5 ? right - 0.4 : right + 0.4);
        }
        return !answers.isEmpty();
    }
};

// The buttons that the properties of question's own class list.
QList<QObject *> sceneButtons(const Core::Questions::Question *question)
{
    QList<QObject *> buttons;
    const QMetaObject *metaObject = question->metaObject();
    // Starts behind the properties that the base class declares, so only those added by derived
    // classes are looked at.
    for (int i = Core::Questions::Question::staticMetaObject.propertyCount(); i < metaObject->propertyCount(); ++i) {
        const QMetaProperty property = metaObject->property(i);
        if (property.metaType() != QMetaType::fromType<QQmlListProperty<QObject>>())
            continue;
        auto list = property.read(question).value<QQmlListProperty<QObject>>();
        for (qsizetype j = 0; j < list.count(&list); ++j) {
            QObject *object = list.at(&list, j);
            if (object && object->metaObject()->indexOfSignal("clicked()") >= 0)
                buttons.append(object);
        }
    }
    return buttons;
}

// Presses its buttons each time press() is called, but not again while their clicks change the
// question that calls it.
class ButtonPresser final : public QObject
{
    Q_OBJECT

public:
    ButtonPresser(QList<QObject *> buttons, QObject *parent)
        : QObject(parent)
        , m_buttons(std::move(buttons))
    { }

public slots:
    void press()
    {
        // A click can change a property whose notify signal calls press() again before
        // invokeMethod returns; without the flag that could recurse without end.
        if (m_pressing)
            return;
        m_pressing = true;
        for (QObject *button : std::as_const(m_buttons))
            QMetaObject::invokeMethod(button, "clicked");
        m_pressing = false;
    }

private:
    const QList<QObject *> m_buttons;
    bool m_pressing = false;
};

} // namespace

AnswerDriver::~AnswerDriver() = default;

// A driver that does not override this reports failure, which Candidate turns into a line of its
// problems.
bool AnswerDriver::answerOnScreen(const AnswerScreen &, const QList<Core::Answers::Answer *> &, bool) const
{
    return false;
}

const std::vector<std::unique_ptr<AnswerDriver>> &AnswerDriver::drivers()
{
    // Filled in a lambda because an initializer list would have to copy the unique pointers. The
    // list is built on the first call and kept from then on.
    static const std::vector<std::unique_ptr<AnswerDriver>> all = [] {
        std::vector<std::unique_ptr<AnswerDriver>> list;
        list.push_back(std::make_unique<CheckBoxDriver>());
        list.push_back(std::make_unique<TypedInputDriver>());
        list.push_back(std::make_unique<RatioDriver>());
        list.push_back(std::make_unique<MatrixDriver>());
        list.push_back(std::make_unique<CellNumberDriver>());
        return list;
    }();
    return all;
}

bool SceneButtonDriver::drives(Core::Questions::Question *question)
{
    return !sceneButtons(question).isEmpty();
}

void SceneButtonDriver::answerRightly(Core::Questions::Question *)
{ }

bool SceneButtonDriver::answerWrongly(Core::Questions::Question *question)
{
    QList<QObject *> buttons = sceneButtons(question);
    if (buttons.isEmpty())
        return false;
    // The question owns the presser, so it goes on pressing for as long as the question lives.
    auto *presser = new ButtonPresser(std::move(buttons), question);
    // The notify signals are only known as QMetaMethod, and connect() then wants the slot in that
    // form too.
    const QMetaMethod press = presser->metaObject()->method(presser->metaObject()->indexOfSlot("press()"));
    const QMetaObject *metaObject = question->metaObject();
    for (int i = Core::Questions::Question::staticMetaObject.propertyCount(); i < metaObject->propertyCount(); ++i) {
        const QMetaProperty property = metaObject->property(i);
        // Properties can share a notify signal; the unique connection keeps one change from
        // pressing the buttons twice.
        if (property.hasNotifySignal())
            QObject::connect(question, property.notifySignal(), presser, press, Qt::UniqueConnection);
    }
    return true;
}

} // namespace TestSupport

#include "answer_driver.moc"
