#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Who goes where: the four things come out of the box one at a time, and each dropped on a door
// sends its owner through it; every owner must take the right door. The story's last level.
class Family20 : public Behaviour {
public:
    AudioClip humanDisappearAudio;
    AudioClip humanSlideAudio;
    AudioClip putItemToRoomAudio;
    AudioClip boxClickAudio;
    std::vector<Ref<TriggerEmitter>> items;
    Ref<RectTransform> dad;
    Ref<RectTransform> mom;
    Ref<RectTransform> girl;
    Ref<RectTransform> boy;
    Ref<ButtonExtended> box;
    bool resetted = false;

    // The win check: everyone has gone through the right door.
    void Win();
    // The cross, then the scene again (not while a skip runs).
    void Res();

protected:
    void Start() override;

private:
    void OnBox();
    void OnDoor(TriggerEmitter& item, Collider2D& door);
};

}  // namespace game
