#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class TriggerEmitter;

// The crab bites the donkey; standing near the sleeping bison, its scream wakes him. The banana
// goes to the gorilla.
class Tom23 : public Behaviour {
public:
    AudioClip crabBiteAudio, eatAudio;
    Ref<TriggerEmitter> crab;
    Ref<Image> donkey;  // the scene lets the player move it
    Sprite donkeyNormalSprite, donkeyScreamSprite;
    Ref<RectTransform> bison;
    Ref<GameObject> bisonAwake;
    Ref<TriggerEmitter> banana;
    Ref<Image> gorilla;
    Sprite gorillaHappySprite;
    Ref<Image> tomFace;
    Sprite tomHappySprite;
    float bisonDistReq = 275.0f;

protected:
    void Start() override;

private:
    void OnCrabStay(Collider2D& other);
    void OnBanana(Collider2D& other);
};

}  // namespace game
