/*
 * Runs Bubba from his sneaking entrance to his exit through the door. Start launches the walk
 * together with looping sweat and sleep effects, and the walk ends the body sway on arrival.
 * PanicActive, called by the Zorbel once it has landed on him, makes him interactable, and
 * ObjectProcess then plays the exit, which in turn tells the Zorbel to hit the wall.
 */
#include "stories/AgentBubba/AgentBubba16_BubbaActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba16_BigZorbelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

bool AgentBubba16_BubbaActor::ReferencesSet() const {
    // AllSet has to come first: the && stops there on an unset reference, so doorRef and
    // sweatingContainer are not dereferenced while null.
    return agentbubba::AllSet(relatedLvlActor, startRef, runRotateRef1, runRotateRef2, sweatingContainer, Zzz, zzRef1,
                              zzRef2, doorRef, doorMidRef, exitRef, arm1, arm2, arm1Ref1, arm1Ref2, arm2Ref1, arm2Ref2,
                              bigZorbelActor, snore, tiptoe, bubbaScaredSound) &&
           doorRef->childCount() >= 1 && sweatingContainer->childCount() >= 1;
}

void AgentBubba16_BubbaActor::Start() {
    InteractableObjectsActorAbstract::Start();
    LevelActor::CheckIfSoundOnAndPlay(snore.get());
    StartCoroutine(WalkIn());
    Sweating();
    CharSleeping();
}

Routine AgentBubba16_BubbaActor::WalkIn() {
    co_await WaitForSeconds{0.3f};
    LevelActor::CheckIfSoundOnAndPlay(tiptoe.get());
    RunRotate();
    // The sway loop has no end of its own here, so the arrival callback kills it; otherwise he
    // would go on swaying at startRef.
    MoveTo(transform(), startRef.get(), 1.0f).SetEase(Ease::Linear).OnComplete([this] {
        if (runRotateSequence) runRotateSequence->Kill();
    });
}

void AgentBubba16_BubbaActor::RunRotate() {
    runRotateSequence = agentbubba::SwayLoop(transform(), runRotateRef1.get(), runRotateRef2.get(), runRotateFrequency);
}

void AgentBubba16_BubbaActor::Sweating() { agentbubba::SweatLoop(sweatingContainer.get(), sweatingFrequency); }

void AgentBubba16_BubbaActor::CharSleeping() {
    Sequence s = Tweens::NewSequence();
    s.Append(MoveTo(Zzz.get(), zzRef1.get(), 1.0f).SetEase(Ease::OutCubic));
    s.Append(MoveTo(Zzz.get(), zzRef2.get(), 1.0f).SetEase(Ease::InCubic));
    s.SetLoops(-1);
}

void AgentBubba16_BubbaActor::PanicActive() {
    LevelActor::CheckIfSoundOnAndPlay(bubbaScaredSound.get());
    // Without a related interactable the arms still flail, but nothing here unlocks him for the
    // player. The return position is set before interactable is turned on.
    if (InteractibleObjectActor* object = relatedInteractableActor.get()) {
        object->getBackPosObject = startRef ? startRef->gameObject() : nullptr;
        object->interactable = true;
    }
    const float p = panicFrequency;
    Sequence s = Tweens::NewSequence();
    // All four turns are appended, not joined, so the arms take turns: at the default 0.1 one full
    // cycle lasts 0.4 seconds.
    s.Append(RotateTo(arm1.get(), arm1Ref1.get(), p)).Append(RotateTo(arm1.get(), arm1Ref2.get(), p));
    s.Append(RotateTo(arm2.get(), arm2Ref1.get(), p)).Append(RotateTo(arm2.get(), arm2Ref2.get(), p));
    s.SetLoops(-1);
}

void AgentBubba16_BubbaActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    LeaveTheScene();
}

void AgentBubba16_BubbaActor::LeaveTheScene() {
    Sequence s = Tweens::NewSequence();
    s.Append(MoveTo(transform(), doorRef.get(), 1.0f));
    // Bubba becomes a child of the door's first child only once he has reached the door. The check
    // is repeated because this runs later than the call that built the sequence.
    s.AppendCallback([this] {
        if (doorRef && doorRef->childCount() >= 1) transform()->SetParent(doorRef->GetChild(0), true);
    });
    s.Append(MoveTo(transform(), doorMidRef.get(), 0.3f).SetEase(Ease::Linear));
    if (doorMidRef) s.Append(Tweens::Scale(transform(), doorMidRef->localScale(), 0.3f));
    // Comes after the walk (1.0), the step into the doorway (0.3) and the scaling (0.3), so at
    // about 1.6 seconds. HitTheWall builds a separate sequence, so the crash plays while Bubba
    // carries on to the exit.
    s.AppendCallback([this] {
        if (bigZorbelActor) bigZorbelActor->HitTheWall();
    });
    s.Append(MoveTo(transform(), exitRef.get(), 1.0f).SetEase(Ease::Linear));
}

}  // namespace game
