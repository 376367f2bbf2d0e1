#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class ButtonExtended;

// Five things to press; only the word "gift" itself is the gift.
class Level212 : public Behaviour {
public:
    Ref<Transform> canvas2;
    AudioClip slideSound, bounceSound, bottomGiftSound;
    Ref<ButtonExtended> btnGiftText, btn1, btn2, btn3, btnGiftBox;
    Ref<GameObject> giftBox, giftBoxExp;  // the first child of giftBoxExp has an animator
    Ref<Animator> btn2Exp;
    Ref<GameObject> box2, box2Lit;
    bool canClick = true;

    // Also called by the events of the scene's "anim1" and "anim3".
    void Anim4();
    void PlayExp();
    void Lose();

protected:
    void Start() override;

private:
    void Accept(ButtonExtended* b, void (Level212::*reaction)());
    void GiftText();
    void First();
    void Second();
    void Third();
    void GiftBox();
};

}  // namespace game
