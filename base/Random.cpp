/*
 * Turns a seed into a repeatable stream of 32-bit words and shapes those words into floats,
 * integers and points. Seeding or SetState fills the four-word state, NextUInt advances it, and
 * the other draws go through NextUInt, so one extra draw anywhere shifts the results that follow
 * it.
 */
#include "base/Random.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace base {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must stay within 1 to 31, since shifting a 32-bit value by 32 is undefined.
constexpr std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

Random::Random(std::uint64_t seed) { Seed(seed); }

void Random::Seed(std::uint64_t seed) {
    // Each call advances the local seed, so a and b differ.
    const std::uint64_t a = SplitMix64(seed);
    const std::uint64_t b = SplitMix64(seed);
    state_ = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(b),
              static_cast<std::uint32_t>(b >> 32)};
    if (state_ == State{}) state_[0] = 1;  // xoshiro never leaves the zero state
}

void Random::SetState(const State& state) {
    if (state == State{}) throw std::invalid_argument("Random: the all-zero state is not valid");
    state_ = state;
}

std::uint32_t Random::NextUInt() {
    auto& s = state_;
    const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    // Taken before s[1] is mixed below; the update order defines the sequence.
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}


float Random::Value() {
    // 24 bits over 2^24 - 1 steps: every value is exact and both 0 and 1 occur.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    const float t = Value();
    if (t == 1.0f) return max;
    // Computed in double so that max - min cannot overflow a float; the clamp catches rounding
    // past either end.
    const auto r = static_cast<float>(min + (static_cast<double>(max) - min) * t);
    return std::clamp(r, std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Lemire's multiply-and-reject: no modulo bias.
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * span;
    if (static_cast<std::uint32_t>(m) < span) {
        // For span 6 the threshold is 4, so low halves 0 to 3 are redrawn and each result keeps
        // equally many inputs.
        const std::uint32_t threshold = (0u - span) % span;
        while (static_cast<std::uint32_t>(m) < threshold) m = static_cast<std::uint64_t>(NextUInt()) * span;
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(m >> 32));
}

Random::Point Random::InsideUnitCircle() {
    // Points in the square's corners are redrawn, so the number of words consumed varies.
    while (true) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

Random& Random::Default() {
    static Random instance{(static_cast<std::uint64_t>(std::random_device{}()) << 32) | std::random_device{}()};
    return instance;
}

}  // namespace base
