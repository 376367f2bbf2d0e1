/*
 * Moves Bubba from rolling to running as the rollers are taken away. Several RollerActor objects
 * share one Bubba, so a single one, named by rollerBodyMover, owns the rolling sequence. Each
 * dropped roller lifts its leg and reports, and the one that finds no Roller task left starts the
 * run. That roller then owns bubbaRunSequence and is handed to the speed button, which works
 * through SpeedUp.
 */
#include "stories/FitnessWithBubba/RollerActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"
#include "stories/FitnessWithBubba/TreadMillerSpeedButtonActor.h"

namespace game::fitnesswithbubba {

void RollerActor::Start() {
    InteractableObjectsActorAbstract::Start();
    // Without this test each roller would start its own tweens on the same Bubba and belt.
    if (rollerBodyMover.get() != this) return;
    BodyRollerMove();
    TreadMillMoveEffect(0.15f);
}

// One cycle lasts 2 seconds: 0.2 out, 0.5 rest, 0.8 back and 0.5 rest.
void RollerActor::BodyRollerMove() {
    bubbaRollSequence = Tweens::NewSequence();
    bubbaRollSequence.Append(LocalMoveTo(bubba.get(), bubbaRollPos2.get(), 0.2f));
    bubbaRollSequence.AppendInterval(0.5f);
    bubbaRollSequence.Append(LocalMoveTo(bubba.get(), bubbaRollPos1.get(), 0.8f));
    bubbaRollSequence.AppendInterval(0.5f);
    bubbaRollSequence.SetEase(Ease::InOutSine);
    bubbaRollSequence.SetLoops(-1, LoopType::Restart);
}

void RollerActor::TreadMillMoveEffect(float stepTime) {
    // SweatLoop may give no loop; the member then keeps what it held.
    if (auto loop = agentbubba::SweatLoop(treadMillLineContainer.get(), stepTime)) treadMillMoveSequence = *loop;
}

void RollerActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    LevelActor::CheckIfSoundOnAndPlay(rollerOutAudio.get());
    LegRise();
    MoveToTargetPoint();
}

void RollerActor::LegRise() {
    agentbubba::MoveTo(relatedLeg.get(), relatedLegRollerOff.get(), 0.2f);
    // Both tweens last 0.2 seconds, so the end of the turn also stands for the end of the move.
    agentbubba::RotateTo(relatedLeg.get(), relatedLegRollerOff.get(), 0.2f).OnComplete([this] { CheckIfBubbaShouldRun(); });
}

void RollerActor::MoveToTargetPoint() {
    if (!targetPos) return;
    // Once it is a child of the target, local zero is the target's own place, so the roller
    // arrives there even if the target moves meanwhile.
    transform()->SetParent(targetPos.get());
    Tweens::LocalMove(transform(), Vector3::zero(), 0.2f);
}

void RollerActor::CheckIfBubbaShouldRun() {
    // The report goes first so that HasTask is asked after this roller has handed in its own task.
    // With two rollers, the first stops at the next line and the second carries on to the run.
    Report(relatedInteractableActor.get());
    if (HasTask(relatedLevelTaskOfficer.get(), "Roller")) return;
    SwitchStates(bubbaHead1.get(), bubbaHead2.get());
    SwitchStates(cindyHead1.get(), cindyHead2.get());
    if (nextInteractable) {
        if (auto* image = nextInteractable->GetComponent<Image>()) image->SetEnabled(true);
        nextInteractable->interactable = true;
    }
    // The button must get this roller, since the run sequence it speeds up is created on this
    // object.
    if (treadMillerSpeedButtonActor) treadMillerSpeedButtonActor->relatedRollerActor = this;
    // The rolling sequence lives on the mover, which may be another roller. It has to end before
    // the run, because both move Bubba's local position.
    if (rollerBodyMover) rollerBodyMover->bubbaRollSequence.Kill();
    BubbaRun();
}

// The pose set here is the one the second half of the loop ends on: leg1 at legRun2, leg2 at
// leg2Run1 and so on. Each restart therefore joins up without a jump; change the poses in both
// places.
void RollerActor::BubbaRun() {
    LevelActor::CheckIfSoundOnAndPlay(bubbaRunAudio.get());
    if (leg1 && legRun2) leg1->SetLocalEulerAngles(legRun2->localEulerAngles());
    SetLocalPose(leg2.get(), leg2Run1.get());
    if (arm1 && arm1Ref1) arm1->SetLocalEulerAngles(arm1Ref1->localEulerAngles());
    if (arm2 && arm2Ref2) arm2->SetLocalEulerAngles(arm2Ref2->localEulerAngles());
    SetLocalPose(bubba.get(), bubbaRunPos1.get());
    constexpr float kStep = 0.3f;
    // A reference to the member, so that SpeedUp can reach the sequence later.
    Sequence& s = bubbaRunSequence;
    s = Tweens::NewSequence();
    // Append opens a half stride and the joined tweens run beside it. Two halves of 0.3 seconds
    // make a 0.6 second cycle.
    s.Append(LocalRotateTo(leg1.get(), legRun1.get(), kStep));
    s.Join(LocalMoveTo(bubba.get(), bubbaRunPos2.get(), kStep));
    s.Join(LocalRotateTo(bubba.get(), bubbaRunPos2.get(), kStep));
    s.Join(LocalRotateTo(arm1.get(), arm1Ref2.get(), kStep));
    s.Join(LocalRotateTo(arm2.get(), arm2Ref1.get(), kStep));
    s.Join(LocalRotateTo(leg2.get(), leg2Run2.get(), kStep));
    s.Join(LocalMoveTo(leg2.get(), leg2Run2.get(), kStep));
    s.Append(LocalRotateTo(leg1.get(), legRun2.get(), kStep));
    s.Join(LocalMoveTo(bubba.get(), bubbaRunPos1.get(), kStep));
    s.Join(LocalRotateTo(bubba.get(), bubbaRunPos1.get(), kStep));
    s.Join(LocalRotateTo(leg2.get(), leg2Run1.get(), kStep));
    s.Join(LocalMoveTo(leg2.get(), leg2Run1.get(), kStep));
    s.Join(LocalRotateTo(arm1.get(), arm1Ref1.get(), kStep));
    s.Join(LocalRotateTo(arm2.get(), arm2Ref2.get(), kStep));
    s.SetLoops(-1, LoopType::Restart);
}

void RollerActor::SpeedUp() {
    // Each press halves the time, from 0.15 to 0.075 and then 0.0375 seconds.
    treadMillOneLoopDuration *= 0.5f;
    runStepDuration *= 0.9f;
    treadMillMoveSequence.Kill();
    TreadMillMoveEffect(treadMillOneLoopDuration);
    // The pace multiplies up, 1.2 after one press and 1.44 after two, and is applied as a time
    // scale, so the stride is not rebuilt. At 1.2 a cycle takes 0.5 seconds.
    runPace_ *= 1.2f;
    bubbaRunSequence.SetTimeScale(runPace_);
}

}  // namespace game::fitnesswithbubba
