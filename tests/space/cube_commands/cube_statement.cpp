/*
 * Keeps one matrix per command and multiplies them into the orientation of the shown cube. Once
 * the question is completed, a page change picks one turn to animate, and each animation value
 * rebuilds that turn's matrix and repaints the item if the orientation changed. The face table
 * describes the same quarter turns without matrices, so table and rotations must be changed
 * together.
 */
#include "tests/space/cube_commands/cube_statement.h"

#include <algorithm>
#include <array>
#include <utility>

#include "tests/space/cube_view/cube_view_item.h"

namespace Tests::Space::CubeCommands {

namespace {

// Rows by face, columns by command: the outward direction of the face turned by the command.
constexpr std::array<std::array<int, 4>, 6> after = { {
    { 4, 1, 0, 0 },
    { 0, 2, 3, 5 },
    { 1, 4, 2, 2 },
    { 3, 3, 4, 1 },
    { 2, 0, 5, 3 },
    { 5, 5, 1, 4 },
} };

QMatrix4x4 fullTurn(int command)
{
    QMatrix4x4 matrix;
    quarterTurn(command, matrix, 1);
    return matrix;
}

} // namespace

// rotate() multiplies on the right, so a caller passes an identity to get the bare turn. Front,
// +90 about x, takes the front face (+z) to the bottom (-y), which is the 4 in the table's first
// cell.
void quarterTurn(int command, QMatrix4x4 &matrix, float progress)
{
    const float angle = progress * 90;
    switch (command) {
    case Front:
        matrix.rotate(angle, 1, 0, 0);
        break;
    case Back:
        matrix.rotate(-angle, 1, 0, 0);
        break;
    case Left:
        matrix.rotate(angle, 0, 0, 1);
        break;
    default:
        matrix.rotate(-angle, 0, 0, 1);
        break;
    }
}

int faceAfter(int face, int command)
{
    return after[std::size_t(face)][std::size_t(command)];
}

CubeStatement::CubeStatement(std::shared_ptr<const CubeFaces> faces, std::vector<int> commands)
    : faces(std::move(faces))
    , commands(std::move(commands))
{
    // Resizing leaves matrices, a primitive type to the array, unset.
    m_turns.resize(qsizetype(this->commands.size()));
    for (QMatrix4x4 &turn : m_turns)
        turn.setToIdentity();
    m_animation.setDuration(turnMs);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        if (m_item)
            animateRotation(value.toFloat());
    });
    connect(&m_animation, &QVariantAnimation::stateChanged, this, [this] {
        if (m_item)
            animateRotation(m_animation.currentValue().toFloat());
    });
}

QQuickItem *CubeStatement::createVisualItem(QQuickItem *visualParent, SetupContextFunction) const
{
    if (!visualParent) {
        qCCritical(lc()) << "The commanded cube was asked for an item without a visual parent";
        return nullptr;
    }
    auto *item = new CubeViewItem(visualParent);
    item->faces = faces;
    item->translucent = true;
    // An item made late takes up the turns already shown. The latest item is the one that rolls,
    // and the guarded pointer becomes null when it goes.
    item->orientation = orientation();
    m_item = item;
    return item;
}

QMatrix4x4 CubeStatement::orientation() const
{
    // The latest command turns last, about the scene's axes.
    QMatrix4x4 orientation;
    for (const QMatrix4x4 &turn : m_turns)
        orientation = turn * orientation;
    return orientation;
}

void CubeStatement::animateRotation(float value)
{
    if (!m_currentCommand)
        return;
    // The turn is rebuilt from identity for each value, so steps do not add up: 0.5 means 45
    // degrees from the start of this turn.
    QMatrix4x4 &turn = m_turns[*m_currentCommand];
    turn.setToIdentity();
    quarterTurn(commands[std::size_t(*m_currentCommand)], turn, value);
    const QMatrix4x4 now = orientation();
    if (m_item && m_item->orientation != now) {
        m_item->orientation = now;
        m_item->update();
    }
}

void CubeStatement::showCommand(int page)
{
    // Until completion a page change leaves the cube and m_shownCommand alone, so browsing later
    // counts from -1, the start position.
    if (!questionCompleted())
        return;
    m_animation.stop();
    const int shown = page - 1;
    if (shown == m_shownCommand)
        return;
    const int n = int(commands.size());
    if (n > 0) {
        const int settled = std::min(m_shownCommand, shown);
        for (int i = 0; i < std::min(settled, n); ++i)
            m_turns[i] = fullTurn(commands[std::size_t(i)]);
        for (int i = std::max(settled + 1, 0); i < n; ++i)
            m_turns[i].setToIdentity();
        const int before = m_shownCommand;
        if (m_currentCommand) {
            animateRotation(1);
            m_currentCommand.reset();
        }
        // A single step moves the higher of the two commands: from page 2 to 3 index 2 turns on,
        // from 3 to 2 the same index turns back. With three commands page 4 gives index 3, past
        // the end, and starts no roll.
        const int moving = std::max(shown, before);
        if (moving >= 0 && moving < n) {
            m_currentCommand = moving;
            m_turns[moving].setToIdentity();
            const bool forward = shown > before;
            m_animation.setDirection(forward ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
            // Played backward, InCubic mirrors OutCubic: either roll starts fast and slows to
            // rest, with 0.875 of the way done at half time.
            m_animation.setEasingCurve(forward ? QEasingCurve::OutCubic : QEasingCurve::InCubic);
            m_animation.setStartValue(0.0f);
            m_animation.setEndValue(1.0f);
            m_animation.start();
        }
    }
    m_shownCommand = shown;
}

} // namespace Tests::Space::CubeCommands
