/*
 * Builds layouts from QML text, changes their size, spacing or children from C++, and compares the
 * children's geometry and attached properties with values worked out by hand. create() makes the
 * layouts with the engine that the tests share, which works only after initTestCase() has run the
 * QML registrations. The tests read the results straight after a change, without running the event
 * loop, so they require a layout pass to finish within the call that causes it.
 */
#include "misc/priority_layout.h"

#include <limits>
#include <memory>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include "misc/startup_hooks.h"
#include "support/unexpected_warnings.h"

using Misc::PriorityLayout;
using Misc::PriorityLayoutAttached;

namespace {

// A child with an icon 20 wide and a label 60 wide, each shown as the layout allows.
QByteArray partsChild(int labelPriority)
{
    // The width is bound to the layout's own decisions: hiding the label takes the child from 80
    // to 20, and the layout has to share out the room with that new width. The icon priority is
    // left at its default, the largest int.
    return "Item { implicitWidth: (PriorityLayout.iconVisible ? 20 : 0) + (PriorityLayout.labelVisible ? 60 : 0);"
           " implicitHeight: 10; PriorityLayout.labelPriority: "
        + QByteArray::number(labelPriority) + " }";
}

} // namespace

class PriorityLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    // The components import Misc, so the types have to be registered before the first create().
    void initTestCase() { Misc::runQmlRegistrations(); }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void placesNothingWithoutRoom_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("height");
        QTest::newRow("no width") << 0.0 << 50.0;
        QTest::newRow("no height") << 300.0 << 0.0;
    }

    void placesNothingWithoutRoom()
    {
        QFETCH(qreal, width);
        QFETCH(qreal, height);
        // An x of -5 is a mark that no placement in a row would leave behind: a child still at -5
        // was not touched.
        const auto layout = create(QByteArrayLiteral("PriorityLayout { spacing: 8;"
                                                     " Item { x: -5; width: 40; height: 10 }"
                                                     " Item { x: -5; PriorityLayout.fillWidth: true } }"));
        layout->setSize({ width, height });
        QCOMPARE(child(*layout, 0)->x(), -5.0);
        QCOMPARE(child(*layout, 1)->x(), -5.0);
        // The filling child was given no width, so 0 shows that the layout gave it none either.
        QCOMPARE(child(*layout, 1)->width(), 0.0);
    }

    // The fixed children and the spacings take 150 + 3 x 8 = 174 of 300; the filling child gets the rest.
    void fillsTheRoomLeftByTheFixedChildren()
    {
        const auto layout = create(QByteArrayLiteral("PriorityLayout { spacing: 8; width: 300; height: 50;"
                                                     " Item { width: 40; height: 10 }"
                                                     " Item { width: 50; height: 10 }"
                                                     " Item { width: 60; height: 10 }"
                                                     " Item { PriorityLayout.fillWidth: true; height: 10 } }"));
        QCOMPARE(child(*layout, 3)->width(), 126.0);
        // Each position is the one before it plus that child's width and the spacing: 0 + 40 + 8 =
        // 48, 48 + 50 + 8 = 106, 106 + 60 + 8 = 174.
        const QList<qreal> positions { 0, 48, 106, 174 };
        for (int index = 0; index < positions.size(); ++index)
            QCOMPARE(child(*layout, index)->x(), positions.at(index));
    }

    // Every gap between shown children counts once, so a row with filling children ends at the layout's end.
    void rowsWithFillingChildrenEndAtTheLayoutsEnd_data()
    {
        QTest::addColumn<QByteArray>("children");
        QTest::addColumn<QList<qreal>>("fillingWidths");
        const QByteArray filling = QByteArrayLiteral(" Item { PriorityLayout.fillWidth: true; height: 10 }");
        const QByteArray fixed = QByteArrayLiteral(" Item { width: 40; height: 10 }");
        QTest::newRow("one filling child alone") << filling << QList<qreal> { 300 };
        // One gap of 8 leaves 292, halved to 146.
        QTest::newRow("two filling children alone") << filling + filling << QList<qreal> { 146, 146 };
        QTest::newRow("three filling children alone")
            << filling + filling + filling << QList<qreal> { (300 - 16) / 3.0, (300 - 16) / 3.0, (300 - 16) / 3.0 };
        // The fixed child and two gaps take 40 + 16 = 56; the remaining 244 is split into 122
        // each.
        QTest::newRow("fixed then two filling") << fixed + filling + filling << QList<qreal> { 122, 122 };
        // Two fixed children and two gaps take 80 + 16 = 96 of 300.
        QTest::newRow("filling between fixed") << fixed + filling + fixed << QList<qreal> { 204 };
    }

    void rowsWithFillingChildrenEndAtTheLayoutsEnd()
    {
        QFETCH(QByteArray, children);
        QFETCH(QList<qreal>, fillingWidths);
        const auto layout = create("PriorityLayout { spacing: 8; width: 300; height: 50;" + children + " }");
        QList<qreal> widths;
        // The filling children are picked out by their attached property, in row order, so that
        // the expected widths need not say where in the row they stand.
        for (QQuickItem *item : layout->childItems()) {
            if (attached(item)->fillWidth())
                widths.append(item->width());
        }
        // The counts are compared first, since the loop below indexes both lists by the length of
        // one.
        QCOMPARE(widths.size(), fillingWidths.size());
        for (int index = 0; index < widths.size(); ++index)
            QVERIFY(qFuzzyCompare(widths.at(index), fillingWidths.at(index)));
        const QQuickItem *last = layout->childItems().constLast();
        // A gap counted twice or left out would move this end away from 300 by 8.
        QVERIFY(qFuzzyCompare(last->x() + last->width(), 300.0));
    }

    void skipsChildrenThatShowNothing()
    {
        // The third child is visible itself but has only invisible children, so it counts as
        // showing nothing. The fourth has a visible child, though an empty one, and keeps its
        // place.
        const auto layout = create(QByteArrayLiteral("PriorityLayout { spacing: 8; width: 300; height: 50;"
                                                     " Item { width: 40; height: 10 }"
                                                     " Item { x: -5; width: 50; height: 10; visible: false }"
                                                     " Item { x: -5; width: 50; height: 10;"
                                                     "        Item { visible: false } Item { visible: false } }"
                                                     " Item { width: 60; height: 10; Item { } }"
                                                     " Item { PriorityLayout.fillWidth: true; height: 10 } }"));
        QCOMPARE(child(*layout, 1)->x(), -5.0);
        QCOMPARE(child(*layout, 2)->x(), -5.0);
        // The two skipped children take neither width nor a gap: 40 + 8 = 48, then 48 + 60 + 8 =
        // 116, which leaves 184 for the filling child.
        QCOMPARE(child(*layout, 3)->x(), 48.0);
        QCOMPARE(child(*layout, 4)->x(), 116.0);
        QCOMPARE(child(*layout, 4)->width(), 184.0);

        // Showing a child again starts a pass at once.
        child(*layout, 1)->setVisible(true);
        // The child takes the place at 48 and pushes the rest on by its 50 and a gap of 8, so the
        // filling child shrinks from 184 to 126.
        QCOMPARE(child(*layout, 1)->x(), 48.0);
        QCOMPARE(child(*layout, 4)->width(), 126.0);
    }

    void overflowsWithoutFillingChildren()
    {
        // The children need 80 + 8 + 80 = 168 of 100. Without a filling child the layout hides no
        // part, whatever the priorities, and lets the second child run past the end from 88.
        const auto layout = create("PriorityLayout { spacing: 8; width: 100; height: 50;"
                                   " Item { PriorityLayout.labelPriority: 1; width: 80; height: 10 }"
                                   " Item { PriorityLayout.iconPriority: 2; width: 80; height: 10 } }");
        QCOMPARE(child(*layout, 1)->x(), 88.0);
        for (QQuickItem *item : layout->childItems())
            QVERIFY(attached(item)->visible());
        QVERIFY(attached(child(*layout, 0))->labelVisible());
        QVERIFY(attached(child(*layout, 1))->iconVisible());
    }

    // Labels of priorities 1, 2 and 3, icons never hidden; three children of 80 with all their parts, a
    // filling child and gaps of 10.
    void hidesTheLowestPrioritiesFirstAsTheRoomShrinks_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QList<bool>>("labelsShown");
        // With all labels the row needs 3 x 80 + 3 x 10 = 270, the filling child counting as 0
        // wide. Each hidden label saves 60, so the row fits from 270, 210, 150 and 90 on.
        QTest::newRow("room for everything") << 300.0 << QList<bool> { true, true, true };
        // A row that fits with nothing to spare hides nothing.
        QTest::newRow("exactly enough") << 270.0 << QList<bool> { true, true, true };
        QTest::newRow("one level hidden") << 250.0 << QList<bool> { false, true, true };
        // 190 is less than the 210 needed with one label hidden, but enough for the 150 needed
        // with two.
        QTest::newRow("two levels hidden") << 190.0 << QList<bool> { false, false, true };
        QTest::newRow("every label hidden") << 100.0 << QList<bool> { false, false, false };
        // Icons alone need 90, so the row overflows by 10; the icons stay, as their priority is
        // the default.
        QTest::newRow("overflowing with icons only") << 80.0 << QList<bool> { false, false, false };
    }

    void hidesTheLowestPrioritiesFirstAsTheRoomShrinks()
    {
        QFETCH(qreal, width);
        QFETCH(QList<bool>, labelsShown);
        const auto layout = create(partsRow());
        layout->setWidth(width);
        for (int index = 0; index < labelsShown.size(); ++index) {
            QCOMPARE(attached(child(*layout, index))->labelVisible(), labelsShown.at(index));
            QVERIFY(attached(child(*layout, index))->iconVisible());
        }
        // What was hidden comes back as soon as there is room.
        layout->setWidth(400);
        for (int index = 0; index < labelsShown.size(); ++index)
            QVERIFY(attached(child(*layout, index))->labelVisible());
        // The bindings have widened the children to 80 again, so the filling child gets what 270
        // leaves.
        QCOMPARE(child(*layout, 3)->width(), 400.0 - 270.0);
    }

    // A width of 250 hides the label of the first child alone, so its signals can be counted
    // exactly.
    void reportsTheHiddenParts()
    {
        const auto layout = create(partsRow());
        PriorityLayoutAttached *first = attached(child(*layout, 0));
        QSignalSpy labelVisibleChanged(first, &PriorityLayoutAttached::labelVisibleChanged);
        QSignalSpy visibleChanged(first, &PriorityLayoutAttached::visibleChanged);
        layout->setWidth(250);
        QCOMPARE(labelVisibleChanged.size(), 1);
        QCOMPARE(labelVisibleChanged.at(0).at(0).toBool(), false);
        // visibleChanged comes with a change of either part, even where visible() stays true, as
        // it does here because the icon is still shown.
        QCOMPARE(visibleChanged.size(), 1);
        QVERIFY(first->visible());
        QCOMPARE(child(*layout, 0)->width(), 20.0);
    }

    void centresAcrossTheRowUnlessFilling()
    {
        const auto layout = create(QByteArrayLiteral("PriorityLayout { width: 300; height: 100;"
                                                     " Item { width: 40; height: 20 }"
                                                     " Item { y: 33; width: 40; PriorityLayout.fillHeight: true } }"));
        // Half of the free height: (100 - 20) / 2 = 40.
        QCOMPARE(child(*layout, 0)->y(), 40.0);
        QCOMPARE(child(*layout, 1)->height(), 100.0);
        // A child that fills the height starts at 0, so its own y of 33 is overwritten.
        QCOMPARE(child(*layout, 1)->y(), 0.0);
    }

    void laysOutColumnsTopToBottom()
    {
        // In a column the roles of the axes change: fillHeight shares out the room along the
        // layout, and fillWidth stretches a child across it.
        const auto layout = create(QByteArrayLiteral("PriorityLayout { direction: PriorityLayout.TopToBottom;"
                                                     " spacing: 8; width: 100; height: 300;"
                                                     " Item { width: 40; height: 40 }"
                                                     " Item { width: 100; height: 50; PriorityLayout.fillWidth: true }"
                                                     " Item { height: 10; PriorityLayout.fillHeight: true } }"));
        // Centred across the column: (100 - 40) / 2 = 30.
        QCOMPARE(child(*layout, 0)->x(), 30.0);
        QCOMPARE(child(*layout, 1)->y(), 48.0);
        QCOMPARE(child(*layout, 1)->width(), 100.0);
        // 48 + 50 + 8 = 106, and the filling child takes the 194 left of 300.
        QCOMPARE(child(*layout, 2)->y(), 106.0);
        QCOMPARE(child(*layout, 2)->height(), 194.0);
    }

    void followsChildrenAddedAndRemoved()
    {
        const auto layout = create(QByteArrayLiteral("PriorityLayout { spacing: 8; width: 300; height: 50;"
                                                     " Item { PriorityLayout.fillWidth: true; height: 10 } }"));
        QQuickItem *filling = child(*layout, 0);
        QCOMPARE(filling->width(), 300.0);
        {
            // setParentItem() makes the layout the visual parent but not the owner, so this item
            // is destroyed at the end of the block, which takes it out of the row while the layout
            // lives on.
            QQuickItem added;
            added.setSize({ 92, 10 });
            added.setParentItem(layout.get());
            // 300 - 92 - 8 = 200, and the added child follows after the gap, at 208.
            QCOMPARE(filling->width(), 200.0);
            QCOMPARE(added.x(), 208.0);
            // The row follows the stacking order of the children, so this puts the filling child
            // second. Its place is checked after the spacing has changed too: 92 + 10 = 102,
            // leaving 198.
            filling->stackAfter(&added);
            layout->setSpacing(10);
            QCOMPARE(filling->x(), 102.0);
            QCOMPARE(filling->width(), 198.0);
        }
        QCOMPARE(filling->x(), 0.0);
        QCOMPARE(filling->width(), 300.0);
    }

    void attachedObjectSignalsOnlyChanges()
    {
        // The attached object is used here without a layout or an item, which leaves its own
        // setters as the source of the signals.
        QObject child;
        PriorityLayoutAttached attachedObject(&child);
        QCOMPARE(attachedObject.iconPriority(), std::numeric_limits<int>::max());
        QCOMPARE(attachedObject.labelPriority(), std::numeric_limits<int>::max());
        QVERIFY(!attachedObject.fillWidth());
        QVERIFY(!attachedObject.fillHeight());
        QSignalSpy iconPriorityChanged(&attachedObject, &PriorityLayoutAttached::iconPriorityChanged);
        QSignalSpy visibleChanged(&attachedObject, &PriorityLayoutAttached::visibleChanged);
        attachedObject.setIconPriority(3);
        attachedObject.setIconPriority(3);
        QCOMPARE(iconPriorityChanged.size(), 1);
        QCOMPARE(iconPriorityChanged.at(0).at(0).toInt(), 3);
        attachedObject.setIconVisible(false);
        // visible() stays true until both the icon and the label are hidden.
        QVERIFY(attachedObject.visible());
        attachedObject.setLabelVisible(false);
        QVERIFY(!attachedObject.visible());
        attachedObject.setLabelVisible(false);
        // One signal for the icon and one for the label; hiding the label a second time adds none.
        QCOMPARE(visibleChanged.size(), 2);
    }

    void spacingIgnoresFuzzyEqualValues()
    {
        PriorityLayout layout;
        QSignalSpy spacingChanged(&layout, &PriorityLayout::spacingChanged);
        QSignalSpy directionChanged(&layout, &PriorityLayout::directionChanged);
        layout.setSpacing(8);
        // The two doubles differ, but by far less than qFuzzyCompare() tells apart, so the setter
        // has to take them as equal.
        layout.setSpacing(8 + 1e-14);
        // A new layout already runs from left to right, so this sets nothing new.
        layout.setDirection(PriorityLayout::LeftToRight);
        QCOMPARE(spacingChanged.size(), 1);
        QCOMPARE(directionChanged.size(), 0);
    }

