/*
 * Moves the glasses onto their target, reports "wearGlasses" on arrival, and asks bubbaActor to
 * check whether the photo is due.
 */
#include "stories/AgentBubba/AgentBubba6_GlassesActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubba6_BubbaActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba6_GlassesActor::ReferencesSet() const { return agentbubba::AllSet(bubbaActor); }

void AgentBubba6_GlassesActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    GameObject* target = relatedInteractableActor ? relatedInteractableActor->targetObject.get() : nullptr;
    if (target) {
        Tweens::Move(transform(), target->transform()->position(), 0.2f).OnComplete([this] {
            if (relatedLevelTaskOfficer) relatedLevelTaskOfficer->TaskIsCompleted("wearGlasses");
        });
    }
    // Starts while the 0.2 second move is still running and relies on the 0.3 second wait inside
    // CheckIfCompleted to see the finished task. It also runs without a target, when nothing has
    // been reported.
    if (bubbaActor) bubbaActor->StartCoroutine(bubbaActor->CheckIfCompleted());
}

}  // namespace game
