#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Every marked spot found keeps its tick; the last one wins.
class Level248 : public Behaviour {
public:
    std::vector<Ref<ButtonExtended>> btns;
    Ref<TriggerEmitter> nut;
    Ref<GameObject> squirrel;
    int count = 0;

protected:
    void Start() override;
};

}  // namespace game
