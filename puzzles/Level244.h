#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class TriggerEmitter;

// All six microbes wiped with the napkin in one stroke, then the napkin into the bin.
class Level244 : public Behaviour {
public:
    static constexpr int kMicrobesToWin = 6;

    AudioClip ses;
    float resetDur = 0.5f;
    Sprite napkinClean, napkinDirty;
    Ref<TriggerEmitter> napkinTE;  // with a drag helper, a collider and a picture
    Vector2 napkinPos;
    std::vector<Ref<RectTransform>> microbes;
    std::vector<float> microbesSclaes;
    std::vector<Ref<GameObject>> microbesCought;
    int count = 0;
    bool over = false;

protected:
    void Start() override;

private:
    void Reset();
};

}  // namespace game
