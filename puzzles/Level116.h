#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class DraggableItem;

// A nut goes on the anvil's block first; then the anvil dropped on the target cracks it.
class Level116 : public Behaviour {
public:
    // Four draggable pieces, each with its shadow as first child; ket and the anvil also carry
    // a TriggerEmitter. (`epil` is spelt with a dotless i in the level's own words.)
    Ref<DraggableItem> brid, epil, ket, anvil;
    Ref<Transform> ketImage;
    Ref<Transform> ketOnTaht;
    Ref<Transform> anvilFallPos;
    bool ketSnapped = false;
    bool anvilTouch = false;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Drop();
};

}  // namespace game
