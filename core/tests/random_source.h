#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <limits>
#include <type_traits>

#include <QtGlobal>

namespace Core::Tests {

// The seed of a test instance and the 64-bit Mersenne Twister drawn from by every question of it:
// the same variant and seed must give the same questions on every machine, so the engine and the
// draws below are written out here instead of relying on a standard library's distributions, whose
// algorithms are not fixed by the standard. The source is itself a uniform random bit generator;
// kinds may use raw outputs (an output modulo 100) besides the draws below.
class RandomSource final
{
public:
    using result_type = quint64;

    explicit RandomSource(quint64 seed);
    // Copying would let two questions draw the same numbers without anybody noticing: a copy is asked for
    // by name.
    RandomSource &operator=(const RandomSource &) = delete;

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

    quint64 seed() const;

    // One engine output.
    result_type operator()();

    // A source in this one's state that draws on its own from there: for what draws while a question runs
    // without moving the draws of the questions still to be made.
    RandomSource copy() const;

    // Uniform in [a, b]; a must not exceed b.
    template <typename T> T uniformInt(T a, T b)
    {
        static_assert(std::is_integral_v<T> && sizeof(T) <= sizeof(quint64));
        Q_ASSERT(a <= b);
        const quint64 lower = static_cast<quint64>(a);
        return static_cast<T>(lower + uniformOffset(static_cast<quint64>(b) - lower));
    }

    // Uniform in [0, 1), and in [a, b).
    double uniformReal();
    double uniformReal(double a, double b);
    // The same in single precision, from one output converted to float.
    float uniformFloat(float a, float b);

    // Fisher-Yates from the second element on, two positions per draw while the squared length fits in
    // 64 bits. A sequence of fewer than two elements draws nothing.
    template <typename RandomAccessIterator> void shuffle(RandomAccessIterator first, RandomAccessIterator last)
    {
        if (first == last)
            return;
        const auto n = static_cast<quint64>(last - first);
        if (max() / n >= n) {
            quint64 i = 1;
            if (n % 2 == 0) {
                std::iter_swap(first + 1, first + uniformInt<quint64>(0, 1));
                i = 2;
            }
            for (; i < n; i += 2) {
                const quint64 x = uniformInt<quint64>(0, (i + 1) * (i + 2) - 1);
                std::iter_swap(first + i, first + x / (i + 2));
                std::iter_swap(first + i + 1, first + x % (i + 2));
            }
            return;
        }
        for (quint64 i = 1; i < n; ++i)
            std::iter_swap(first + i, first + uniformInt<quint64>(0, i));
    }

    template <typename Container> void shuffle(Container &container)
    {
        shuffle(std::begin(container), std::end(container));
    }

private:
    static constexpr std::size_t StateSize = 312;

    RandomSource(const RandomSource &) = default;

    // Uniform in [0, range]: the whole range is one output, anything narrower multiply-and-reject.
    quint64 uniformOffset(quint64 range);
    void regenerate();

    quint64 m_seed;
    std::array<quint64, StateSize> m_state;
    std::size_t m_position;
};

} // namespace Core::Tests
