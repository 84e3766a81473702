/*
 * Finds layout faults by walking the visible items of a window in painting order and comparing
 * rectangles in scene coordinates. The walk carries the area left by the clipping parents,
 * collects the controls and texts with their own faults, and forgets those that a later layer
 * covers. Only when the whole tree has been walked are the remaining ones compared in pairs. A
 * separate check tests given controls against their clipping parents, whether or not these can
 * scroll.
 */
#include "support/scene_geometry.h"

#include <algorithm>

#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>

using namespace Qt::StringLiterals;

namespace TestSupport {

namespace {

// Half a pixel of antialiasing and rounding either way is not an overlap.
constexpr double slack = 1;

// What a person reads or operates as one thing: the items inside it belong to it.
bool isLeaf(const QQuickItem *item)
{
    // Matched by class name through the meta-object, since these are private classes of Qt Quick;
    // types derived from them match as well.
    static const char *const classes[] = { "QQuickAbstractButton", "QQuickComboBox", "QQuickSpinBox", "QQuickSlider",
        "QQuickProgressBar", "QQuickTextInput", "QQuickTextEdit", "QQuickText", "QQuickImageBase" };
    return std::ranges::any_of(classes, [item](const char *name) { return item->inherits(name); });
}

bool isLayer(const QQuickItem *item)
{
    if (item->property("coversBelow").toBool())
        return true;
    // A modal popup dims the window with an item of the overlay beside its own.
    const QQuickItem *parent = item->parentItem();
    return parent && parent->inherits("QQuickOverlay") && !item->inherits("QQuickPopupItem");
}

// Being a Flickable is not enough: its content has to be larger than its view in one direction at
// least, or there is nothing to scroll to.
bool canScroll(const QQuickItem *item)
{
    if (!item->inherits("QQuickFlickable"))
        return false;
    return item->property("contentHeight").toDouble() > item->height() + slack
        || item->property("contentWidth").toDouble() > item->width() + slack;
}

// Names an item by its object name or else by its class, with up to 40 characters of its text so
// that a message stays short.
QString describe(const QQuickItem *item)
{
    if (!item->objectName().isEmpty())
        return item->objectName();
    QString description = QString::fromLatin1(item->metaObject()->className());
    const QString text = item->property("text").toString();
    if (!text.isEmpty())
        description += uR"( ")"_s + text.left(40) + u'"';
    return description;
}

bool contains(const QRectF &outer, const QRectF &inner)
{
    return outer.adjusted(-slack, -slack, slack, slack).contains(inner);
}

// The common area has to exceed the slack in both directions: two buttons that share a strip 1
// wide and 30 high do not overlap, with a strip 2 wide they do. Rectangles apart from each other
// have an empty common area.
bool overlap(const QRectF &first, const QRectF &second)
{
    const QRectF common = first & second;
    return common.width() > slack && common.height() > slack;
}

bool isAncestor(const QQuickItem *ancestor, const QQuickItem *item)
{
    for (const QQuickItem *parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (parent == ancestor)
            return true;
    }
    return false;
}

// Does all its work in the constructor, after which the defects can be read. The items are only
// pointed to, so the scene must not change meanwhile.
class Walk
{
public:
    explicit Walk(QQuickWindow *window)
        : m_window(QRectF(QPointF(), window->size()))
    {
        visit(window->contentItem(), m_window, false);
        compareLeaves();
    }

    QStringList defects;

private:
    struct Leaf
    {
        const QQuickItem *item;
        QRectF shown;
        // What is wrong with the leaf itself; gone with the leaf when a layer hides it.
        QStringList defects;
    };

    void visit(const QQuickItem *item, QRectF clip, bool scrollable)
    {
        // Leaves out the whole subtree, since neither an invisible item nor a fully transparent
        // one shows its children.
        if (!item->isVisible() || item->opacity() <= 0)
            return;
        const QRectF box = item->mapRectToScene(QRectF(QPointF(), item->size()));
        if (isLayer(item)) {
            // Whatever has been collected so far is painted below this layer, so it is dropped
            // where the layer covers it, even in part. The layer's own children are visited
            // afterwards and stay, which is why the walk has to keep the painting order.
            m_leaves.removeIf([&box](const Leaf &leaf) { return overlap(leaf.shown, box); });
            m_unshown.removeIf([&box](const Leaf &leaf) { return overlap(leaf.shown, box); });
            return visitChildren(item, clip, scrollable);
        }
        if (isLeaf(item))
            return visitLeaf(item, box, clip, scrollable);
        if (item->clip()) {
            // The clip only ever shrinks on the way down, while scrollable is taken from the
            // nearest clipping parent alone: a fixed clipping box inside a scrolling area makes
            // its items count as cut again.
            clip &= box;
            scrollable = canScroll(item);
        }
        visitChildren(item, clip, scrollable);
    }

