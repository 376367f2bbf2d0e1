#pragma once
// The level fixture of the story SmithJoe2.
#include "engine/core/Transform.h"
#include "testkit/LevelTest.h"

namespace smithjoe2test {

using SmithJoe2LevelTest = testkit::LevelTestOf<game::Story::SmithJoe2>;

// The element's own turn about z, in -180..180 degrees.
inline float RotationZ(engine::Transform* t) {
    const float z = t->localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

}  // namespace smithjoe2test
