#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class ButtonExtended;

// The wallet is pulled out of the boy's back pocket, to the right.
class Level126 : public Behaviour {
public:
    Ref<Image> boyHead;
    Sprite boyHappySprite, boyHappySprite_IN;
    AudioClip gulmeSes;
    Ref<ButtonExtended> walletBtn;
    bool walletHolding = false;
    Vector2 walletStartVec;
    bool over = false;

    // Called by the scene's animation.
    void ChangeBoySprite();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