private:
    // Children 0 to 2 have labels of priority 1 to 3, and child 3 fills the rest; the tests above
    // rely on these indexes.
    static QByteArray partsRow()
    {
        return "PriorityLayout { spacing: 10; width: 300; height: 50; " + partsChild(1) + partsChild(2) + partsChild(3)
            + " Item { PriorityLayout.fillWidth: true; height: 10 } }";
    }

    // Returns null, after a warning with the errors, if the QML cannot be created, and null too if
    // its root is not a PriorityLayout.
    std::unique_ptr<PriorityLayout> create(const QByteArray &body)
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport Misc\n" + body, QUrl());
        std::unique_ptr<QObject> object(component.create());
        if (!object)
            qWarning() << component.errors();
        auto *layout = qobject_cast<PriorityLayout *>(object.get());
        // Ownership moves to the returned pointer once the cast has succeeded; otherwise `object`
        // still deletes what was created.
        if (layout)
            object.release();
        return std::unique_ptr<PriorityLayout>(layout);
    }

    // The index is a position in the stacking order. It matches the order in the QML text until a
    // child is added or restacked.
    static QQuickItem *child(const PriorityLayout &layout, int index) { return layout.childItems().at(index); }

    static PriorityLayoutAttached *attached(QQuickItem *item)
    {
        // With true, the attached object is created for a child whose QML never mentions
        // PriorityLayout, so such children can be asked too.
        return qobject_cast<PriorityLayoutAttached *>(qmlAttachedPropertiesObject<PriorityLayout>(item, true));
    }

    // As a member the engine outlives the layouts, which are local to the tests.
    QQmlEngine m_engine;
};

QTEST_MAIN(PriorityLayoutTest)
#include "priority_layout_test.moc"
