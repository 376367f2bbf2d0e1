/*
 * Carries the dropped gem to its target in 0.2 s, then reports it to the dragon and hides it.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon19_GemEyeActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon19_DragonActor.h"

namespace game {

bool QuestForZorbelDragon19_GemEyeActor::ReferencesSet() const {
    const auto* object = GetComponent<InteractibleObjectActor>();
    return agentbubba::AllSet(dragonActor) && object && object->targetObject;
}

void QuestForZorbelDragon19_GemEyeActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    auto* object = GetComponent<InteractibleObjectActor>();
    if (!object || !object->targetObject) return;
    // The report waits for the tween's end, so the dragon's eye doesn't light while the gem is
    // still on its way.
    Tweens::Move(transform(), object->targetObject->transform()->position(), 0.2f).OnComplete([this] { EyePlacement(); });
}

void QuestForZorbelDragon19_GemEyeActor::EyePlacement() {
    if (dragonActor) dragonActor->EyeActivision();
    // The dragon shows its own eye object in EyeActivision, so the gem disappears in the same
    // step.
    gameObject()->SetActive(false);
}

}  // namespace game
