// The depth-first search of the scene by object name that the screenshot tour uses.
#include <memory>

#include <QQuickItem>
#include <QTest>

#include "app/find_item_by_object_name.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;

namespace {

QQuickItem *item(const QString &name, QQuickItem *visualParent)
{
    auto *child = new QQuickItem(visualParent);
    child->setObjectName(name);
    return child;
}

} // namespace

class FindItemByObjectNameTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // root
    // ├─ a (visual)
    // │  └─ a1 (visual)
    // │     └─ target (visual: the first in depth-first order)
    // ├─ target (an item child that is not drawn, made before the next one: third)
    // ├─ target (visual: second)
    // ├─ drawn (visual, owned by another object: found through the visual children only)
    // └─ undrawn (an item child that is not drawn), with hidden drawn in it
    void searchesVisualChildrenFirstThenOtherItems()
    {
        QQuickItem root;
        QQuickItem *a = item(u"a"_s, &root);
        QQuickItem *a1 = item(u"a1"_s, a);
        QQuickItem *deep = item(u"target"_s, a1);
        QQuickItem *undrawnTarget = item(u"target"_s, nullptr);
        undrawnTarget->setParent(&root);
        QQuickItem *sibling = item(u"target"_s, &root);
        QObject owner;
        QQuickItem *drawn = item(u"drawn"_s, nullptr);
        drawn->setParent(&owner);
        drawn->setParentItem(&root);
        QQuickItem *undrawn = item(u"undrawn"_s, nullptr);
        undrawn->setParent(&root);
        QQuickItem *hidden = item(u"hidden"_s, undrawn);

        QCOMPARE(Misc::findItemByObjectName(&root, u"target"_s), deep);
        delete deep;
        QCOMPARE(Misc::findItemByObjectName(&root, u"target"_s), sibling);
        delete sibling;
        QCOMPARE(Misc::findItemByObjectName(&root, u"target"_s), undrawnTarget);
        QCOMPARE(Misc::findItemByObjectName(&root, u"a1"_s), a1);
        QCOMPARE(Misc::findItemByObjectName(&root, u"drawn"_s), drawn);
        QCOMPARE(Misc::findItemByObjectName(&root, u"undrawn"_s), undrawn);
        QCOMPARE(Misc::findItemByObjectName(&root, u"hidden"_s), hidden);
        QCOMPARE(Misc::findItemByObjectName(&root, u"missing"_s), nullptr);
        // The item itself is not among what lies below it.
        QCOMPARE(Misc::findItemByObjectName(a, u"a"_s), nullptr);
        QCOMPARE(Misc::findItemByObjectName(nullptr, u"a"_s), nullptr);
        drawn->setParentItem(nullptr);
    }

    // Without an application object there is no main window to search.
    void findsNothingWithoutTheApplication() { QCOMPARE(Misc::findItemByObjectName(u"a"_s), nullptr); }
};

QTEST_MAIN(FindItemByObjectNameTest)
#include "find_item_by_object_name_test.moc"
