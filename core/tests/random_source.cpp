/*
 * Draws reproducible random numbers from one seed. The constructor fills the state words,
 * operator() scrambles and returns them one after another, and regenerate renews the whole block
 * when it is used up. All the other draws take their numbers from operator(), so an extra or
 * missing draw shifts everything drawn later.
 */
#include "core/tests/random_source.h"

#include <cmath>

namespace Core::Tests {

namespace {

constexpr std::size_t ShiftSize = 156;
constexpr quint64 MatrixA = 0xb5026f5aa96619e9ULL;
constexpr quint64 UpperMask = 0xffffffff80000000ULL;
constexpr quint64 LowerMask = 0x7fffffffULL;

} // namespace

// The position starts past the last word, so the first draw regenerates before it reads anything.
RandomSource::RandomSource(quint64 seed)
    : m_seed(seed)
    , m_position(StateSize)
{
    m_state[0] = seed;
    for (std::size_t i = 1; i < StateSize; ++i) {
        const quint64 previous = m_state[i - 1];
        m_state[i] = 6364136223846793005ULL * (previous ^ (previous >> 62)) + i;
    }
}

RandomSource RandomSource::copy() const
{
    return *this;
}

quint64 RandomSource::seed() const
{
    return m_seed;
}

RandomSource::result_type RandomSource::operator()()
{
    if (m_position >= StateSize)
        regenerate();
    quint64 z = m_state[m_position++];
    z ^= (z >> 29) & 0x5555555555555555ULL;
    z ^= (z << 17) & 0x71d67fffeda60000ULL;
    z ^= (z << 37) & 0xfff7eee000000000ULL;
    z ^= z >> 43;
    return z;
}

double RandomSource::uniformReal()
{
    const double value = static_cast<double>((*this)()) * 0x1p-64;
    // Outputs close to 2^64 round up to 2^64 when converted.
    return value < 1.0 ? value : std::nextafter(1.0, 0.0);
}

double RandomSource::uniformReal(double a, double b)
{
    return a + (b - a) * uniformReal();
}

float RandomSource::uniformFloat(float a, float b)
{
    const float value = static_cast<float>((*this)()) * 0x1p-64f;
    // Outputs within 2^39 of 2^64 round up to 2^64 when converted.
    const float unit = value < 1.0f ? value : std::nextafter(1.0f, 0.0f);
    return a + (b - a) * unit;
}

quint64 RandomSource::uniformOffset(quint64 range)
{
    // Here range + 1 would wrap to 0, and the modulo below would divide by it.
    if (range == max())
        return (*this)();
    const quint64 n = range + 1;
    auto product = static_cast<unsigned __int128>((*this)()) * n;
    if (static_cast<quint64>(product) < n) {
        // The threshold is 2^64 modulo n. For n = 6 it is 4, so low halves 0 to 3 are drawn again,
        // which leaves each of the six results equally many outputs.
        const quint64 threshold = (0 - n) % n;
        while (static_cast<quint64>(product) < threshold)
            product = static_cast<unsigned __int128>((*this)()) * n;
    }
    return static_cast<quint64>(product >> 64);
}

void RandomSource::regenerate()
{
    // The words are renewed in place and in ascending order: later ones read words already renewed
    // in this pass.
    for (std::size_t i = 0; i < StateSize; ++i) {
        const quint64 y = (m_state[i] & UpperMask) | (m_state[(i + 1) % StateSize] & LowerMask);
        m_state[i] = m_state[(i + ShiftSize) % StateSize] ^ (y >> 1) ^ ((y & 1) ? MatrixA : 0);
    }
    m_position = 0;
}

} // namespace Core::Tests
