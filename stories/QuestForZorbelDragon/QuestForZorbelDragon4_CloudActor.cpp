/*
 * Snaps the cloud into the gap and raises the flag that the dragon reads when it is touched. The
 * dragon later calls GetBackToStartPos() in mid-bounce, which relies on the position saved by
 * Start().
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon4_CloudActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool QuestForZorbelDragon4_CloudActor::ReferencesSet() const {
    auto* object = GetComponent<InteractibleObjectActor>();
    return agentbubba::AllSet(placementSound) && object && object->targetObject;
}

void QuestForZorbelDragon4_CloudActor::Start() {
    InteractableObjectsActorAbstract::Start();
    startPos = transform()->position();
}

void QuestForZorbelDragon4_CloudActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    auto* object = GetComponent<InteractibleObjectActor>();
    if (object && object->targetObject) Tweens::Move(transform(), object->targetObject->transform()->position(), 0.2f);
    // Set at once, not when the 0.2 s move ends, so a touch straight after the drop already counts
    // as having the cloud in place.
    placedToBounce = true;
    LevelActor::CheckIfSoundOnAndPlay(placementSound.get());
}

void QuestForZorbelDragon4_CloudActor::GetBackToStartPos() {
    getBackSequence = Tweens::NewSequence();
    // The cloud is home 0.3 + 0.4 = 0.7 s after the call.
    getBackSequence.AppendInterval(0.3f).Append(Tweens::Move(transform(), startPos, 0.4f));
}

}  // namespace game
