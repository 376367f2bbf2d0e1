#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace game {

class AnimationEventEmitter;
class ButtonExtended;
class TriggerEmitter;

// Three tasks in any order: the woman's hat on Tom, the jacket from the bag on Tom, and the
// security man knocked over by the water. The third wins.
class Tom11 : public Behaviour {
public:
    AudioClip waterPourAudio, openLuggageAudio, screamAudio;
    Ref<TriggerEmitter> mice;
    Ref<TriggerEmitter> hat;
    Ref<GameObject> hatOnCat;
    Ref<GameObject> womanShockedMouth;
    Ref<ButtonExtended> bagClosed;
    Ref<GameObject> bagOpen, tshirt;
    Ref<TriggerEmitter> jacket;
    Ref<GameObject> catNormal, catWithJacket;
    Ref<TriggerEmitter> bucket;
    Ref<AnimationEventEmitter> security;

protected:
    void Start() override;

private:
    bool isWin() const { return isSecurityFall && isHatOn && isJacketOn; }
    void OnMice(Collider2D& other);
    void OnHat(Collider2D& other);
    void OnBag();
    void OnJacket(Collider2D& other);
    void OnBucket(Collider2D& other);
    void OnSecurityFallen();
    bool isSecurityFall = false, isHatOn = false, isJacketOn = false;
    Vector2 bucketStartPos;
};

}  // namespace game
