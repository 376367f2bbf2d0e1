/*
 * Gives the key its target and plays the unlocking. GetActivated points the interactible object at
 * the lock; until then this class assigns it no target. A successful drop goes through
 * ObjectProcess to KeyOpen, which animates the key in the lock and then starts the car's reveal.
 */
#include "stories/AgentBubba/AgentBubba4_CarKeyActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba4_ParkSpotActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::RotateTo;

bool AgentBubba4_CarKeyActor::ReferencesSet() const {
    return agentbubba::AllSet(parkSpotActor, secretLockMask, targetObject, unlockSound) &&
           secretLockMask->childCount() >= 2;
}

void AgentBubba4_CarKeyActor::GetActivated() {
    InteractibleObjectActor* object = relatedInteractableActor ? relatedInteractableActor.get()
                                                               : GetComponent<InteractibleObjectActor>();
    if (!object || !targetObject) return;
    // The new target is stored before AssignTheRectTransforms runs, so that call finds it already
    // set.
    object->targetObject = targetObject->gameObject();
    object->AssignTheRectTransforms();
}

void AgentBubba4_CarKeyActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    KeyOpen();
}

void AgentBubba4_CarKeyActor::KeyOpen() {
    Transform* lock = secretLockMask.get();
    // Children 0 and 1 are the two key poses; without both there is no animation, sound or reveal.
    if (!lock || lock->childCount() < 2) return;
    transform()->SetParent(lock, true);
    Transform* rest = lock->GetChild(0);
    Transform* turned = lock->GetChild(1);
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(transform(), rest, 0.2f));
    // Two turns there and back, ending at rest: 0.2 s of moving plus 4 x 0.2 s of turning puts the
    // callback at about 1 s.
    for (Transform* pose : {turned, rest, turned, rest}) s.Append(RotateTo(transform(), pose, 0.2f));
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(unlockSound.get());
        if (parkSpotActor) parkSpotActor->SwitchTheCar();
    });
}

}  // namespace game
