#pragma once
// Sends each of a group of drag items back to where it was at the first frame whenever it is
// let go (a press stops its glide).
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace game {

class DraggableItem;

class DraggableItemResetter : public Behaviour {
public:
    DraggableItemResetter() = default;
    DraggableItemResetter(const DraggableItemResetter&) = default;

    AudioClip resetSound;
    float dur = 1.0f;
    std::vector<Ref<DraggableItem>> items;
    std::vector<Vector2> pos;  // run time: the start positions, one per item

    void Start() override;
};

}  // namespace game
