#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

// Turn the phone on its side and the traffic jam drives off.
class Level278 : public Behaviour {
public:
    AudioClip ses;
    std::vector<Ref<RectTransform>> cars;  // in driving order
    float speed = 300.0f;  // set in the scene
    float delay = 0.1f;    // set in the scene
    bool over = false;

protected:
    void Update() override;
};

}  // namespace game
