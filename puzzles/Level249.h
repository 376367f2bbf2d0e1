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

// The cat must be dragged far enough along the branch before it jumps.
class Level249 : public Behaviour {
public:
    AudioClip failSound, jumpSound;
    Ref<RectTransform> cat;  // with a drag helper
    float catMinXToWin = 100.0f;
    Ref<Button> btnJump;
    float jumpDur = 2.0f;
    std::vector<Ref<Transform>> failPosesT, winPosesT;
    std::vector<Vector3> failPoses;
    Vector2 catStartPos;

protected:
    void Start() override;

private:
    void Jump();
};

}  // namespace game
