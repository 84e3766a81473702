#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "support/find_item.h"

// The positioners place their items when the window polishes, before it synchronizes a frame: a click
// aimed before that, right after something changed the scene, lands where the items were. No frame is
// being synchronized while this thread runs, so the next one was polished after now. The threaded render
// loop announces the synchronization on its own thread: the announcement is queued to this one, where
// alone the flag is read and written, and the receiver takes any still queued along when it goes.
inline void waitForLayout(QQuickWindow *window)
{
    bool synchronized = false;
    const QObject receiver;
    QObject::connect(
        window, &QQuickWindow::afterSynchronizing, &receiver, [&synchronized] { synchronized = true; },
        Qt::QueuedConnection);
    window->update();
    QVERIFY(QTest::qWaitFor([&synchronized] { return synchronized; }));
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

// Picks the option at index of a scene whose options are the items named prefix + index and are
// also picked with the number keys from 1: with a click, or with the key once the scene has the focus.
inline void pickOption(QQuickWindow *window, QQuickItem *scene, const QString &prefix, int index, bool byKey)
{
    if (byKey) {
        scene->forceActiveFocus();
        QTest::keyClick(window, Qt::Key(Qt::Key_1 + index));
        return;
    }
    clickItem(window, TestSupport::findItem(scene, prefix + QString::number(index)));
}
