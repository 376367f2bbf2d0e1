#pragma once
// The stairs of the level-4 scenes: a row of platforms along the floor, each with its handle in
// a row above them, and the girl on the first platform.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace stories::fitness {

struct Stairs {
    std::vector<engine::Ref<engine::RectTransform>> handles;  // "Handle1" ...
    std::vector<engine::Ref<engine::RectTransform>> platforms;  // "Platform1" ...
    engine::GameObject* girl = nullptr;                          // "Girl"
    std::vector<engine::Ref<engine::GameObject>> faces;         // "GirlFace", "GirlFaceHappy"
};

// Platforms of the given heights, `spacing` apart and centred on the screen; the handles drag up
// and down and wait disabled until the level enables one.
Stairs BuildStairs(engine::Transform* parent, const std::vector<float>& heights, float spacing);

// Hands the stairs to a level-4 script (both have the same fields for them).
template <class Level>
void SetStairs(Level& level, const Stairs& stairs) {
    level.face1 = stairs.faces[0];
    level.face2 = stairs.faces[1];
    level.girl = stairs.girl->rectTransform();
    level.btns = stairs.handles;
    level.platforms = stairs.platforms;
}

}  // namespace stories::fitness
