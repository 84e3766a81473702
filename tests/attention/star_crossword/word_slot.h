#pragma once

#include <array>

#include <QObject>
#include <QPoint>
#include <QPointer>

#include "misc/registered_in_qml.h"
#include "tests/attention/star_crossword/word_proposition.h"

namespace Tests::Attention::StarCrossword {

class LetterCell;

// A line of seven cells of the star that takes one word. Positions count rows in y and half-cells in
// x, so that the diagonals step by one in both.
class WordSlot final : public QObject, public Misc::RegisteredInQml<WordSlot>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WordSlot)
    Q_PROPERTY(Direction direction READ direction CONSTANT)
    // Where the scene puts the slot's button: one step before the first letter.
    Q_PROPERTY(QPoint buttonPosition READ buttonPosition CONSTANT)
    Q_PROPERTY(bool filled READ filled NOTIFY filledChanged)
    // Filled, and no word crossing it disagrees with it.
    Q_PROPERTY(bool correct READ correct NOTIFY correctChanged)
    // Whether its cells are shown as under the pointer; writing it marks all seven.
    Q_PROPERTY(bool hovered READ hovered WRITE setHovered NOTIFY hoveredChanged)

public:
    static constexpr std::size_t length = 7;
    using Cells = std::array<LetterCell *, length>;

    enum Direction {
        LeftToRight = 0,
        DiagonalDown = 1,
        DiagonalUp = 2,
    };
    Q_ENUM(Direction)

    static QPoint step(Direction direction);

    // cells are the slot's own, from its first letter on.
    WordSlot(QPoint firstPosition, Direction direction, const Cells &cells, QObject *parent);
    ~WordSlot() override = default;

    Direction direction() const;
    QPoint buttonPosition() const;
    bool filled() const;
    bool correct() const;
    bool hovered() const;
    void setHovered(bool hovered);

    const Cells &cells() const;
    // Null while the slot is empty.
    WordProposition *proposition() const;
    void setProposition(WordProposition *proposition);
    // Announces a change of correct since the last call.
    void updateCorrect();

signals:
    void filledChanged();
    void correctChanged();
    void hoveredChanged();

private:
    const QPoint m_firstPosition;
    const Direction m_direction;
    const Cells m_cells;
    QPointer<WordProposition> m_proposition;
    bool m_correct = false;
};

} // namespace Tests::Attention::StarCrossword
