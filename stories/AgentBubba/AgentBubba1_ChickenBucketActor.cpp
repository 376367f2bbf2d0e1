/*
 * Starts two things at once when the bucket is used: a slide to lastPos, whose completion makes
 * the chicken interactable, and Bubba's Disturb reaction.
 */
#include "stories/AgentBubba/AgentBubba1_ChickenBucketActor.h"

#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubba1_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba1_ChickenActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba1_ChickenBucketActor::ReferencesSet() const { return agentbubba::AllSet(bubbaActor, lastPos, chickenActor); }

void AgentBubba1_ChickenBucketActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    // The chicken can be taken only once the bucket is out of the way.
    agentbubba::MoveTo(transform(), lastPos.get(), 0.2f).OnComplete([this] {
        if (AgentBubba1_ChickenActor* chicken = chickenActor.get())
            if (InteractibleObjectActor* object = chicken->GetComponent<InteractibleObjectActor>()) object->interactable = true;
    });
    // Called straight away and not from OnComplete, so Bubba stirs while the bucket is still
    // sliding.
    if (bubbaActor) bubbaActor->Disturb();
}

}  // namespace game
