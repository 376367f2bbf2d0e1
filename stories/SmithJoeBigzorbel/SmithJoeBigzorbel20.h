#pragma once

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
}

namespace game {

class SwipeableItem;

// A press comes down on Joe and Smith; three swipes spin Joe into a drill through the floor.
class SmithJoeBigzorbel20 : public LevelBase {
public:
    AudioClip smithYereInme, dogsFight, drill;
    Ref<engine::AudioSource> swish;
    Ref<GameObject> press, pressPos;
    Ref<SwipeableItem> joe;
    Ref<GameObject> joeRotate, joeSpinning, joePos, hole, smith, smithPos;

    // Run-time state.
    int swipeCnt = 0;

protected:
    void Start() override;

private:
    void OnSwiped();
    base::Task<> Drill();
};

}  // namespace game
