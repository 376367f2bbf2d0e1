#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class ButtonExtended;

// A frowning mouth: swipe each corner up to turn it into a smile.
class Level169 : public Behaviour {
public:
    AudioClip mouthSound, simleSound;
    Ref<RectTransform> mouthLeft;
    Ref<ButtonExtended> mouthLeftBtn;
    bool mouthLeftHolding = false;
    bool mouthLeftDone = false;
    Vector2 mouthLeftStartVec;
    Ref<RectTransform> mouthRight;
    Ref<ButtonExtended> mouthRightBtn;
    bool mouthRightHolding = false;
    bool mouthRightDone = false;
    Vector2 mouthRightStartVec;
    bool over = false;

    // The pointer's viewport position less where the corner was pressed.
    Vector2 mouthLeftHoldVec() const;
    Vector2 mouthRightHoldVec() const;

protected:
    void Start() override;
    void Update() override;

private:
    // Whether the held corner turned in this frame.
    bool Turn(bool holding, bool& done, Vector2 pull, const Ref<RectTransform>& corner);
};

}  // namespace game
