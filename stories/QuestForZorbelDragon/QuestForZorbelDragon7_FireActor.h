#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

class LevelActor;
class QuestForZorbelDragon7_AryaActor;
class QuestForZorbelDragon7_BrantActor;
class QuestForZorbelDragon7_NedActor;
class QuestForZorbelDragon7_ShieldActor;

// The fire dragon's fireball: at Arya it burns her, unless her shield sends it on to Brant.
class QuestForZorbelDragon7_FireActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<QuestForZorbelDragon7_BrantActor> brantActor;
    Ref<QuestForZorbelDragon7_AryaActor> aryaActor;
    Ref<QuestForZorbelDragon7_NedActor> nedActor;
    Ref<Transform> targetAryaRef, targetBrantRef;
    Ref<QuestForZorbelDragon7_ShieldActor> shieldActor;
    float flyDuration = 1.0f;
    bool shieldIsPlaced = false;

    void FireMoveArya();
    bool ReferencesSet() const;

private:
    void Bounce();
};

}  // namespace game
