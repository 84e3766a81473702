#pragma once

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Multitasking::FourTaskPsychometric {

// An unreliable keyboard: one engine draw a press, lost when it falls below the rate in percent.
bool keypressLost(Core::Tests::RandomSource &random, int failureRate);

} // namespace Tests::Multitasking::FourTaskPsychometric
