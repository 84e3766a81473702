/*
 * Finds the item that stands for an answer and sends mouse and key events to it. The lookup goes
 * from the most specific evidence to the least: the answer's own scene, a delegate whose model
 * data is the answer, then an item named by the answer's index. Clicking scrolls the surrounding
 * flickables first, and typing goes to whatever has the focus, so a field is clicked before its
 * text is retyped.
 */
#include "support/screen_input.h"

#include <algorithm>

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "core/answers/composite_answer.h"
#include "support/find_item.h"
#include "support/scene_click.h"

using namespace Qt::StringLiterals;

namespace TestSupport {

namespace {

// An object counts as its own descendant, so a group never conflicts with itself in
// holdsOneGroup().
bool descends(const QObject *object, const QObject *ancestor)
{
    for (const QObject *parent = object; parent; parent = parent->parent()) {
        if (parent == ancestor)
            return true;
    }
    return false;
}

// Whether the group's question holds no other group of options beside it (none but those nested in it or
// holding it): else the names "option0"… of a kind's scene do not tell whose options they are.
bool holdsOneGroup(const Core::Answers::CompositeAnswer *group)
{
    const QObject *top = group;
    while (top->parent())
        top = top->parent();
    // The search starts at the topmost parent and covers the whole object tree. That top object is
    // not in the list, but it could not conflict, as it holds the group.
    const QList<Core::Answers::CompositeAnswer *> groups = top->findChildren<Core::Answers::CompositeAnswer *>();
    return std::ranges::all_of(groups, [group](const Core::Answers::CompositeAnswer *other) {
        return descends(other, group) || descends(group, other);
    });
}

// The first item below root, depth first, that a view or repeater made for the answer: its model data is
// the answer.
QQuickItem *delegateOf(QQuickItem *root, const Core::Answers::Answer *answer)
{
    if (!root)
        return nullptr;
    // Delegates get their model data in one of two ways: as a context property, read here, or as a
    // property declared on the item, read below.
    if (const QQmlContext *context = qmlContext(root);
        context && context->contextProperty(u"modelData"_s).value<QObject *>() == answer)
        return root;
    if (root->property("modelData").value<QObject *>() == answer)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = delegateOf(child, answer))
            return found;
    }
    return nullptr;
}

} // namespace

void scrollIntoView(QQuickItem *item)
{
    // Goes from the innermost scrolling area outwards. The middle is mapped anew for each area,
    // because scrolling an inner one has moved the item within the outer ones.
    for (QQuickItem *parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (!parent->inherits("QQuickFlickable"))
            continue;
        QQuickItem *view = parent;
        const QPointF middle = item->mapToItem(view, QPointF(item->width() / 2, item->height() / 2));
        if (middle.y() >= 0 && middle.y() <= view->height() && middle.x() >= 0 && middle.x() <= view->width())
            continue;
        const double contentY = view->property("contentY").toDouble();
        const double contentX = view->property("contentX").toDouble();
        // Puts the item's middle at the centre of the view: with contentY 50, a view 200 high and
        // the middle at 260, contentY becomes 210 and the middle moves to 100. Near the start of
        // the content the result would be negative, so it stops at 0.
        view->setProperty("contentY", std::max(0.0, contentY + middle.y() - view->height() / 2));
        view->setProperty("contentX", std::max(0.0, contentX + middle.x() - view->width() / 2));
    }
}

QQuickItem *answerItem(const AnswerScreen &screen, const Core::Answers::Answer *answer)
{
    if (QQuickItem *own = findItemShowing(screen.scene, answer))
        return own;
    if (QQuickItem *delegate = delegateOf(screen.scene, answer))
        return delegate;
    const auto *group = qobject_cast<const Core::Answers::CompositeAnswer *>(answer->parent());
    // An index tells one option from another just when a single group is on show; otherwise no
    // item is better than another group's item.
    if (!group || !holdsOneGroup(group))
        return nullptr;
    const qsizetype index = group->answers().indexOf(const_cast<Core::Answers::Answer *>(answer));
    return index < 0 ? nullptr : findItem(screen.scene, u"option"_s + QString::number(index));
}

void clickOnScreen(const AnswerScreen &screen, QQuickItem *target)
{
    QVERIFY(target);
    scrollIntoView(target);
    clickItem(screen.window, target);
}

void retypeOnScreen(const AnswerScreen &screen, const QString &text)
{
    // Select all and Backspace empty the field through key events, so the field's own handling of
    // edits runs as it does for a user.
    QTest::keyClick(screen.window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(screen.window, Qt::Key_Backspace);
    for (const char character : text.toLatin1())
        QTest::keyClick(screen.window, character);
}

} // namespace TestSupport
