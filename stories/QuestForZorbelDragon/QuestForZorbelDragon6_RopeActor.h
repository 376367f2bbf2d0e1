#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

// One of the two ropes that hold the log up.
class QuestForZorbelDragon6_RopeActor : public Behaviour {
public:
    Ref<GameObject> rope1, rope2;

    void GetCut();
    bool ReferencesSet() const;
};

}  // namespace game
