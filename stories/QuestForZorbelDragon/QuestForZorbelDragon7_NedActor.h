#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

// Ned beside Arya, scared by the dragon and glad when Brant burns.
class QuestForZorbelDragon7_NedActor : public Behaviour {
public:
    Ref<GameObject> eyeBrow1, eyeBrow2, mouth1, mouth2, mouth3;

    void GetScared();
    void GetHappy();
    bool ReferencesSet() const;
};

}  // namespace game
