#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

class QuestForZorbelDragon6_CageActor;

// The padlock on the cage door.
class QuestForZorbelDragon6_LockActor : public Behaviour {
public:
    Ref<GameObject> lockOn, lockOff;
    Ref<QuestForZorbelDragon6_CageActor> cageActor;

    void Unlock();
    bool ReferencesSet() const;
};

}  // namespace game
