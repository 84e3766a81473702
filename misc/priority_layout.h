#pragma once

#include <QQmlEngine>

#include "misc/base_layout.h"
#include "misc/loggable.h"
#include "misc/priority_layout_attached.h"
#include "misc/registered_in_qml.h"

namespace Misc {

// Lays its shown children out one after another, centred across the axis unless they fill it; the
// children that fill along the axis share the room the others leave. When a row with filling children
// does not fit, the icons and labels of the children are hidden, lowest priority first, one priority
// level at a time, until it fits; they come back as soon as there is room again.
// Not final: the QML engine derives its element type from a creatable type.
class PriorityLayout : public BaseLayout,
                       public Loggable<PriorityLayout>,
                       public RegisteredInQml<PriorityLayout, AsCreatable>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PriorityLayout)
    QML_ATTACHED(Misc::PriorityLayoutAttached)

public:
    explicit PriorityLayout(QQuickItem *parent = nullptr);
    ~PriorityLayout() override = default;

    static PriorityLayoutAttached *qmlAttachedProperties(QObject *child);

    void relayout() override;

private:
    struct Placement;

    void layOut(Qt::Orientation orientation);
    Placement place(const QList<QQuickItem *> &children, int threshold, Qt::Orientation orientation);
};

} // namespace Misc
