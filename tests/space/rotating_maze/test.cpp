/*
 * Turns a variant's three parameters into a rotating maze question. It checks them as 64-bit
 * values, logs and returns null for those out of range, then draws the maze and its starting angle
 * from the same random source and hands both to the new question.
 */
#include "tests/space/rotating_maze/test.h"

#include <limits>

#include <QDebug>

#include "core/tests/random_source.h"
#include "models/test_variant.h"
#include "tests/space/rotating_maze/question.h"

using namespace Qt::StringLiterals;

namespace Tests::Space::RotatingMaze {

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &)
{
    const qint64 rows = variant->longParameter("maze_row_count"_L1);
    const qint64 columns = variant->longParameter("maze_column_count"_L1);
    const qint64 speed = variant->longParameter("rotation_speed_deg_per_s"_L1);
    // Checked before the casts to quint64 below, where a negative side would wrap to a huge one.
    if (rows < 1 || columns < 1 || rows > mostCells || columns > mostCells) {
        qWarning().nospace() << "A maze of " << rows << " by " << columns << " cells is not within 1 to " << mostCells
                             << " a side: no question is made";
        return nullptr;
    }
    // Any whole number of degrees a second, past a turn too.
    if (speed < std::numeric_limits<qint32>::min() || speed > std::numeric_limits<qint32>::max()) {
        qWarning().nospace() << "A turn of " << speed << " degrees a second is beyond 32 bits: no question is made";
        return nullptr;
    }
    Maze maze(quint64(rows), quint64(columns), random);
    // Drawn after the maze from the same source, so swapping the two could change both for a given
    // random sequence.
    const double angle = 360 * random.uniformReal();
    // The step runs about sixty times a second.
    return new Question(std::move(maze), angle, double(speed) / 60);
}

} // namespace Tests::Space::RotatingMaze
