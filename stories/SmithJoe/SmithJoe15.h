#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}

namespace game {

class ButtonExtended;
class TriggerEmitter;

// The rowing boat: with a paddle each, Smith and Joe row in turn, either first; the same rower
// twice in a row capsizes the boat. Four strokes take it out of the bay.
class SmithJoe15 : public LevelBase {
public:
    Ref<TriggerEmitter> tent1, tent2;
    Ref<GameObject> tent1W, tent2W;
    Ref<GameObject> smithSnapped, joeSnapped;
    Ref<ButtonExtended> smith, joe;
    Ref<RectTransform> smithArm, joeArm;
    Ref<RectTransform> mob;
    Ref<RectTransform> mobOuter;
    int state = -1;
    int count = 0;
    AudioClip kurekAudio;

protected:
    void Start() override;

private:
    void OnPaddle(TriggerEmitter& paddle, Collider2D& other);
    // A stroke of rower `who` (0 Smith, 1 Joe), or the capsize when he rowed last.
    void Row(int who);
};

}  // namespace game
