#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;

// Two men about to walk into each other: the right one must be looking right when they go.
class Level260 : public Behaviour {
public:
    AudioClip blinkSound, hitSound1, hitSound2;
    Ref<Button> btnGo;
    Ref<Transform> guyLeft;
    Ref<ButtonExtended> guyRight;  // with his picture
    Sprite guyRightLookingLeftSprite, guyRightLookingRightSprite;
    bool isLookingRight = false;
    Ref<Image> guyRightImage;

    // Called by the walk animations' events.
    void Res();
    void PlayHit1();
    void PlayHit2();
    void Guy1Front();
    void Guy2Front();
    void Lose();
    void Win();

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
