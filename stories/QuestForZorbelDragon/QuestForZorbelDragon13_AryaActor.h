#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

// Arya before the gem door: smiles once it opens.
class QuestForZorbelDragon13_AryaActor : public Behaviour {
public:
    Ref<GameObject> mouth1, mouth2;

    void GetHappy();
    bool ReferencesSet() const;
};

}  // namespace game
