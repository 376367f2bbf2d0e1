#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class SwipeableItem;
class TriggerEmitter;

// Clear the clouds off the sun and swipe the hat up to it: the sun lights the campfire.
class Level264 : public Behaviour {
public:
    AudioClip laughSound, hatSound, lightSound;
    Ref<GameObject> fire;
    Ref<Transform> mouth;  // flipped into a smile at the win
    Ref<TriggerEmitter> sun;
    Ref<SwipeableItem> hatTrig;
    std::vector<Ref<Transform>> hat;  // its parts, moved together
    Ref<Transform> hatFinalPos;
    Ref<GameObject> smoke;
    int sunTouches = 0;
    bool hatSwiped = false;

    // Called by the lighting animation's events.
    void PlaySound();
    void CreateFire();
    void Win();

protected:
    void Start() override;

private:
    void Check();
};

}  // namespace game
