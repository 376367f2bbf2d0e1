/*
 * Plays what happens when a piece of broccoli is given to Bubba, and the scene's finale after the
 * last one. Start sets off an endless head flip that runs until BubbaHeadFlipStop kills it. A
 * touch runs the eating sequence, whose last step counts the open tasks: normally the piece
 * reports at once, but the last piece plays BubbaRealise first and reports at its end.
 */
#include "stories/FitnessWithBubba/BroccoliActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

void BroccoliActor::Start() {
    InteractableObjectsActorAbstract::Start();
    BubbaDoesntWantHead();
}

void BroccoliActor::BubbaDoesntWantHead() {
    if (!bubbaHead) return;
    // Starts from the unmirrored head, so the first flip is visible.
    bubbaHead->SetLocalScale(Vector3::one());
    bubbaDoesntWantHeadSequence = Tweens::NewSequence();
    // A zero duration makes the flip instant. The head stays mirrored for 1 s and normal for 1 s,
    // so one loop takes 2 s.
    bubbaDoesntWantHeadSequence.Append(Tweens::ScaleX(bubbaHead.get(), -1.0f, 0.0f));
    bubbaDoesntWantHeadSequence.AppendInterval(1.0f);
    bubbaDoesntWantHeadSequence.Append(Tweens::ScaleX(bubbaHead.get(), 1.0f, 0.0f));
    bubbaDoesntWantHeadSequence.AppendInterval(1.0f);
    bubbaDoesntWantHeadSequence.SetLoops(-1);
}

void BroccoliActor::BubbaHeadFlipStop() { bubbaDoesntWantHeadSequence.Kill(); }

void BroccoliActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    BubbaEatAnim();
}

// The piece flies to the target in 0.15 s, then shrinks away while the mouth closes on it. Five
// more mouth steps of 0.15 s follow, the last one back to full size, so LastTaskCheck runs about
// 1.05 s after the touch.
void BroccoliActor::BubbaEatAnim() {
    GameObject* target = relatedInteractableActor ? relatedInteractableActor->targetObject.get() : nullptr;
    Transform* mouth = Of(bubbaHungryMouth);
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(bubbaYummyAudio.get()); });
    s.Append(MoveTo(transform(), target ? target->transform() : nullptr, 0.15f));
    s.Append(ScaleStep(mouth, 0.4f, 0.15f));
    s.Join(Tweens::Scale(transform(), 0.0f, 0.15f));
    for (float to : {0.6f, 0.4f, 0.6f, 0.4f, 1.0f}) s.Append(ScaleStep(mouth, to, 0.15f));
    s.AppendCallback([this] { LastTaskCheck(); });
}

// This piece has not reported yet, so its own task still counts: 1 means nothing else is left.
// Reporting before the check would shift the count.
void BroccoliActor::LastTaskCheck() {
    if (OpenTasks(relatedLevelTaskOfficer.get()) == 1) {
        BubbaRealise();
        return;
    }
    Report(relatedInteractableActor.get());
}

// The face changes in two stages, 0.75 s apart. The second stage swaps out the very parts the
// first one brought in, so the two must keep this order.
void BroccoliActor::BubbaRealise() {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] {
        SwitchStates(bubbareliefedEyeBrow.get(), bubbaShockedEyeBrow.get());
        SwitchStates(bubbaReliefedEye.get(), bubbaShockedEye.get());
        SwitchStates(bubbaHungryMouth.get(), bubbaMouthO.get());
        SwitchStates(bubbaBeard2.get(), bubbaBeard1.get());
    });
    s.AppendInterval(0.75f);
    s.AppendCallback([this] {
        SwitchStates(bubbaShockedEyeBrow.get(), bubbaAngryEyeBrow.get());
        SwitchStates(bubbaShockedEye.get(), bubbaAngryEye.get());
        SwitchStates(bubbaMouthO.get(), bubbaMouthAngry.get());
        if (meatBox && meatBoxNewParent) meatBox->SetParent(meatBoxNewParent.get());
        SwitchStates(cindyHead1.get(), cindyHead2.get());
    });
    // She turns round.
    if (cindy) {
        // Read while the sequence is being built, not when the turn plays. Negating x mirrors her
        // and keeps her size: (1, 1, 1) becomes (-1, 1, 1).
        const Vector3 turned = cindy->transform()->localScale();
        s.Append(Tweens::Scale(cindy->transform(), Vector3{-turned.x, turned.y, turned.z}, 0.0f));
    }
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(bubbaWhirrAudio.get()); });
    Transform* arm = Of(bubbaArm);
    // The arm moves and then turns, one after the other, which takes 0.5 s before the sweep
    // starts.
    s.Append(MoveTo(arm, armRef1.get(), 0.25f));
    s.Append(RotateTo(arm, armRef1.get(), 0.25f));
    // The sweep: plate, pitcher and glass start together with the arm. The arm is done after 0.15
    // s, while they go on for 0.45 s.
    s.Append(MoveTo(Of(plate), plateEndPoint.get(), 0.45f));
    s.Join(RotateTo(Of(plate), plateEndPoint.get(), 0.45f));
    s.Join(MoveTo(Of(pitcher), pitcherEndPoint.get(), 0.45f));
    s.Join(RotateTo(Of(pitcher), pitcherEndPoint.get(), 0.45f));
    s.Join(MoveTo(Of(glass), glassEndPoint.get(), 0.45f));
    s.Join(RotateTo(Of(glass), glassEndPoint.get(), 0.45f));
    s.Join(MoveTo(arm, armRef2.get(), 0.15f));
    s.Join(RotateTo(arm, armRef2.get(), 0.15f));
    s.AppendCallback([this] { Report(relatedInteractableActor.get()); });
}

}  // namespace game::fitnesswithbubba
