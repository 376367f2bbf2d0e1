#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

class LevelActor;

// Arya, who takes the finished helmet and smiles.
class QuestForZorbelDragon2_AryaActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<GameObject> mouth1, mouth2, leftArm1, leftArm2, rightArm1, rightArm2;
    Ref<Transform> helmet, helmetHoldRef;

    void HoldHelmetProcess();
    bool ReferencesSet() const;

private:
    void HoldHelmet();
};

}  // namespace game
