#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class TriggerEmitter;

// A crying baby: any of the things that calm it, brought to it, makes it happy.
class Level75 : public Behaviour {
public:
    Ref<GameObject> babyCry, babyHappy;
    std::vector<Ref<TriggerEmitter>> iAll;

protected:
    void Start() override;
};

}  // namespace game
