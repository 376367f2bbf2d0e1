#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

// A spring that stretches up to whatever it holds.
class Level212_yay : public Behaviour {
public:
    Ref<RectTransform> target;
    Ref<RectTransform> rt;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
