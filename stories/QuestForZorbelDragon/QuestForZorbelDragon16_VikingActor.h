#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

class LevelActor;
class QuestForZorbelDragon16_AryaActor;
class QuestForZorbelDragon16_HolesActor;
class QuestForZorbelDragon16_NedActor;

// A Viking on the far cliff: a ball knocks him down; the second one down wins the level.
class QuestForZorbelDragon16_VikingActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<QuestForZorbelDragon16_VikingActor> otherVikingActor;
    Ref<QuestForZorbelDragon16_AryaActor> aryaActor;
    Ref<QuestForZorbelDragon16_NedActor> nedActor;
    Ref<QuestForZorbelDragon16_HolesActor> holesActor;
    Ref<GameObject> alive, dead, detector;
    bool gameFinished = false;
    bool isDead = false;

    void Die();
    bool ReferencesSet() const;

private:
    void CheckIfAllVikingsAreDead();
};

}  // namespace game
