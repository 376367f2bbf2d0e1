/*
 * Slides the stairs onto the related interactable's target object and, when that 0.2 s move
 * completes, sets the car's stairsPositioned, which decides how a tap on the car ends.
 */
#include "stories/AgentBubba/AgentBubba7_StairsActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubba7_CarActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba7_StairsActor::ReferencesSet() const { return agentbubba::AllSet(carActor); }

void AgentBubba7_StairsActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    GameObject* target = relatedInteractableActor ? relatedInteractableActor->targetObject.get() : nullptr;
    // Without a target nothing moves and the flag keeps its value.
    if (!target) return;
    // In place only once the slide is over.
    Tweens::Move(transform(), target->transform()->position(), 0.2f).OnComplete([this] {
        if (carActor) carActor->stairsPositioned = true;
    });
}

}  // namespace game
