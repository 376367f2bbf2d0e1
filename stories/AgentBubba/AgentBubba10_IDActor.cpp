/*
 * Drops the card: it plays the sound, hangs the card under its landing point and slides it there
 * in 0.2 s, after which the first guard becomes interactable.
 */
#include "stories/AgentBubba/AgentBubba10_IDActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba10_Guard1Actor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba10_IDActor::ReferencesSet() const { return agentbubba::AllSet(idFallRef, guard1Actor, idFallSound); }

void AgentBubba10_IDActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    LevelActor::CheckIfSoundOnAndPlay(idFallSound.get());
    transform()->SetParent(idFallRef.get(), true);
    // Unlocking waits for the landing; a guard without an InteractibleObjectActor is left as he
    // is.
    agentbubba::MoveTo(transform(), idFallRef.get(), 0.2f).OnComplete([this] {
        if (auto* guard = guard1Actor ? guard1Actor->GetComponent<InteractibleObjectActor>() : nullptr)
            guard->interactable = true;
    });
}

}  // namespace game
