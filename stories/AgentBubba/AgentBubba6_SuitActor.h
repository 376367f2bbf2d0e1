#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

// A small agent suit: dropped on another suit it merges into it and makes it grow; dropped on
// Bubba it is tried on.
class AgentBubba6_SuitActor : public InteractableObjectsActorAbstract {
public:
    int suitStage = 0;
    Ref<Transform> reachedTarget;
    Ref<AudioSource> boostSound;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    // Absorbs a suit that held `additionalStage` merges.
    void IncreaseTheSize(int additionalStage);
    bool ReferencesSet() const;

private:
    void TriggerTheOtherSuit(Transform* target);
    void BubbaWearSuit(Transform* target);
};

}  // namespace game
