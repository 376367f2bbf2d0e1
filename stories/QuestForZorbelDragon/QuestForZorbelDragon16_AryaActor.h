#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

// Arya by the cannon, cheering once both Vikings are down.
class QuestForZorbelDragon16_AryaActor : public Behaviour {
public:
    Ref<GameObject> normal, happy;

    void GetHappy();
    bool ReferencesSet() const;
};

}  // namespace game
