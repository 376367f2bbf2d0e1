/*
 * Links a touch on Ned to the dragon: the override shows the rubbing picture and hands the result
 * to _zorbelDragonActor, which reports the task.
 */
#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class QuestForZorbelDragon20_ZorbelDragonActor;

// Ned by the dragon: touched, he rubs its belly.
class QuestForZorbelDragon20_NedActor : public InteractableObjectsActorAbstract {
public:
    Ref<LevelActor> levelActor;
    Ref<GameObject> _nedRubbing, nedVisual;
    Ref<QuestForZorbelDragon20_ZorbelDragonActor> _zorbelDragonActor;
    Ref<AudioSource> pettingSound;
    // Holds the sequence built by the latest ObjectProcess call.
    Sequence pettingSequence;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

}  // namespace game
