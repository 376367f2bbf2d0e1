/*
 * Brings the dropped balloon to its resting pose, then answers by the number of green apples
 * eaten: the map and a completed task, or a refusal and a failed one.
 */
#include "stories/AlienInvasion/AlienInvasion10_BalloonActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion10_AlienActor.h"

namespace game {

void AlienInvasion10_BalloonActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    agentbubba::MoveTo(transform(), balloonRef.get(), 0.2f);
    // Move and turn run side by side for 0.2 s. The turn alone carries the callback, so one drop
    // gives one answer.
    agentbubba::RotateTo(transform(), balloonRef.get(), 0.2f).OnComplete([this] { Answer(); });
}

void AlienInvasion10_BalloonActor::Answer() {
    // The count is read when the balloon has settled, so three green apples are enough even if he
    // is still chewing.
    if (alienActor && alienActor->greenAppleAmount > 2) {
        SwitchStates(questionMark.get(), map.get());
        SwitchStates(smithFace1.get(), smithFace2.get());
        if (relatedInteractableActor) relatedInteractableActor->TaskIsCompleted();
        return;
    }
    LevelActor::CheckIfSoundOnAndPlay(rejectedSound.get());
    SwitchStates(questionMark.get(), attentionMark.get());
    if (relatedInteractableActor && relatedInteractableActor->relatedLevelTaskOfficer)
        relatedInteractableActor->relatedLevelTaskOfficer->TaskFailed(0.5f);
}

}  // namespace game
