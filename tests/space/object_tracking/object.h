#pragma once

#include <QObject>
#include <QPointF>
#include <QString>

#include "misc/registered_in_qml.h"

namespace Tests::Space::ObjectTracking {

// One picture of the map or of the upper view, placed in the unit square.
class Object final : public QObject, public Misc::RegisteredInQml<Object>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Object)
    // The file name within the kind's picture folder.
    Q_PROPERTY(QString imageName READ imageName CONSTANT)
    Q_PROPERTY(QPointF position READ position CONSTANT)
    // "A" to "E", or empty for an unlettered picture.
    Q_PROPERTY(QString letter READ letterText CONSTANT)
    Q_PROPERTY(bool reference READ reference CONSTANT)

public:
    Object(QObject *parent, const QString &imageName, QPointF position, QChar letter, bool reference);
    ~Object() override = default;

    // The same picture, letter and mark at another place.
    Object *movedTo(QPointF position) const;

    QString imageName() const;
    QPointF position() const;
    QChar letter() const;
    QString letterText() const;
    bool reference() const;

private:
    const QString m_imageName;
    const QPointF m_position;
    const QChar m_letter;
    const bool m_reference;
};

} // namespace Tests::Space::ObjectTracking
