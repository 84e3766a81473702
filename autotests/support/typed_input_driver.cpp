#include "support/typed_input_driver.h"

#include <QMetaProperty>
#include <QStringList>

#include "core/answers/answer.h"

using namespace Qt::StringLiterals;

namespace TestSupport {

namespace {

QMetaProperty property(const Core::Answers::Answer *answer, const char *name)
{
    const QMetaObject *metaObject = answer->metaObject();
    return metaObject->property(metaObject->indexOfProperty(name));
}

} // namespace

bool TypedInputDriver::drives(Core::Answers::Answer *answer) const
{
    return property(answer, "trueAnswers").isValid() && property(answer, "userInput").isWritable();
}

void TypedInputDriver::answerRightly(const QList<Core::Answers::Answer *> &answers) const
{
    for (Core::Answers::Answer *answer : answers)
        property(answer, "userInput")
            .write(answer, property(answer, "trueAnswers").read(answer).toStringList().value(0));
}

bool TypedInputDriver::answerWrongly(const QList<Core::Answers::Answer *> &answers) const
{
    // Texts that are neither accepted as typed nor equal to the accepted number.
    const QStringList attempts { u"?"_s, u"-987654321"_s, u"987654321"_s };
    bool wrong = false;
    for (Core::Answers::Answer *answer : answers) {
        for (const QString &attempt : attempts) {
            property(answer, "userInput").write(answer, attempt);
            if (!answer->verified()) {
                wrong = true;
                break;
            }
        }
    }
    return wrong;
}

} // namespace TestSupport
