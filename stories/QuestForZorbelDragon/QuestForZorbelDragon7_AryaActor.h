#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

// Arya facing the fire dragon, her shield hand empty or full.
class QuestForZorbelDragon7_AryaActor : public Behaviour {
public:
    Ref<GameObject> eyeBrow1, eyeBrow2, mouth1, mouth2, mouth3, rightArm, rightShieldArm;

    void GetScared();
    void GetHappy();
    void ShieldON_OFF(bool state);
    bool ReferencesSet() const;
};

}  // namespace game
