/*
 * Plays Bubba's scenes as tween sequences: each method queues its steps and returns, and callbacks
 * do the picture swaps and sounds when their turn comes. Disturb stands apart; the main chain runs
 * from WakeUp into BubbaDoorOpenProcess, then through doorActor's door opening back into Surprise,
 * which reports the finished task. The stages share the eye, mouth and arm objects, so each one
 * counts on the picture and pose the one before it left.
 */
#include "stories/AgentBubba/AgentBubba1_BubbaActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubba1_DoorActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

void AgentBubba1_BubbaActor::Start() {
    InteractableObjectsActorAbstract::Start();
    LevelActor::CheckIfSoundOnAndPlay(snore.get());
    LevelActor::CheckIfSoundOnAndPlay(doorKnock.get());
}

// Also checks the inherited relatedLevelTaskOfficer, without which Surprise would play to its end
// but report no task.
bool AgentBubba1_BubbaActor::ReferencesSet() const {
    return agentbubba::AllSet(head, headDisturbRef, arm, armStartRef, armRef1, armRef2, chickenInteractable, smellRef1,
                              smellRef2, armStand, armEatRef, armStandRef, bubbaDoorRef, bubbaDoorRunRef, armDoorOpen,
                              armDoorRef1, armDoorStartRef, armDoorOpenPackageRef, armStandPackageRef, chicken, eye1,
                              eye2, eye3, mouthFullOpen, mouthEating, mouthStand, mouthSurprised, bubba1, bubba2,
                              bubbaPackage, doorActor, snore, doorKnock, sniff, wakeUpSound, eatChickenSound,
                              getPackageSound, relatedLevelTaskOfficer);
}

void AgentBubba1_BubbaActor::Disturb() {
    LevelActor::CheckIfSoundOnAndPlay(snore.get());
    RotateTo(head.get(), headDisturbRef.get(), 0.15f);
    // The wave's sequence is handed back, so the pause and the arm's return queue up behind it,
    // while the head turns on its own tween at the same time.
    Sequence s = agentbubba::ArmWave(arm.get(), armRef1.get(), armRef2.get());
    s.AppendInterval(0.2f).Append(RotateTo(arm.get(), armStartRef.get(), 0.15f));
}

void AgentBubba1_BubbaActor::WakeUp() {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(sniff.get()); });
    s.Append(MoveTo(chickenInteractable.get(), smellRef1.get(), 0.2f));
    s.Join(RotateTo(chickenInteractable.get(), smellRef1.get(), 0.2f));
    // Even i goes to smellRef2 and odd i back to smellRef1, so the five moves take 1.0 s and end
    // at smellRef2.
    for (int i = 0; i < 5; ++i)
        s.Append(MoveTo(chickenInteractable.get(), (i % 2 == 0 ? smellRef2 : smellRef1).get(), 0.2f));
    s.AppendCallback([this] { ExtensionMethods::ReplaceWith(eye1.get(), eye2.get()); }).AppendInterval(0.15f);
    s.AppendCallback([this] { ExtensionMethods::ReplaceWith(eye2.get(), eye1.get()); }).AppendInterval(0.15f);
    // The blink must end on eye2, because BubbaDoorOpenProcess later swaps eye2 for eye3.
    s.AppendCallback([this] { ExtensionMethods::ReplaceWith(eye1.get(), eye2.get()); }).AppendInterval(0.15f);
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(wakeUpSound.get());
        ExtensionMethods::ReplaceWith(bubba1.get(), bubba2.get());
        agentbubba::SetShown(chickenInteractable.get(), false);
        BubbaDoorOpenProcess();
    });
}

