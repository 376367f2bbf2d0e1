#pragma once
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

// The campfire: dragged close enough to all four people for two seconds, nobody shivers.
class Level211_fire : public Behaviour {
public:
    float radius = 3.0f;                      // anchored distance
    std::vector<Ref<RectTransform>> guys;     // each with an animator: "idle", "shake"
    std::array<bool, 4> guysShaking{false, true, true, true};
    Ref<RectTransform> rt;
    static constexpr float timerMax = 2.0f;
    float timer = 0.0f;
    bool over = false;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
