#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba16_BigZorbelActor;

// The screwdriver: dropped on a screw of the vent cover, it pulls it out; the fourth screw drops
// the cover.
class AgentBubba16_ScrewDriverActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> screwingRef, nextScrewWaitPos, vent, ventFallRef, lastRef;
    Ref<GameObject> redEyes;
    Ref<AgentBubba16_BigZorbelActor> bigZorbelActor;
    Ref<AudioSource> unscrewSound;
    int removedScrewCounter = 0;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
    // The screw group of a screw target: three levels above it (null when the target is not
    // that deep).
    static Transform* ScrewGroupOf(Transform* target);

private:
    void Screwing();
    void VentFallCheck();
};

}  // namespace game
