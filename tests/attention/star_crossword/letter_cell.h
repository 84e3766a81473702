#pragma once

#include <QChar>
#include <QObject>
#include <QPoint>

#include "misc/registered_in_qml.h"

namespace Tests::Attention::StarCrossword {

// One square of the star. A cell where two slots cross holds the letters of both words placed there:
// the first placed is the primary letter, the second the secondary one; a space stands for no letter.
class LetterCell final : public QObject, public Misc::RegisteredInQml<LetterCell>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LetterCell)
    Q_PROPERTY(QPoint position READ position CONSTANT)
    Q_PROPERTY(QChar primaryLetter READ primaryLetter NOTIFY primaryLetterChanged)
    Q_PROPERTY(QChar secondaryLetter READ secondaryLetter NOTIFY secondaryLetterChanged)
    Q_PROPERTY(bool conflicting READ conflicting NOTIFY conflictingChanged)
    Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged)

public:
    static constexpr QChar empty = u' ';

    LetterCell(QPoint position, QObject *parent);
    ~LetterCell() override = default;

    QPoint position() const;
    QChar primaryLetter() const;
    void setPrimaryLetter(QChar letter);
    QChar secondaryLetter() const;
    void setSecondaryLetter(QChar letter);
    // Two words placed here disagree.
    bool conflicting() const;
    bool hovered() const;
    void setHovered(bool hovered);

signals:
    void primaryLetterChanged();
    void secondaryLetterChanged();
    void conflictingChanged();
    void hoveredChanged();

private:
    const QPoint m_position;
    QChar m_primaryLetter = empty;
    QChar m_secondaryLetter = empty;
    bool m_hovered = false;
};

} // namespace Tests::Attention::StarCrossword
