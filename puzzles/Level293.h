#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class SwipeableItem;

// Swipe the horn to blow it and wake the sleeper.
class Level293 : public Behaviour {
public:
    AudioClip dudukSound, jumpSound;
    Ref<SwipeableItem> horn;  // its first two swipe options blow it
    Ref<GameObject> guySleeping, guyAwake;
    bool over = false;

    void Swiped();

protected:
    void Start() override;
};

}  // namespace game
