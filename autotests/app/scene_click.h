#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

// Clicks the middle of the item. The positioners place their items when the window polishes, before it
// synchronizes a frame: a click aimed before that, right after something changed the scene, lands where
// the items were. No frame is being synchronized while this thread runs, so the next one was polished
// after now.
inline void clickItem(QQuickWindow *window, QQuickItem *target)
{
    QVERIFY(target);
    QSignalSpy synchronized(window, &QQuickWindow::afterSynchronizing);
    window->update();
    QVERIFY(synchronized.wait());
    QTest::mouseClick(
        window, Qt::LeftButton, {}, target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
}
