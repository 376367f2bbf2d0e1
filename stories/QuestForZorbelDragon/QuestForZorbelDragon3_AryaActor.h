#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

// Arya's face, glad once the dragon has the scent.
class QuestForZorbelDragon3_AryaActor : public Behaviour {
public:
    Ref<GameObject> mouth1, mouth2, eyeBrow1, eyeBrow2;

    void GetHappy();
    bool ReferencesSet() const;
};

}  // namespace game
