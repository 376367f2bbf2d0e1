/*
 * Answers a use of the vent with a swish and a 0.2 s slide to movedRef, then makes the hammer
 * touchable.
 */
#include "stories/AgentBubba/AgentBubba18_VentActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba18_HammerActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba18_VentActor::ReferencesSet() const {
    return agentbubba::AllSet(relatedLvlActor, hammerActor, movedRef, swishSound);
}

void AgentBubba18_VentActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    LevelActor::CheckIfSoundOnAndPlay(swishSound.get());
    // The hammer is unlocked in the completion callback, so this class does not free it while the
    // vent is still moving in front of it.
    agentbubba::MoveTo(transform(), movedRef.get(), 0.2f).OnComplete([this] {
        if (auto* hammer = hammerActor ? hammerActor->relatedInteractableActor.get() : nullptr) hammer->interactable = true;
    });
}

}  // namespace game
