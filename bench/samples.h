#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

namespace Bench {

// By nearest rank: a time that one iteration really took.
inline double quantile(std::vector<double> &values, double q)
{
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(values.size())));
    const auto nth = values.begin() + static_cast<std::ptrdiff_t>(std::max<std::size_t>(rank, 1) - 1);
    std::nth_element(values.begin(), nth, values.end());
    return *nth;
}

// The work of each iteration timed on its own, and nothing else of it: the iteration's time for the
// library, and the median and the 99th percentile over the iterations as counters.
class Samples final
{
public:
    template <typename Work> auto time(benchmark::State &state, Work &&work)
    {
        const auto start = std::chrono::steady_clock::now();
        auto result = work();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        m_microseconds.push_back(elapsed.count() * 1e6);
        return result;
    }

    void report(benchmark::State &state)
    {
        if (m_microseconds.empty())
            return;
        state.counters["median_us"] = quantile(m_microseconds, 0.5);
        state.counters["p99_us"] = quantile(m_microseconds, 0.99);
    }

private:
    std::vector<double> m_microseconds;
};

} // namespace Bench
