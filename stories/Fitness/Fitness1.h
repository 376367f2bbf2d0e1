#pragma once
#include "engine/assets/Assets.h"
#include "engine/tween/KeyframeCurve.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

// The chips sit on top of the shelf: the girl is pushed into the shelf twice, stepping back
// between the pushes, and the chips fall.
class Fitness1 : public LevelBase {
public:
    AudioClip cipsAudio;
    AudioClip hit1Audio;
    Ref<RectTransform> raf;
    Ref<RectTransform> girl;
    KeyframeCurve curve;
    Ref<RectTransform> ketchup;
    float pos1 = 0.0f;
    float pos2 = 100.0f;
    int count = 0;
    int state = 0;
    Ref<RectTransform> chips;
    Ref<RectTransform> chipsTarget;
    Ref<GameObject> face1;
    Ref<GameObject> face2;
    Ref<GameObject> hand1;
    Ref<GameObject> hand2;

protected:
    void Start() override;
    void Update() override;

private:
    void Push();
    void Wobble();
};

}  // namespace game
