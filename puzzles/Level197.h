#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class TriggerEmitter;

// Pour the bucket over the dirty dog, then shake the phone: the dog shakes itself dry.
// The level's animator drives it through the three scene-bound calls.
class Level197 : public Behaviour {
public:
    AudioClip damlaSound, kovaSound, silkelenmeSound;
    Ref<TriggerEmitter> kova;  // the bucket, with a drag helper and a picture
    Sprite kovaEmpty;
    Ref<GameObject> dog3, dog4;
    int state = 1;  // 1 dry, 2 wet and waiting, 3 shaking, 4 done
    bool asd = false;

    void State2End();
    void PlayState4();
    void PlayDamlaSound();

protected:
    void Start() override;
};

}  // namespace game
