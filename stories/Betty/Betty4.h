#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
}

namespace game {

class TriggerEmitter;

// Betty in the sea: once the wood reaches her she climbs on and drifts down; she must get to the
// goal past the rocks.
class Betty4 : public LevelBase {
public:
    std::vector<Ref<GameObject>> rocks;
    Ref<TriggerEmitter> betty;
    std::vector<Ref<GameObject>> betty1;
    Ref<GameObject> betty2;
    Ref<RectTransform> bettyBody;
    std::vector<Ref<Image>> seaLines;
    float bettySpeed = 100.0f;
    float seaLineDur = 1.0f;

protected:
    void Start() override;
    void Update() override;

private:
    void OnBetty(Collider2D& other);

    Ref<RectTransform> bettyRT;
    // The goal decides the level: a rock met after it no longer counts.
    bool reachedGoal = false;
};

}  // namespace game
