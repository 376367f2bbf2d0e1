#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class SwipeableItem;
class TriggerEmitter;

// A three-by-three board of sliding tiles; the lion's first contact wins.
class Level195 : public Behaviour {
public:
    enum class Dir { Up, Right, Down, Left };
    static constexpr float kCell = 165.0f;

    AudioClip slideSound, snapSound;
    Ref<TriggerEmitter> lion;
    std::vector<Ref<SwipeableItem>> items;  // 3 x row + column; null for the empty cell

    // Moves the tile one cell, swapping with what stands there; false when it is refused.
    bool Move(SwipeableItem* tile, Dir dir);

protected:
    void Start() override;
};

}  // namespace game
