/*
 * Runs the boxing scene as a chain of tween sequences that starts with one touch. Each punch ends
 * in either a shake or a swing of the bag, depending on whether the "Glue" task is still open. The
 * shake branch punches again by itself until punchCounter reaches 3, then celebrates and reports
 * success. The swing branch looks at the tasks once more when the bag is fully out, and either
 * fails the level or reports.
 */
#include "game/actors/LevelTaskOfficer.h"
#include "stories/FitnessWithBubba/BoxerBubbaActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/CindyBoxerActor.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaActs.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

// One touch starts the whole series; the later punches come from SandBagVibrate, not from more
// touches.
void BoxerBubbaActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    Punch(0.0f);
}

// Counts the punch at once, before the delay has passed, so SandBagVibrate already sees this punch
// in punchCounter when the hit lands.
void BoxerBubbaActor::Punch(float delay) {
    ++punchCounter;
    SetTouchable(relatedInteractableActor.get(), false);
    // Swing or shake is chosen when the punch starts.
    const bool loose = HasTask(relatedLevelTaskOfficer.get(), "Glue");
    Transform* arm = bubbaPunchArm.get();
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(delay);
    // Repeated after the delay, so touch is off when the arm swings even if something switched it
    // on during the wait.
    s.AppendCallback([this] { SetTouchable(relatedInteractableActor.get(), false); });
    if (arm) {
        s.Append(Tweens::Rotate(arm, {0, 0, 90.03f}, 0.1f)).Join(Tweens::Scale(arm, Vector3{0.7f, 1, 1}, 0.1f));
        s.AppendInterval(0.1f);
        s.Append(Tweens::Rotate(arm, {0, 0, 0}, 0.05f)).Append(Tweens::Scale(arm, Vector3{1, 1, 1}, 0.05f));
    } else {
        // Lasts as long as the arm's movement (0.1 + 0.1 + 0.05 + 0.05 = 0.3 s), so the hit lands
        // at the same time without an arm.
        s.AppendInterval(0.3f);
    }
    s.AppendCallback([this, loose] {
        acts::Play(punchAudio.get());
        agentbubba::SetShown(hitEffect.get(), true);
        if (loose) SandBagSwing();
        else SandBagVibrate();
    });
    s.AppendInterval(0.1f);
    s.AppendCallback([this] { agentbubba::SetShown(hitEffect.get(), false); });
    if (arm) s.Append(Tweens::Rotate(arm, {0, 0, -40}, 0.05f));
}

void BoxerBubbaActor::SandBagVibrate() {
    Sequence s = Tweens::NewSequence();
    if (sandBox) s.Append(Tweens::Rotate(sandBox.get(), {0, 0, 5}, 0.05f)).Append(Tweens::Rotate(sandBox.get(), {0, 0, 0}, 0.05f));
    s.SetEase(Ease::OutBounce);
    if (punchCounter == 3) {
        s.AppendCallback([this] {
            BubbaVictory();
            acts::Report(this);
        });
    } else {
        // Called while the shake is only starting. The 0.5 s delay also covers the end of the
        // previous punch, which needs 0.15 s to hide the effect and draw the arm back; a shorter
        // delay than that would have two sequences turning the same arm.
        Punch(0.5f);
    }
}

// Cindy is checked as the bag sets off and Bubba 0.4 s later, when it is at 80 degrees, before it
// swings back.
void BoxerBubbaActor::SandBagSwing() {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { CindyFallCheck(); });
    if (sandBox) s.Append(Tweens::Rotate(sandBox.get(), {0, 0, 80}, 0.4f));
    s.AppendCallback([this] { SuccessfulHitCheck(); });
    if (sandBox) s.Append(Tweens::Rotate(sandBox.get(), {0, 0, 0}, 0.4f));
    s.SetEase(Ease::OutBounce);
}

// Cindy is knocked over only if the bag is loose and no "Cindy" task is open any more.
void BoxerBubbaActor::CindyFallCheck() {
    if (HasTask(relatedLevelTaskOfficer.get(), "Glue") && !HasTask(relatedLevelTaskOfficer.get(), "Cindy") && cindyActor) cindyActor->FallAnimation();
}

// Asks for "Glue" again instead of relying on the choice made when the punch began, so a task
// closed in the meantime leads to a report, not a fall.
void BoxerBubbaActor::SuccessfulHitCheck() {
    if (HasTask(relatedLevelTaskOfficer.get(), "Glue")) BubbaFallAnimation();
    else acts::Report(this);
}

void BoxerBubbaActor::BubbaFallAnimation() {
    acts::Play(bubbaDizzyAudio.get());
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { acts::Swap(cindyHead.get(), cindyHeadFrontive.get()); });
    s.AppendInterval(0.07f);
    // The empty call keeps the 0.15 s step when there is no anchor, so the arm turns below still
    // have a step to join.
    s.Append(bubbaFallAnchor ? Tweens::Rotate(bubbaFallAnchor.get(), {0, 0, 96}, 0.15f) : Tweens::DelayedCall(0.15f, [] {}));
    if (bubbaPunchArm) s.Join(Tweens::LocalRotate(bubbaPunchArm.get(), {0, 0, 90}, 0.15f));
    if (bubbaOtherArm) s.Join(Tweens::LocalRotate(bubbaOtherArm.get(), {0, 0, 210}, 0.15f));
    s.AppendCallback([this] {
        acts::Swap(head1.get(), head2.get());
        acts::Fail(this, 1.0f);
    });
}

void BoxerBubbaActor::BubbaVictory() {
    acts::Play(bubbaHappyAudio.get());
    acts::Swap(head1.get(), head3.get());
    acts::Swap(armFront1.get(), armFront2.get());
    acts::Swap(armBack1.get(), armBack2.get());
    if (cindyActor) cindyActor->CindyVictory();
    VictoryJump();
}

void BoxerBubbaActor::VictoryJump() {
    acts::JumpForever(transform(), bubbaJumpRef1.get(), bubbaJumpRef2.get());
    acts::JumpForever(cindyActor ? cindyActor->transform() : nullptr, cindyJumpRef1.get(), cindyJumpRef2.get());
}

}  // namespace game::fitnesswithbubba
