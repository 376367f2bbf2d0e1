#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class TriggerEmitter;

// The cook trades his bread for the donuts; the chisel hidden in the loaf gets past the guard.
class Prison5 : public LevelBase {
public:
    AudioClip hideAudio;
    Ref<GameObject> kas;
    Ref<TriggerEmitter> donuts;
    Ref<GameObject> kas2;
    Ref<RectTransform> bread;
    Ref<TriggerEmitter> chisel;
    Ref<GameObject> face1;
    Ref<GameObject> face2;
    bool isChiselHidden = false;

protected:
    void Start() override;

private:
    void DonutsTouched(Collider2D& other);
    void ChiselTouched(Collider2D& other);
    void BreadTouched(Collider2D& other);
};

}  // namespace game
