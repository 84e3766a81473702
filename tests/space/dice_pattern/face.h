#pragma once

#include <QObject>
#include <QString>

#include "misc/registered_in_qml.h"

namespace Tests::Space::DicePattern {

// One face of a die: a picture of the test pack's images folder or a capital letter, turned by
// quarter turns.
class Face final : public QObject, public Misc::RegisteredInQml<Face>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Face)
    Q_PROPERTY(QString content READ content CONSTANT)
    // A multiple of 90 that only grows, so that the scene animates every turn the same way round.
    Q_PROPERTY(int rotationDeg READ rotationDeg NOTIFY rotationDegChanged)
    // Laid by the question itself: it cannot be moved.
    Q_PROPERTY(bool alreadyPlaced READ alreadyPlaced CONSTANT)
    Q_PROPERTY(bool placed READ placed NOTIFY placedChanged)

public:
    Face(QObject *parent, const QString &content, int rotationDeg, bool alreadyPlaced);
    ~Face() override = default;

    QString content() const;
    int rotationDeg() const;
    bool alreadyPlaced() const;
    bool placed() const;
    void setPlaced(bool placed);

    // Whether two turns bring a face to the same position, whatever their signs and sizes.
    static bool sameTurn(int first, int second);

    Q_INVOKABLE void rotate();

signals:
    void rotationDegChanged(int rotationDeg);
    void placedChanged(bool placed);

private:
    const QString m_content;
    int m_rotationDeg;
    const bool m_alreadyPlaced;
    bool m_placed;
};

} // namespace Tests::Space::DicePattern
