#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class SwipeableItem;
class TriggerEmitter;

// The laundry van: the lid up, the towels out, Andy in, and the van drives him out of the gate.
class Prison10 : public LevelBase {
public:
    AudioClip closeKapakAudio;
    AudioClip goInAudio;
    AudioClip havluAudio;
    AudioClip openKapakAudio;
    Ref<RectTransform> guy;
    Ref<RectTransform> guyTarget;
    Ref<TriggerEmitter> andy;
    Ref<SwipeableItem> kapak;
    std::vector<Ref<SwipeableItem>> pillows;
    int count = 0;
    Ref<RectTransform> car;
    Ref<RectTransform> carTarget;

protected:
    void Start() override;

private:
    void LidSwiped();
    void PillowSwiped(SwipeableItem* pillow);
    void AndyOver(Collider2D& other);
    void Drive();
};

}  // namespace game
