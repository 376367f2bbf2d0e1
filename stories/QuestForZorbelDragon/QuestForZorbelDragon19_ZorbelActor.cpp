/*
 * Seats the dropped piece in its target and, when its scaling ends, tells the dragon, for which
 * this may be the third activation it waits for.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon19_ZorbelActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon19_DragonActor.h"

namespace game {

bool QuestForZorbelDragon19_ZorbelActor::ReferencesSet() const {
    const auto* object = GetComponent<InteractibleObjectActor>();
    return agentbubba::AllSet(dragonActor, zorbelPlaceSound) && object && object->targetObject;
}

void QuestForZorbelDragon19_ZorbelActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    auto* object = GetComponent<InteractibleObjectActor>();
    if (!object || !object->targetObject) return;
    // Attached first, so that zero position and unit scale below are measured in the target's own
    // space; the kept world position makes it slide in instead of jumping.
    transform()->SetParent(object->targetObject->transform(), true);
    Tweens::LocalMove(transform(), Vector3::zero(), 0.2f).OnComplete(
        [this] { LevelActor::CheckIfSoundOnAndPlay(zorbelPlaceSound.get()); });
    // Runs alongside the move over the same 0.2 s.
    Tweens::Scale(transform(), Vector3::one(), 0.2f).OnComplete([this] {
        if (dragonActor) dragonActor->ZorbelActivision();
    });
}

}  // namespace game
