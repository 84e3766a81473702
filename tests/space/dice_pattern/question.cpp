/*
 * Builds a die puzzle and runs the dragging that solves it. The constructor draws six different
 * symbols, rolls the die by a table row and splits the rolled faces between the user's die and a
 * pool. startFaceDrag() remembers a face and completeFaceDrag() or cancelFaceDrag() ends the drag;
 * a movable face is in the pool or on the die, not both. Scoring compares the user's die with the
 * rolled one, direction by direction.
 */
#include "tests/space/dice_pattern/question.h"

#include <algorithm>

#include "core/tests/random_source.h"
#include "tests/space/dice_pattern/test.h"

using namespace Qt::StringLiterals;

namespace Tests::Space::DicePattern {

namespace {

// Letters that read the same, or nearly, after a quarter or half turn.
const QString turnInvariantLetters = u"IHNOSXZ"_s;

// Which reference face comes to each direction after a roll, and turned by how much; one row per roll,
// the face that comes to direction 0 being the row number plus one.
struct Rolled
{
    int face;
    int turn;
};
// Each row uses every reference face once and keeps opposite faces opposite: in the first row
// faces 1 and 4 come to the opposite directions 0 and 2. A changed entry must keep both rules, or
// the roll is impossible for a real die.
constexpr Rolled rolls[5][Question::directionCount] = {
    { { 1, 0 }, { 2, 180 }, { 4, 180 }, { 3, 90 }, { 0, 0 }, { 5, -90 } },
    { { 2, 0 }, { 1, 180 }, { 0, 0 }, { 5, 0 }, { 4, 180 }, { 3, 0 } },
    { { 3, 0 }, { 1, -90 }, { 5, 0 }, { 2, 0 }, { 4, 90 }, { 0, 0 } },
    { { 4, 0 }, { 0, 0 }, { 1, 180 }, { 3, -90 }, { 2, 180 }, { 5, 90 } },
    { { 5, 0 }, { 1, 90 }, { 3, 0 }, { 0, 0 }, { 4, -90 }, { 2, 0 } },
};

QString drawSymbol(Core::Tests::RandomSource &random, const QStringList &names, bool pictures)
{
    if (pictures)
        return names.at(random.uniformInt<qsizetype>(0, names.size() - 1));
    // Draws again until the letter shows its turn, which leaves 19 of the 26 letters.
    QChar letter;
    do
        letter = QChar(u'A' + random.uniformInt<int>(0, 25));
    while (turnInvariantLetters.contains(letter));
    return letter;
}

// Draws count different directions by rejecting repeats, so count must not exceed six or the loop
// would not end.
QList<int> drawLaidDirections(Core::Tests::RandomSource &random, int count)
{
    QList<int> directions;
    while (directions.size() < count) {
        const int direction = random.uniformInt<int>(0, Question::directionCount - 1);
        if (!directions.contains(direction))
            directions.append(direction);
        // Two opposite faces would leave the candidate free to turn the die about their axis.
        if (count == 2 && directions.size() == 2 && Question::oppositeOf(directions.at(0)) == directions.at(1))
            directions.clear();
    }
    return directions;
}

// Wraps a member container without copying it, so QML reads its current content. Only a count and
// an element function are given, which leaves the list read-only for QML. The container must live
// as long as its owner, as members of the question do.
template <typename List> QQmlListProperty<Face> listOf(QObject *owner, List &faces)
{
    return QQmlListProperty<Face>(
        owner, &faces, [](QQmlListProperty<Face> *list) { return qsizetype(static_cast<List *>(list->data)->size()); },
        [](QQmlListProperty<Face> *list, qsizetype i) { return static_cast<List *>(list->data)->at(i); });
}

} // namespace

Question::Question(Core::Tests::RandomSource &random, const QStringList &imageNames, int difficulty)
    : m_facesSymetrical(imageNames.size() > 5)
{
    for (int direction = 0; direction < directionCount; ++direction) {
        QString symbol;
        // Only the faces before this direction are compared, as the later slots are still null.
        // The loop ends only if six different symbols exist, hence the need for more than five
        // pictures.
        do
            symbol = drawSymbol(random, imageNames, m_facesSymetrical);
        while (std::any_of(m_referenceFaces.begin(), m_referenceFaces.begin() + direction,
            [&symbol](const Face *face) { return face->content() == symbol; }));
        m_referenceFaces[direction] = new Face(this, symbol, 0, true);
    }
    const auto &roll = rolls[random.uniformInt<int>(0, 4)];
    for (int direction = 0; direction < directionCount; ++direction) {
        const Rolled rolled = roll[direction];
        m_correctFaces[direction] = new Face(this, m_referenceFaces[rolled.face]->content(), rolled.turn, true);
    }
    // Difficulty 1 lays 5 faces and difficulty 4 lays 2; the clamp makes 5 count as 4.
    const QList<int> laid = drawLaidDirections(random, 6 - std::clamp(difficulty, 1, 4));
    for (int direction = 0; direction < directionCount; ++direction) {
        const Face *correct = m_correctFaces[direction];
        // A laid face copies the rolled turn, while a pool face starts at 0, so that a letter
        // still has to be turned by the user.
        if (laid.contains(direction))
            m_userFaces[direction] = new Face(this, correct->content(), correct->rotationDeg(), true);
        else
            m_draggableFaces.append(new Face(this, correct->content(), 0, false));
    }
    // Without the shuffle the pool would list the faces in the order of their directions.
    random.shuffle(m_draggableFaces);
    connect(this, &Question::userFacesChanged, this, &Question::userCanGoToNextChanged);
    setCompleteOnLeave(1);
}

int Question::oppositeOf(int direction)
{
    constexpr int opposites[directionCount] = { 2, 4, 0, 5, 1, 3 };
    return opposites[direction];
}

QUrl Question::qmlUrl() const
{
    return Test::sceneUrl(u"Question.qml"_s);
}

// False for an empty direction. Letters must also have the right turn, where 270 stands for -90;
// pictures need only the right content.
bool Question::matches(int direction) const
{
    const Face *face = m_userFaces[direction];
    const Face *correct = m_correctFaces[direction];
    return face && face->content() == correct->content()
        && (m_facesSymetrical || Face::sameTurn(face->rotationDeg(), correct->rotationDeg()));
}

int Question::score() const
{
    // Faces laid by the question earn nothing. matches() comes first because it is false for a
    // null slot, which must not be dereferenced.
    int count = 0;
    for (int direction = 0; direction < directionCount; ++direction)
        count += matches(direction) && !m_userFaces[direction]->alreadyPlaced();
    return count;
}

// Counts the directions that are empty or hold a movable face. Dragging does not change the sum,
// since fixed faces stay: with 2 laid it is 4 throughout.
unsigned int Question::maxScore() const
{
    return unsigned(std::count_if(
        m_userFaces.begin(), m_userFaces.end(), [](const Face *face) { return !face || !face->alreadyPlaced(); }));
}

bool Question::userCanGoToNext() const
{
    return std::all_of(m_userFaces.begin(), m_userFaces.end(), [](const Face *face) { return face; });
}

bool Question::facesSymetrical() const
{
    return m_facesSymetrical;
}

const Question::Faces &Question::referenceFaces() const
{
    return m_referenceFaces;
}

const Question::Faces &Question::userFaces() const
{
    return m_userFaces;
}

const Question::Faces &Question::correctFaces() const
{
    return m_correctFaces;
}

const QList<Face *> &Question::draggableFaces() const
{
    return m_draggableFaces;
}

// Lifting a face off the die moves it to the pool at once, so a cancelled drag leaves it there and
// does not restore its direction.
void Question::startFaceDrag(Face *sourceFace)
{
    if (sourceFace && sourceFace->alreadyPlaced()) {
        m_draggedFace = nullptr;
        return;
    }
    m_draggedFace = sourceFace;
    const auto laid = std::find(m_userFaces.begin(), m_userFaces.end(), sourceFace);
    // The null test matters because a search for null would find an empty direction.
    if (!sourceFace || laid == m_userFaces.end())
        return;
    *laid = nullptr;
    sourceFace->setPlaced(false);
    m_draggableFaces.append(sourceFace);
    emit userFacesChanged();
}

void Question::completeFaceDrag(int targetDirection)
{
    // Ends the drag whatever follows, so a refused drop cannot be completed by a second call.
    Face *face = std::exchange(m_draggedFace, nullptr);
    if (!face || !m_draggableFaces.contains(face) || targetDirection < 0 || targetDirection >= directionCount)
        return;
    // A reference to the array element, so that the assignment below changes the die itself.
    Face *&slot = m_userFaces[targetDirection];
    if (slot && slot->alreadyPlaced())
        return;
    m_draggableFaces.removeOne(face);
    if (slot) {
        slot->setPlaced(false);
        m_draggableFaces.append(slot);
    }
    slot = face;
    face->setPlaced(true);
    // Sent after both the die and the pool have changed, as the scene reads the two on this
    // signal.
    emit userFacesChanged();
}

void Question::cancelFaceDrag()
{
    m_draggedFace = nullptr;
}

bool Question::isDirectionCorrectlyPlaced(int direction) const
{
    // The range is tested first, since matches() indexes the arrays unchecked.
    return direction < 0 || direction >= directionCount || matches(direction);
}

QQmlListProperty<Face> Question::referenceFaceList()
{
    return listOf(this, m_referenceFaces);
}

QQmlListProperty<Face> Question::userFaceList()
{
    return listOf(this, m_userFaces);
}

QQmlListProperty<Face> Question::correctFaceList()
{
    return listOf(this, m_correctFaces);
}

QQmlListProperty<Face> Question::draggableFaceList()
{
    return listOf(this, m_draggableFaces);
}

} // namespace Tests::Space::DicePattern
