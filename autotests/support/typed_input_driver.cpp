/*
 * Answers questions with typed input, either by writing the answer's properties or through clicks
 * and keys on its text field. The answer's class is never named: its meta-object is asked for
 * "trueAnswers" and "userInput", and drives() has to accept an answer before the other methods are
 * used on it. Whether an input is wrong is decided by the answer's own verified() and not by
 * comparing texts.
 */
#include "support/typed_input_driver.h"

#include <algorithm>

#include <QMetaProperty>
#include <QQuickItem>
#include <QStringList>

#include "core/answers/answer.h"
#include "support/screen_input.h"

using namespace Qt::StringLiterals;

namespace TestSupport {

namespace {

// An unknown name gives index -1 and thus an invalid property, which is neither valid nor
// writable; drives() relies on this to turn down other answers.
QMetaProperty property(const Core::Answers::Answer *answer, const char *name)
{
    const QMetaObject *metaObject = answer->metaObject();
    return metaObject->property(metaObject->indexOfProperty(name));
}

// The first text field shown under item, depth first.
QQuickItem *fieldUnder(QQuickItem *item)
{
    // A hidden item ends the search in its branch, so a field that the user cannot see is not
    // chosen.
    if (!item || !item->isVisible())
        return nullptr;
    if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *field = fieldUnder(child))
            return field;
    }
    return nullptr;
}

// Texts that are neither accepted as typed nor equal to the accepted number.
const QStringList wrongAttempts { u"?"_s, u"-987654321"_s, u"987654321"_s };

} // namespace

bool TypedInputDriver::drives(Core::Answers::Answer *answer) const
{
    return property(answer, "trueAnswers").isValid() && property(answer, "userInput").isWritable();
}

void TypedInputDriver::answerRightly(const QList<Core::Answers::Answer *> &answers) const
{
    // The first accepted text is enough; an empty list gives an empty string.
    for (Core::Answers::Answer *answer : answers)
        property(answer, "userInput")
            .write(answer, property(answer, "trueAnswers").read(answer).toStringList().value(0));
}

// Each answer keeps the first attempt that does not verify, or the last one when they all do. The
// result is true once at least one answer has been made wrong.
bool TypedInputDriver::answerWrongly(const QList<Core::Answers::Answer *> &answers) const
{
    bool wrong = false;
    for (Core::Answers::Answer *answer : answers) {
        for (const QString &attempt : wrongAttempts) {
            property(answer, "userInput").write(answer, attempt);
            if (!answer->verified()) {
                wrong = true;
                break;
            }
        }
    }
    return wrong;
}

bool TypedInputDriver::answerOnScreen(
    const AnswerScreen &screen, const QList<Core::Answers::Answer *> &answers, bool rightly) const
{
    QList<QQuickItem *> fields;
    // The fields are looked up before any input, so when one is missing the method returns false
    // with nothing clicked or typed.
    for (const Core::Answers::Answer *answer : answers)
        fields.append(fieldUnder(answerItem(screen, answer)));
    if (fields.contains(nullptr))
        return false;
    bool given = true;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        Core::Answers::Answer *answer = answers.at(i);
        clickOnScreen(screen, fields.at(i));
        // For right answers the result says that the texts were typed, not that they were
        // accepted.
        if (rightly) {
            retypeOnScreen(screen, property(answer, "trueAnswers").read(answer).toStringList().value(0));
            continue;
        }
        // A field may refuse some of the signs: the first attempt that it shows and that is wrong.
        given = std::ranges::any_of(wrongAttempts, [&](const QString &attempt) {
            retypeOnScreen(screen, attempt);
            // The search stops at the first wrong attempt and leaves it in the field; retyping
            // clears the one before.
            return !answer->verified();
        });
    }
    return given;
}

} // namespace TestSupport
