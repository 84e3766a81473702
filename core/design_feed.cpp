/*
 * Keeps one process-wide set of design values behind a single mutex. Setters store a value and
 * getters return a copy made under the lock, while the spacing and font sizes are computed from
 * the stored ratios at each call. Nothing is signalled on a change, so a reader sees it at its
 * next read. Each call locks on its own: two getters in a row may straddle an update.
 */
#include "core/design_feed.h"

#include <QMutex>
#include <QMutexLocker>

namespace Core {

namespace {

struct Values
{
    // Guards every other field of the struct; it is not recursive.
    QMutex mutex;
    QColor foregroundColor;
    QColor backgroundColor;
    QColor disabledLowColor;
    double scaleFactor = 1.0;
    double fontRatio = 1.0;
};

Values &values()
{
    // Created on first use, and the language makes that initialisation safe when several threads
    // arrive together.
    static Values instance;
    return instance;
}

} // namespace

QColor DesignFeed::foregroundColor()
{
    const QMutexLocker locker(&values().mutex);
    return values().foregroundColor;
}

void DesignFeed::setForegroundColor(const QColor &color)
{
    const QMutexLocker locker(&values().mutex);
    values().foregroundColor = color;
}

double DesignFeed::scaleFactor()
{
    const QMutexLocker locker(&values().mutex);
    return values().scaleFactor;
}

void DesignFeed::setScaleFactor(double scaleFactor)
{
    const QMutexLocker locker(&values().mutex);
    values().scaleFactor = scaleFactor;
}

double DesignFeed::mediumSpacing()
{
    // Takes no lock itself because scaleFactor() does, and locking the same mutex twice on one
    // thread would deadlock. A factor of 1.5 gives 27.
    return 18 * scaleFactor();
}

QColor DesignFeed::backgroundColor()
{
    const QMutexLocker locker(&values().mutex);
    return values().backgroundColor;
}

void DesignFeed::setBackgroundColor(const QColor &color)
{
    const QMutexLocker locker(&values().mutex);
    values().backgroundColor = color;
}

QColor DesignFeed::disabledLowColor()
{
    const QMutexLocker locker(&values().mutex);
    return values().disabledLowColor;
}

void DesignFeed::setDisabledLowColor(const QColor &color)
{
    const QMutexLocker locker(&values().mutex);
    values().disabledLowColor = color;
}

double DesignFeed::fontRatio()
{
    const QMutexLocker locker(&values().mutex);
    return values().fontRatio;
}

void DesignFeed::setFontRatio(double fontRatio)
{
    const QMutexLocker locker(&values().mutex);
    values().fontRatio = fontRatio;
}

double DesignFeed::normalFontSize()
{
    // The lock is taken inside fontRatio(), as in mediumSpacing. A ratio of 1.25 gives 15 here and
    // 20 for the lead size.
    return 12 * fontRatio();
}

double DesignFeed::leadFontSize()
{
    return 16 * fontRatio();
}

} // namespace Core
