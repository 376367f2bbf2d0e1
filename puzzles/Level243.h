#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

// A cloud set at the right height lets the cat jump over the wall in two hops.
class Level243 : public Behaviour {
public:
    AudioClip failSound, jumpSound;
    Ref<RectTransform> cat;
    Ref<Button> btnJump;
    Ref<RectTransform> cloud;  // with a drag helper
    float jumpDur = 2.0f;
    Vector2 cloudExpectedRanges;  // open range of the cloud's anchored y: above x, below y
    std::vector<Ref<Transform>> failPosesT, winPosesT;
    std::vector<Vector3> failPoses;
    Vector2 catStartPos;

protected:
    void Start() override;

private:
    void Jump();
};

}  // namespace game
