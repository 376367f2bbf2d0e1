/*
 * Once the sword has been processed as an interactable, flies it to the lever and lets the lever
 * take over from there.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon9_SwordActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon9_LeverActor.h"

namespace game {

bool QuestForZorbelDragon9_SwordActor::ReferencesSet() const {
    // Beyond its own fields, the sword needs an InteractibleObjectActor on the same object with
    // its target set.
    auto* object = GetComponent<InteractibleObjectActor>();
    return agentbubba::AllSet(leverRef, leverActor) && object && object->targetObject;
}

void QuestForZorbelDragon9_SwordActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    LeverOpenAnim();
}

void QuestForZorbelDragon9_SwordActor::LeverOpenAnim() {
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(transform(), leverRef.get(), 0.4f));
    s.Join(agentbubba::RotateTo(transform(), leverRef.get(), 0.4f));
    // Move and turn run together, so the lever is told after 0.4 s, not 0.8 s.
    s.OnComplete([this] {
        if (leverActor) leverActor->ActivateSwordHandle();
    });
    leverOpen = s;
}

}  // namespace game
