/*
 * Decides at random whether a press is lost: a rate of 0 loses none, 100 loses all.
 */
#include "tests/multitasking/four_task_psychometric/key_press.h"

#include "core/tests/random_source.h"

namespace Tests::Multitasking::FourTaskPsychometric {

bool keypressLost(Core::Tests::RandomSource &random, int failureRate)
{
    return int(random() % 100) < failureRate;
}

} // namespace Tests::Multitasking::FourTaskPsychometric
