#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class DraggableItem;

// The hair pulled up high enough.
class Level139 : public Behaviour {
public:
    Ref<DraggableItem> hair;
    bool over = false;

protected:
    void Update() override;
};

}  // namespace game
