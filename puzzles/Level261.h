#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class TriggerEmitter;

// Paint over the monster's red bar and it calms down.
class Level261 : public Behaviour {
public:
    AudioClip angerSound, happySound;
    Ref<GameObject> monsterBad, monsterGood;
    Ref<Image> barRed;
    Ref<TriggerEmitter> paint;
    bool over = false;

protected:
    void Start() override;
};

}  // namespace game
