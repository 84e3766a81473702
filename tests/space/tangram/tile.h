#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include "misc/registered_in_qml.h"

namespace Tests::Space::Tangram {

// One piece of the reference figure, or one cell of the matrix showing a copy of it.
class Tile final : public QObject, public Misc::RegisteredInQml<Tile>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tile)
    Q_PROPERTY(QString imagePath READ imagePath CONSTANT)
    // Invalid on the reference pieces; in the matrix, one colour per letter.
    Q_PROPERTY(QColor color READ color CONSTANT)
    // The number of earlier matrix cells of the same letter; -1 on the reference pieces.
    Q_PROPERTY(int rank READ rank CONSTANT)
    Q_PROPERTY(QString letter READ letterText CONSTANT)

public:
    Tile(QObject *parent, const QString &imagePath, QChar letter, const QColor &color = {}, int rank = -1);
    ~Tile() override = default;

    QString imagePath() const;
    QColor color() const;
    int rank() const;
    QChar letter() const;
    QString letterText() const;

private:
    const QString m_imagePath;
    const QChar m_letter;
    const QColor m_color;
    const int m_rank;
};

} // namespace Tests::Space::Tangram
