#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class TriggerEmitter;

// Every small snowball rolled into the big one, which grows with each.
class Level140 : public Behaviour {
public:
    Ref<Transform> snowBall;
    std::vector<Ref<TriggerEmitter>> balls;  // each a DraggableItem too; first child: its shadow
    float snowBallMaxScale = 4.0f;
    float snowBallMinScale = 0.0f;
    int count = 0;
    AudioClip karSes;

protected:
    void Start() override;
};

}  // namespace game
