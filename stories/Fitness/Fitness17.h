#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}

namespace game {

class TriggerEmitter;

// On the way home from the market: slide the shopping bag down the slope until it tips and
// spills, then trade the girl's ice cream for the cabbage.
class Fitness17 : public LevelBase {
public:
    AudioClip brokoliAudio;
    AudioClip dropAudio;
    AudioClip fallAudio;
    Ref<RectTransform> cream;
    Ref<RectTransform> creamTarget;
    bool isBagFallen = false;
    Ref<RectTransform> bag;
    Ref<RectTransform> bag2;
    std::vector<Ref<RectTransform>> items;
    std::vector<Ref<RectTransform>> itemTargets;
    Ref<TriggerEmitter> iceCream;
    Ref<GameObject> face1;
    Ref<GameObject> face2;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void OnIceCream(Collider2D& other);
};

}  // namespace game
