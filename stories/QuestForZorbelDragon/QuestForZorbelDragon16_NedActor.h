#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

// Ned behind the cannon: once both Vikings are down he steps out and cheers.
class QuestForZorbelDragon16_NedActor : public Behaviour {
public:
    Ref<GameObject> normal, happy;
    Ref<Transform> endPosRef;

    void GetHappy();
    bool ReferencesSet() const;
};

}  // namespace game
