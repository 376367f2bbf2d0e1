/*
 * Takes the torch through a chain of tweens, each started when the one before completes: 0.2 s to
 * the target, a one-second shake there, then the way back. The dragon hears of the fire as the
 * return begins, about 1.2 s after ObjectProcess, so its flame burns while the torch travels.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon19_TorchActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon19_DragonActor.h"

namespace game {

bool QuestForZorbelDragon19_TorchActor::ReferencesSet() const {
    const auto* object = GetComponent<InteractibleObjectActor>();
    return agentbubba::AllSet(dragonActor, torchLightSound) && object && object->targetObject && object->getBackPosObject;
}

void QuestForZorbelDragon19_TorchActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    auto* object = GetComponent<InteractibleObjectActor>();
    if (!object || !object->targetObject) return;
    Tweens::Move(transform(), object->targetObject->transform()->position(), 0.2f).OnComplete([this] { BurnTheMouth(); });
}

void QuestForZorbelDragon19_TorchActor::BurnTheMouth() {
    Tweens::ShakePosition(transform(), 1.0f, 10.0f, 10, 90.0f, false, false).OnComplete([this] { GetBackProcess2(); });
}

void QuestForZorbelDragon19_TorchActor::GetBackProcess2() {
    if (torchLightSound) torchLightSound->Stop();
    auto* object = GetComponent<InteractibleObjectActor>();
    // Reparenting with the world position kept leaves the torch where it is; the local tweens to
    // zero then glide it onto the holder's own position and angle.
    if (object && object->getBackPosObject) transform()->SetParent(object->getBackPosObject->transform(), true);
    Tweens::LocalMove(transform(), Vector3::zero(), 0.5f);
    Tweens::LocalRotate(transform(), Vector3::zero(), 0.5f);
    if (dragonActor) dragonActor->FireActivision();
}

void QuestForZorbelDragon19_TorchActor::GetBackProcess() {
    InteractableObjectsActorAbstract::GetBackProcess();
    if (torchLightSound) torchLightSound->Stop();
    // The sound has been stopped, so the flag that says it was played is cleared with it.
    if (auto* object = GetComponent<InteractibleObjectActor>()) object->pickAudioPlayed = false;
}

}  // namespace game
