#pragma once
// The scripts' random numbers, from the engine's seeded source (base::Random::Default()).
#include "engine/math/Vector2.h"

namespace engine {

class Random {
public:
    // In [min, max], both ends included.
    static float Range(float min, float max);
    // In [min, max), the upper end excluded; min when max <= min.
    static int Range(int min, int max);
    // In [0, 1], both ends included.
    static float value();
    static Vector2 insideUnitCircle();
    static void InitState(int seed);
    // A uniformly chosen value of an enumeration with values 0 .. count - 1.
    template <class E>
    static E EnumValue(int count) {
        return static_cast<E>(Range(0, count));
    }
};

}  // namespace engine
