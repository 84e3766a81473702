#pragma once

#include <QList>
#include <QQuickItem>
#include <QTest>

// Every Image item under root has loaded its picture, and there are count of them: the scene shows
// each picture of the pack it names.
inline void verifyLoadedPictures(QQuickItem *root, qsizetype count)
{
    QVERIFY(root);
    QList<QQuickItem *> pending { root };
    qsizetype shown = 0;
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeLast();
        pending.append(item->childItems());
        if (!item->inherits("QQuickImage"))
            continue;
        ++shown;
        // QQuickImageBase::Ready.
        QTRY_COMPARE(item->property("status").toInt(), 1);
    }
    QCOMPARE(shown, count);
}
