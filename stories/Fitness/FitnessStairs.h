#pragma once
// The stairs of the level-4 scenes: a row of platforms along the floor, each with its handle in
// a row above them, and the girl on the first platform.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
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

}  // namespace stories::fitness
