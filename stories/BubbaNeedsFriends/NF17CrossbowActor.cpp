/*
 * Moves the crossbow into Bubba's hands and plays the vampire's death. Picking it up shows the one
 * he holds and hides this one; GetHit switches the vampire to its dead look, tips it over and
 * reports the task done.
 */
#include "stories/BubbaNeedsFriends/NF17CrossbowActor.h"

#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/NF17BubbaActor.h"

namespace game {

using agentbubba::SetShown;

void NF17CrossbowActor::ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) {
    InteractableObjectsActorAbstract::ObjectProcess(_relatedLevelTaskOfficer);
    if (bubbaActor) bubbaActor->BubbaCrossBowReady();
    gameObject()->SetActive(false);
}

void NF17VampireActor::GetHit() {
    SetShown(body.get(), false);
    SetShown(deadBody.get(), true);
    SetShown(arrow.get(), true);
    SetShown(arrowTip.get(), true);
    agentbubba::RotateTo(transform(), fallRef.get(), fallDuration);
    // Reported at once, while the fall (0.5 s by default) is still running; the task belongs to
    // Bubba's interactable, not to the vampire.
    if (bubbaActor && bubbaActor->relatedInteractableActor) bubbaActor->relatedInteractableActor->TaskIsCompleted();
}

}  // namespace game
