#pragma once

#include <memory>

#include "core/statements/painted_statement.h"
#include "tests/reasoning/tubes_and_balls/situation.h"

namespace Tests::Reasoning::TubesAndBalls {

// A situation painted as its tubes side by side, each ball a numbered disc of its own colour.
class Statement final : public Core::Statements::PaintedStatement
{
    Q_DISABLE_COPY_MOVE(Statement)

public:
    static constexpr int tubeWidth = 96;
    static constexpr int height = 228;

    explicit Statement(std::shared_ptr<const Situation> situation);
    ~Statement() override = default;

    const Situation &situation() const;

    static QColor ballColor(quint32 ball);
    // The height between two balls of a tube follows the number of tubes, not their capacities.
    static int ballStep(std::size_t tubes);
    // How many balls a tube shows without drawing above the item.
    static quint32 ballsShown(std::size_t tubes);

    QSizeF implicitSize() const override;
    void paint(QPainter *painter) const override;

private:
    const std::shared_ptr<const Situation> m_situation;
};

} // namespace Tests::Reasoning::TubesAndBalls
