#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;

// Two mirrors turned in 45° steps send the flash round the corner to the child.
class Level129 : public Behaviour {
public:
    Ref<ButtonExtended> flash, mirror1, mirror2;
    AudioClip isikSes, cocukGulmeSesi;
    int mirror1State = 0;
    int mirror2State = 2;

    // Called by the light animation's events.
    void PlayAudio();
    void PlayLaughAudio();

protected:
    void Start() override;

private:
    void Turn(const Ref<ButtonExtended>& mirror, int& state);
    void Flash();
};

}  // namespace game
