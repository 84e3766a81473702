#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

// The positioners place their items when the window polishes, before it synchronizes a frame: a click
// aimed before that, right after something changed the scene, lands where the items were. No frame is
// being synchronized while this thread runs, so the next one was polished after now.
inline void waitForLayout(QQuickWindow *window)
{
    QSignalSpy synchronized(window, &QQuickWindow::afterSynchronizing);
    window->update();
    QVERIFY(synchronized.wait());
}

// Clicks the middle of the item, once the window has laid out what changed.
inline void clickItem(QQuickWindow *window, QQuickItem *target)
{
    QVERIFY(target);
    waitForLayout(window);
    if (QTest::currentTestFailed())
        return;
    QTest::mouseClick(
        window, Qt::LeftButton, {}, target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
}
