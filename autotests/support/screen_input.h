#pragma once

#include <QString>

#include "support/answer_driver.h"

namespace Core::Answers {
class Answer;
}

namespace TestSupport {

// What a candidate's drivers do on screen, through input events only.

// The item of the screen's scene that shows the answer: the root of the answer's own scene; in a scene of
// the kind's own, the delegate made for it (its model data is the answer), or the item named "option" and
// the answer's index in its group when the scene holds that group alone. Null when none shows.
QQuickItem *answerItem(const AnswerScreen &screen, const Core::Answers::Answer *answer);

// Scrolls each scrolling area around the item until the item's middle lies in its view.
void scrollIntoView(QQuickItem *item);

// Brings the item into the view of the scrolling areas around it, as a candidate scrolls to what they
// look for, then clicks its middle once the window has laid out what changed.
void clickOnScreen(const AnswerScreen &screen, QQuickItem *target);

// Clears the text field that has the keyboard and types text in it, key by key.
void retypeOnScreen(const AnswerScreen &screen, const QString &text);

} // namespace TestSupport
