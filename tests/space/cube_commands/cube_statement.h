#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QMatrix4x4>
#include <QPointer>
#include <QVarLengthArray>
#include <QVariantAnimation>

#include "core/statements/statement.h"
#include "tests/space/cube_view/cube_face_painter.h"

namespace Tests::Space {
class CubeViewItem;
}

namespace Tests::Space::CubeCommands {

// Command codes: quarter turns about the scene's axes (x right, y up, z toward the viewer).
enum Command { Front = 0, Back = 1, Left = 2, Right = 3 };

// Multiplies matrix by progress × a quarter turn of the command: front +x, back −x, left +z, right −z.
void quarterTurn(int command, QMatrix4x4 &matrix, float progress);
// The face (0 front, 1 top, 2 back, 3 left, 4 bottom, 5 right) where the command brings what lies on face.
int faceAfter(int face, int command);

// The see-through cube marked on the start face. Once its question is completed, browsing the command
// pages rolls it through the commands, a quarter turn of 500 ms per step.
class CubeStatement final : public Core::Statements::Statement
{
    Q_DISABLE_COPY_MOVE(CubeStatement)

public:
    static constexpr int turnMs = 500;

    CubeStatement(std::shared_ptr<const CubeFaces> faces, std::vector<int> commands);
    ~CubeStatement() override = default;

    // The cube's view, kept to be rolled; the setup function is not used.
    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn = {}) const override;

    // Follows the command pages once the question is completed: page 0 is the start, page k shows the
    // cube after command k, a page past the commands the cube after all of them.
    void showCommand(int page);
    // The current command's turn at value, composed with the others into the cube's orientation.
    void animateRotation(float value);

    // The cube's orientation after the turns shown so far.
    QMatrix4x4 orientation() const;
    // The roll of the current command, for its scene and its tests to follow and drive.
    QVariantAnimation &animation() { return m_animation; }

    const std::shared_ptr<const CubeFaces> faces;
    const std::vector<int> commands;

private:
    mutable QPointer<CubeViewItem> m_item;
    QVarLengthArray<QMatrix4x4, 8> m_turns;
    QVariantAnimation m_animation;
    std::optional<int> m_currentCommand;
    int m_shownCommand = -1;
};

} // namespace Tests::Space::CubeCommands
