/*
 * Puts Cindy on the sandbag through one sequence that moves, mirrors and poses her, and then locks
 * her, reports the task and gives the glue its target. FallAnimation and CindyVictory are separate
 * public steps that build on the arms and anchor set up by that hold.
 */
#include "game/actors/LevelTaskOfficer.h"
#include "stories/FitnessWithBubba/CindyBoxerActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaActs.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

void CindyBoxerActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    SandBagHoldProcess();
}

void CindyBoxerActor::SandBagHoldProcess() {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] {
        // The parent changes before the move runs, so local zero means the anchor; without an
        // anchor it is the origin of the parent she already has.
        if (cindyFallAnchor) transform()->SetParent(cindyFallAnchor.get(), true);
    });
    s.Append(Tweens::LocalMove(transform(), Vector3::zero(), 0.4f));
    // The zero-length steps take effect at their place in the sequence, so she is mirrored and
    // posed after the 0.4 s move and not when the sequence is built.
    s.Append(Tweens::Scale(transform(), Vector3{-1, 1, 1}, 0.0f));
    s.AppendCallback([this] {
        agentbubba::SetShown(cindyFakeArm.get(), true);
        agentbubba::SetShown(cindyRealArm.get(), false);
    });
    s.Append(agentbubba::RotateTo(cindyHead.get(), headSandBagPos.get(), 0.0f));
    s.Join(agentbubba::MoveTo(cindyHead.get(), headSandBagPos.get(), 0.0f));
    if (cindyBackLeg) s.Join(Tweens::LocalRotate(cindyBackLeg.get(), {0, 0, -13}, 0.0f));
    s.AppendCallback([this] {
        SetTouchable(relatedInteractableActor.get(), false);
        acts::Report(this);
        AssignGlueTarget();
    });
}

void CindyBoxerActor::AssignGlueTarget() {
    // Called at the end of the hold, so until then this class leaves the glue's target alone.
    if (!glueInteractionActor || !glueTargetPos) return;
    glueInteractionActor->targetObject = glueTargetPos->gameObject();
    glueInteractionActor->AssignTheRectTransforms();
}

void CindyBoxerActor::FallAnimation() {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] {
        acts::Swap(cindyRealArm.get(), arm1Fake.get());
        acts::Swap(cinyRealOtherArm.get(), arm2Fake.get());
        agentbubba::SetShown(cindyFakeArm.get(), false);
        acts::Swap(cindyMouth.get(), cindyStruggleMouth.get());
        acts::Swap(cindyEyeBrow.get(), cindyStruggleEyeBrow.get());
    });
    // The delayed call fills the same 0.15 s when there is no anchor, which gives the head tweens
    // below a step to join.
    s.Append(cindyFallAnchor ? Tweens::Rotate(cindyFallAnchor.get(), {0, 0, -90}, 0.15f) : Tweens::DelayedCall(0.15f, [] {}));
    if (cindyHead) {
        s.Join(Tweens::LocalRotate(cindyHead.get(), {0, 0, 0}, 0.15f));
        s.Join(Tweens::LocalMoveX(cindyHead.get(), -30.0f, 0.15f));
    }
}

void CindyBoxerActor::CindyVictory() {
    acts::Swap(cindyFakeArm.get(), arm3FakeVictory.get());
    acts::Swap(cindyHead.get(), cindyHead2Victory.get());
    // As her children, the swapped-in arm and head follow her from here on.
    if (arm3FakeVictory) arm3FakeVictory->SetParent(transform(), true);
    if (cindyHead2Victory) cindyHead2Victory->SetParent(transform(), true);
}

}  // namespace game::fitnesswithbubba
