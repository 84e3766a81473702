#pragma once

#include <memory>

#include <QColor>
#include <QPointer>
#include <QVariantAnimation>

#include "core/answers/answer.h"
#include "tests/space/cube_stacks/grid.h"

namespace Tests::Space::CubeStacks {

class StackItem;

// One picture of a board of stacks, turned about the vertical axis. Its selection is its checkable
// wrapper's; when the correction is shown the picture turns back to 0° in 3 s.
class StackAnswer final : public Core::Answers::Answer
{
    Q_DISABLE_COPY_MOVE(StackAnswer)

public:
    static constexpr int turnBackMs = 3000;

    // An n × n board of zeros, no colour, no turn.
    explicit StackAnswer(quint64 side);
    ~StackAnswer() override = default;

    bool answered() const override;
    bool verified() const override;
    bool hasCorrection() const override;
    // The picture, with the board, the colour and the current turn; the setup function is not used.
    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn = {}) const override;

    // The turn, stored as given, and the turn back from it modulo 360.
    void setAngle(float angle);
    float angle() const;
    void markVerified();
    void startAnimation();
    QVariantAnimation &animation() { return m_animation; }

    std::shared_ptr<Grid> grid;
    QColor colour;

private:
    bool m_verified = false;
    float m_angle = 0;
    QVariantAnimation m_animation;
    mutable QPointer<StackItem> m_item;
};

} // namespace Tests::Space::CubeStacks
