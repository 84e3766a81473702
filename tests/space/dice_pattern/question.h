#pragma once

#include <array>

#include <QList>
#include <QQmlListProperty>
#include <QStringList>

#include "core/questions/question.h"
#include "tests/space/dice_pattern/face.h"

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Space::DicePattern {

// A reference die and the same die rolled, some of its faces laid, the others in a pool to drag onto
// it and turn. Directions 0 to 5 index every list; (0, 2), (1, 4) and (3, 5) are opposite.
class Question final : public Core::Questions::Question
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Question)
    // Picture faces: their turn does not count.
    Q_PROPERTY(bool facesSymetrical READ facesSymetrical CONSTANT)
    Q_PROPERTY(QQmlListProperty<Tests::Space::DicePattern::Face> referenceFaces READ referenceFaceList CONSTANT)
    // Null where no face lies.
    Q_PROPERTY(QQmlListProperty<Tests::Space::DicePattern::Face> userFaces READ userFaceList NOTIFY userFacesChanged)
    Q_PROPERTY(QQmlListProperty<Tests::Space::DicePattern::Face> correctFaces READ correctFaceList CONSTANT)
    // Changes with userFacesChanged.
    Q_PROPERTY(QQmlListProperty<Tests::Space::DicePattern::Face> draggableFaces READ draggableFaceList CONSTANT)

public:
    static constexpr int directionCount = 6;
    using Faces = std::array<Face *, directionCount>;

    // Picture faces from imageNames when it holds more than five, letters otherwise; the difficulty
    // sets how many faces are laid already, from five at 1 down to two at 4 and beyond.
    Question(Core::Tests::RandomSource &random, const QStringList &imageNames, int difficulty);
    ~Question() override = default;

    static int oppositeOf(int direction);

    QUrl qmlUrl() const override;
    int score() const override;
    unsigned int maxScore() const override;
    bool userCanGoToNext() const override;

    bool facesSymetrical() const;
    const Faces &referenceFaces() const;
    const Faces &userFaces() const;
    const Faces &correctFaces() const;
    const QList<Face *> &draggableFaces() const;

    // A laid face goes back to the end of the pool; a face the question laid itself does not move.
    Q_INVOKABLE void startFaceDrag(Tests::Space::DicePattern::Face *sourceFace);
    // Onto a direction that holds a face, that face goes back to the end of the pool.
    Q_INVOKABLE void completeFaceDrag(int targetDirection);
    Q_INVOKABLE void cancelFaceDrag();
    // True for a direction outside 0 to 5.
    Q_INVOKABLE bool isDirectionCorrectlyPlaced(int direction) const;

signals:
    void userFacesChanged();

private:
    bool matches(int direction) const;
    QQmlListProperty<Face> referenceFaceList();
    QQmlListProperty<Face> userFaceList();
    QQmlListProperty<Face> correctFaceList();
    QQmlListProperty<Face> draggableFaceList();

    const bool m_facesSymetrical;
    Faces m_referenceFaces {};
    Faces m_userFaces {};
    Faces m_correctFaces {};
    QList<Face *> m_draggableFaces;
    Face *m_draggedFace = nullptr;
};

} // namespace Tests::Space::DicePattern
