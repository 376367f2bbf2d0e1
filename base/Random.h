#pragma once
// The game's random source: the same seed gives the same sequence on every platform
// (xoshiro128** seeded through splitmix64). Instances are not thread-safe; the default one is
// for the main thread.
#include <array>
#include <cstdint>

namespace base {

class Random {
public:
    using State = std::array<std::uint32_t, 4>;
    struct Point {
        float x = 0;
        float y = 0;
    };

    explicit Random(std::uint64_t seed = 0);

    void Seed(std::uint64_t seed);
    // The full generator state, to save and later resume the exact sequence.
    State GetState() const { return state_; }
    void SetState(const State& state);  // the all-zero state is refused (std::invalid_argument)

    std::uint32_t NextUInt();
    // In [0, 1], both ends included.
    float Value();
    // In [min, max], both ends included (min > max works too).
    float Range(float min, float max);
    // In [min, max), without bias; min when max <= min.
    int Range(int min, int max);
    // A point inside or on the unit circle.
    Point InsideUnitCircle();

    // The process-wide instance the game draws from, seeded from the operating system at start;
    // tests reseed it.
    static Random& Default();

private:
    State state_{};
};

}  // namespace base
