#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
class Rigidbody2D;
}  // namespace engine

namespace game {

class DraggableItem;

// Stack the bricks so that each rests right on the one below.
class Level159 : public Behaviour {
public:
    std::vector<Ref<DraggableItem>> bricks;
    std::vector<Ref<Rigidbody2D>> bricksRB;
    std::vector<Ref<RectTransform>> bricksRT;
    bool over = false;

protected:
    void Start() override;
    void Update() override;

private:
    bool Stacked() const;
};

}  // namespace game
