#pragma once
// The crates of a stacking level: each a rigid body hanging on its hook (kinematic), with a drag
// helper and a TriggerEmitter on its object. Taken for the first time, a crate falls under
// physics from then on. The pile counts its contacts with colliders whose name contains "box":
// each crate counts its own, so two crates touching count twice; a crate that lands squarely on
// another (more than 75 units above it, less than 100 aside) snaps.
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Collision2D;
class Rigidbody2D;
}  // namespace engine

namespace game {

class DraggableItem;

namespace crates {

// The other side of the contact is a crate, or what crates stand on (its name says so).
bool IsBox(const Collision2D& collision);

// Wires the crates: `boxesDI` is filled with their drag helpers, one for each body, and `count`
// (the level's own field) follows their contacts.
void Wire(const std::vector<Ref<Rigidbody2D>>& boxes, std::vector<Ref<DraggableItem>>& boxesDI, int& count);

// The lamp of a pile: lit once no crate has been held or moving for `settle` seconds (every
// crate let fall has come to rest), so the player sees when the next one can go.
class PileStill : public Behaviour {
public:
    std::vector<Ref<Rigidbody2D>> boxes;
    Ref<GameObject> mark;
    float settle = 0.3f;

    // A crate is held or moving now.
    bool Moving() const;

protected:
    void LateUpdate() override;

private:
    float stillFor_ = 0.0f;
};

}  // namespace crates
}  // namespace game
