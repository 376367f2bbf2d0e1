#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// The lock of the cell door: with the pick, its four pins pushed up in the right order open it.
class Prison9 : public LevelBase {
public:
    AudioClip openDoorAudio;
    AudioClip goToDoorAudio;
    AudioClip yayOpenAudio;
    AudioClip yayCloseAudio;
    Ref<RectTransform> andy;
    Ref<RectTransform> andyTarget;
    Ref<TriggerEmitter> chisel;
    Ref<GameObject> pop;
    Ref<GameObject> face1;
    Ref<GameObject> face2;
    Ref<GameObject> door1;
    Ref<GameObject> door2;
    std::vector<Ref<RectTransform>> yays;
    std::vector<Ref<RectTransform>> pins;
    Ref<RectTransform> chiselBig;
    float chiselBigAnimDur = 2.0f;
    std::vector<bool> snaps;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    // Whether setting pin `k` is the next step of the order, given which pins are up.
    static bool RightNext(int k, const std::vector<bool>& up);
    void PinReleased(int k);
    void DropAll();
    void Open();
};

}  // namespace game