void AgentBubba1_BubbaActor::BubbaDoorOpenProcess() {
    // Read before any chewing tween runs, so s is the mouth's resting scale and not a half-chewed
    // one.
    float s = mouthEating ? mouthEating->transform()->localScale().x : 1.0f;
    Transform* mouth = mouthEating ? mouthEating->transform() : nullptr;
    Sequence q = Tweens::NewSequence();
    q.AppendInterval(0.5f).Append(RotateTo(armStand.get(), armEatRef.get(), 0.3f));
    q.AppendCallback([this] { ExtensionMethods::ReplaceWith(mouthStand.get(), mouthFullOpen.get()); }).AppendInterval(0.2f);
    q.AppendCallback([this] {
        ExtensionMethods::ReplaceWith(mouthFullOpen.get(), mouthEating.get());
        agentbubba::SetShown(chicken.get(), false);
        LevelActor::CheckIfSoundOnAndPlay(eatChickenSound.get());
    });
    // Chewing: fourteen scale steps, ending where the mouth began.
    if (mouth) {
        // With s = 0.5 the mouth goes to 0.4 here, then odd i brings it to 0.5 and even i to 0.4;
        // i = 13 is odd, so it rests at 0.5 after 14 * 0.15 = 2.1 s. The arm comes down during the
        // first bite.
        q.Append(Tweens::Scale(mouth, 0.8f * s, 0.15f)).Join(RotateTo(armStand.get(), armStandRef.get(), 0.2f));
        for (int i = 1; i < 14; ++i) q.Append(Tweens::Scale(mouth, i % 2 == 1 ? s : 0.8f * s, 0.15f));
    }
    q.AppendCallback([this] {
        ExtensionMethods::ReplaceWith(mouthEating.get(), mouthStand.get());
        ExtensionMethods::ReplaceWith(eye2.get(), eye3.get());
    });
    // The target is worked out while the sequence is being built, so a y scale of 1 gives -1. At
    // 0.001 s the flip is in effect instant and is done before the walk to the door begins.
    q.Append(Tweens::ScaleY(transform(), -transform()->localScale().y, 0.001f));
    q.Append(MoveTo(transform(), bubbaDoorRef.get(), 1.0f)).AppendInterval(0.4f);
    q.Append(RotateTo(armDoorOpen.get(), armDoorRef1.get(), 0.2f)).AppendInterval(0.2f);
    q.AppendCallback([this] {
        // This is the knocking sound begun in Start; the door's own StopKnocking only ends the
        // flashing picture.
        if (doorKnock) doorKnock->Stop();
        if (doorActor) doorActor->OpenTheDoor();
        ExtensionMethods::ReplaceWith(eye3.get(), eye2.get());
    });
    // Takes 0.2 s, while the door waits 0.3 s before it calls Surprise, so the arm is back before
    // that sequence starts.
    q.Append(RotateTo(armDoorOpen.get(), armDoorStartRef.get(), 0.2f));
}

void AgentBubba1_BubbaActor::Surprise() {
    Sequence q = Tweens::NewSequence();
    q.AppendCallback([this] { ExtensionMethods::ReplaceWith(mouthStand.get(), mouthSurprised.get()); });
    q.Append(MoveTo(transform(), bubbaDoorRunRef.get(), 0.2f)).AppendInterval(0.8f);
    q.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(getPackageSound.get());
        ExtensionMethods::ReplaceWith(mouthSurprised.get(), mouthStand.get());
    });
    // Returns to the spot where BubbaDoorOpenProcess left him, so that the arms reach for the
    // package from the doorway.
    q.Append(MoveTo(transform(), bubbaDoorRef.get(), 0.2f));
    q.Append(RotateTo(armDoorOpen.get(), armDoorOpenPackageRef.get(), 0.1f));
    q.Join(RotateTo(armStand.get(), armStandPackageRef.get(), 0.1f));
    q.AppendCallback([this] {
        // The door's package is hidden in the same callback that shows Bubba's, so the two are not
        // seen together; the task is reported only after the handover.
        if (doorActor) doorActor->DisappearPackage();
        agentbubba::SetShown(bubbaPackage.get(), true);
        if (relatedLevelTaskOfficer) relatedLevelTaskOfficer->TaskIsCompleted("packageDelivered");
    });
}

}  // namespace game
