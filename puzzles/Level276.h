#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class TriggerEmitter;

// A kid walks over two gaps: the platform must be up for the first and down for the second.
class Level276 : public Behaviour {
public:
    AudioClip fallSound;
    float platformPosMin = 5.0f, platformPosMax = 60.0f;  // set in the scene
    Ref<GameObject> kid;  // with a 2D collider
    std::vector<Ref<Transform>> kidPoses;  // the start, then three waypoints
    Ref<RectTransform> red2;  // the platform the player moves
    Ref<RectTransform> red1;  // follows red2
    std::vector<Ref<TriggerEmitter>> triggers;  // gap 0 first

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Walk();
    void Fall(TriggerEmitter& gap);
};

}  // namespace game
