#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class SwipeableItem;

// Setting sail: five turns of the valve wind the anchor chain up to nothing, a pull of the rope
// sets the sail; the one done last wins.
class CaptainMary2 : public LevelBase {
public:
    // The chain's height after each turn of the valve.
    static constexpr float kHeights[] = {370.0f, 289.0f, 188.0f, 122.0f, 0.0f};

    AudioClip capaAudio;
    AudioClip sail2Audio;
    Ref<SwipeableItem> vana;
    Ref<RectTransform> capa1;
    Ref<SwipeableItem> halat;
    Ref<GameObject> sail1;
    Ref<GameObject> sail2;
    int count = 0;

protected:
    void Start() override;

private:
    void ValveTurned();
    void RopePulled();
};

}  // namespace game
