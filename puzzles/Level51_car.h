#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// The car: a tap drives it over the bridge; anything it meets on the way breaks the bridge.
class Level51_car : public Behaviour {
public:
    static constexpr float kArrive = 375.0f;
    static constexpr float kDrive = 3.0f;

    AudioClip kopruUpdated;
    Ref<GameObject> bridge, broken;

protected:
    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace game