    void visitChildren(const QQuickItem *item, const QRectF &clip, bool scrollable)
    {
        // Sorted in a copy of the list; the sort has to be stable, or siblings of equal z would
        // lose the order of their declaration.
        QList<QQuickItem *> children = item->childItems();
        // Painted in the order of their z, then of their declaration.
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
        for (const QQuickItem *child : std::as_const(children))
            visit(child, clip, scrollable);
    }

    void visitLeaf(const QQuickItem *item, const QRectF &box, const QRectF &clip, bool scrollable)
    {
        if (box.width() <= 0 || box.height() <= 0)
            return;
        QStringList own;
        // A leaf beyond its clip is no fault when the nearest clipping parent scrolls. Otherwise
        // the window decides the wording: inside the window, it must be a parent that cuts the
        // leaf.
        if (!contains(clip, box) && !scrollable) {
            own << describe(item)
                    + (contains(m_window, box) ? u" is cut by its parent"_s : u" lies outside the window"_s);
        }
        checkText(item, item, own);
        // Only the visible part takes part in the comparison, so rows scrolled out of a list do
        // not overlap the buttons beneath it.
        const QRectF shown = box & clip;
        if (shown.width() > slack && shown.height() > slack)
            m_leaves.append({ item, shown, own });
        else if (!own.isEmpty())
            m_unshown.append({ item, clip, own });
    }

    // Goes down into the leaf to reach texts such as a button's label, but names the leaf in the
    // message. An elided text is reported as cut and not measured as well; a text that clips
    // itself is not reported as running out.
    void checkText(const QQuickItem *leaf, const QQuickItem *item, QStringList &own) const
    {
        if (!item->isVisible())
            return;
        if (item->inherits("QQuickText")) {
            if (item->property("truncated").toBool())
                own << describe(leaf) + u" shows its text cut"_s;
            else if (!item->clip()
                && (item->property("contentWidth").toDouble() > item->width() + slack
                    || item->property("contentHeight").toDouble() > item->height() + slack))
                own << describe(leaf) + u" runs out of its box"_s;
        }
        const QList<QQuickItem *> children = item->childItems();
        for (const QQuickItem *child : children)
            checkText(leaf, child, own);
    }

    void compareLeaves()
    {
        for (const QList<Leaf> *leaves : { &m_leaves, &m_unshown }) {
            for (const Leaf &leaf : *leaves)
                defects << leaf.defects;
        }
        // Starts the second index behind the first, so each pair is compared and reported once.
        for (qsizetype first = 0; first < m_leaves.size(); ++first) {
            for (qsizetype second = first + 1; second < m_leaves.size(); ++second) {
                const Leaf &one = m_leaves.at(first);
                const Leaf &other = m_leaves.at(second);
                if (overlap(one.shown, other.shown) && !isAncestor(one.item, other.item)
                    && !isAncestor(other.item, one.item))
                    defects << describe(one.item) + u" overlaps "_s + describe(other.item);
            }
        }
    }

    const QRectF m_window;
    QList<Leaf> m_leaves;
    // The leaves that their parents show none of, with the area they would be scrolled into: a layer over
    // it hides what is wrong with them too.
    QList<Leaf> m_unshown;
};

} // namespace

QStringList layoutDefects(QQuickWindow *window)
{
    return Walk(window).defects;
}

QStringList controlsOutOfView(const QList<QQuickItem *> &controls)
{
    QStringList defects;
    for (const QQuickItem *control : controls) {
        const QRectF box = control->mapRectToScene(QRectF(QPointF(), control->size()));
        // Begins with the whole window and is narrowed by each clipping parent. With a window 600
        // high and a view from 100 to 500, a control from 480 to 520 is reported although it lies
        // inside the window.
        QRectF view(QPointF(), control->window() ? QSizeF(control->window()->size()) : box.size());
        for (const QQuickItem *parent = control->parentItem(); parent; parent = parent->parentItem()) {
            if (parent->clip())
                view &= parent->mapRectToScene(QRectF(QPointF(), parent->size()));
        }
        if (!contains(view, box))
            defects << describe(control) + u" needs scrolling to be seen"_s;
    }
    return defects;
}

} // namespace TestSupport
