/*
 * A street run in which background loops play while taps move Bubba from pose to pose. Start
 * launches the loops for his body, his arms, the rat and the buildings. Each tap goes to MoveBubba
 * or, while he sweats, to FailProcess; the sixth step leads to FallInHole. Both endings stop the
 * running loops before the level's result is reported.
 */
#include "stories/BubbaNeedsFriends/NF4BubbaActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

void NF4BubbaActor::Start() {
    InteractableObjectsActorAbstract::Start();
    BubbaRun();
    RatRunAnim();
    if (building1) buildingSequence = BuildingLoop(building1.get());
    if (building2 && buildingEndPoint) {
        // The first pass of building2 takes half the time, then it jumps to the start point and
        // joins the full loop. At the default 4 s its passes end at 2, 6 and 10 s, between those
        // of building1 at 4 and 8 s.
        Tweens::LocalMove(building2.get(), buildingEndPoint->localPosition(), buildingMoveDuration * 0.5f)
            .SetEase(Ease::Linear)
            .OnComplete([this] {
                if (buildingStartPoint) building2->SetLocalPosition(buildingStartPoint->localPosition());
                building2Sequence = BuildingLoop(building2.get());
            });
    }
}

void NF4BubbaActor::BubbaRun() {
    BubbaArms();
    // The loop swings from bubbaRef1 to bubbaRef2 and back in 0.4 s; beginning at bubbaRef1 lets
    // its first swing match the later ones.
    if (bubbaRun && bubbaRef1) bubbaRun->SetRotation(bubbaRef1->rotation());
    Sequence start = Tweens::NewSequence();
    start.AppendInterval(0.5f);
    start.AppendCallback([this] {
        bubbaRunSequence = Tweens::NewSequence();
        bubbaRunSequence.Append(RotateTo(bubbaRun.get(), bubbaRef2.get(), 0.2f));
        bubbaRunSequence.Append(RotateTo(bubbaRun.get(), bubbaRef1.get(), 0.2f));
        bubbaRunSequence.SetLoops(-1);
    });
}

void NF4BubbaActor::BubbaArms() {
    if (frontArm && frontArm1) frontArm->SetRotation(frontArm1->rotation());
    bubbaArmsSequence = nf::AlternateSwings(frontArm.get(), frontArm2.get(), frontArm1.get(), backArm.get(),
                                            backArm2.get(), backArm1.get(), 0.05f);
}

void NF4BubbaActor::RatRunAnim() {
    // The helper may return no loop, in which case the stored sequence is left as it was.
    if (auto run = nf::RatRunLoop(ratRun.get(), ratRunRef1.get(), ratRunRef2.get(), tileRef1.get(), tileRef2.get()))
        ratRunProcessSequence = *run;
}

Sequence NF4BubbaActor::BuildingLoop(Transform* building) {
    Sequence loop = Tweens::NewSequence();
    if (buildingEndPoint)
        loop.Append(Tweens::LocalMove(building, buildingEndPoint->localPosition(), buildingMoveDuration)
                        .SetEase(Ease::Linear));
    loop.SetLoops(-1);
    return loop;
}

void NF4BubbaActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (!sweating)
        MoveBubba();
    else
        FailProcess();
}

// Takes one step towards the next pose. A list shorter than kSteps ends the walk early: with five
// poses the index stops at 5 and the hole is not reached.
void NF4BubbaActor::MoveBubba() {
    // Once in the hole he takes no further steps.
    if (currentPosIndex >= kSteps || currentPosIndex >= static_cast<int>(bubbaNextPoses.size())) return;
    const Transform* next = bubbaNextPoses[currentPosIndex].get();
    // Taps are turned back on when the step's move ends.
    stepMove = MoveTo(transform(), next, bubbaMoveDuration).OnComplete([this] { nf::SetInteractable(this, true); });
    ++currentPosIndex;
    // The index has already been raised, so 3 means the third step has just begun. Sweating starts
    // with the move, not on arrival: of its 2 s, the default move takes 0.5, leaving about 1.5 s
    // in which he stands and must not be tapped.
    if (currentPosIndex == 3) {
        StartCoroutine(Next3StepCheck());
        Sweating();
    } else if (currentPosIndex == kSteps) {
        FallInHole();
    }
}

Routine NF4BubbaActor::Next3StepCheck() {
    sweating = true;
    co_await WaitForSeconds{2.0f};
    StopSweating();
    sweating = false;
}

void NF4BubbaActor::Sweating() {
    if (auto loop = agentbubba::SweatLoop(sweatingContainer.get(), 0.05f)) sweatingSequence = *loop;
}

// The loop is killed before the drops are hidden, so it cannot go on animating them.
void NF4BubbaActor::StopSweating() {
    sweatingSequence.Kill();
    if (!sweatingContainer) return;
    for (Transform* drop : sweatingContainer->children()) agentbubba::SetShown(drop, false);
}

void NF4BubbaActor::KillRunningLoops() {
    bubbaRunSequence.Kill();
    bubbaArmsSequence.Kill();
    ratRunProcessSequence.Kill();
}

void NF4BubbaActor::FailProcess() {
    // During its shortened first pass building2 is not yet in building2Sequence, so that tween is
    // stopped through its target.
    if (building2) Tweens::Kill(building2.get());
    buildingSequence.Kill();
    building2Sequence.Kill();
    KillRunningLoops();
    StopSweating();
    // Kept before the reparenting below, so he collapses at the x where he was tapped.
    const float collapseX = transform()->position().x;
    Transform* anchor = fallAnchor.get();
    Sequence collapse = Tweens::NewSequence();
    // The anchor is parented first and he is then hung on it, so turning and moving the anchor
    // carries his whole body.
    collapse.AppendCallback([this] {
        if (fallAnchor && fallAnchorRef) fallAnchor->SetParent(fallAnchorRef.get());
    });
    collapse.AppendCallback([this] {
        if (fallAnchor) transform()->SetParent(fallAnchor.get());
    });
    collapse.Append(RotateTo(anchor, fallAnchorRef.get(), 0.3f));
    if (anchor && fallAnchorRef)
        collapse.Join(Tweens::Move(anchor, {collapseX, fallAnchorRef->position().y, 0.0f}, 0.3f));
    // The limbs turn locally, on top of the body's turn, and everything joined here ends together
    // after 0.3 s.
    collapse.Join(nf::LocalTurnTo(backLeg.get(), backLegFallRef.get(), 0.3f));
    collapse.Join(nf::LocalTurnTo(frontLeg.get(), frontLegFallRef.get(), 0.3f));
    collapse.Join(nf::LocalTurnTo(backArm.get(), backArmFallRef.get(), 0.3f));
    collapse.Join(nf::LocalTurnTo(frontArm.get(), frontArmFallRef.get(), 0.3f));
    collapse.AppendCallback([this] {
        // The rat stops and sits, then the level is lost.
        Sequence ratGoesTop = Tweens::NewSequence();
        ratGoesTop.AppendCallback([this] {
            agentbubba::SetShown(ratRun.get(), false);
            agentbubba::SetShown(ratSitting.get(), true);
        });
        ratGoesTop.AppendCallback([this] {
            if (relatedLevelTaskOfficer) relatedLevelTaskOfficer->TaskFailed(2.0f);
        });
    });
}

// The drop into the hole takes over from the sixth step's move.
void NF4BubbaActor::FallInHole() {
    buildingSequence.Kill();
    building2Sequence.Kill();
    // Otherwise the step and the drop would both write his position.
    stepMove.Kill();
    MoveTo(sewerHole.get(), sewerHoleRef.get(), 0.2f);
    MoveTo(sewerLid.get(), sewerLidRef.get(), 0.2f);
    MoveTo(transform(), fallHoleRef.get(), 0.4f).SetEase(Ease::InQuint);
    // The sitting rat appears only once the running one has covered the 0.4 s to its place.
    MoveTo(ratRun.get(), ratSittingFinish ? ratSittingFinish->transform() : nullptr, 0.4f).OnComplete([this] {
        agentbubba::SetShown(ratRun.get(), false);
        agentbubba::SetShown(ratSittingFinish.get(), true);
    });
    KillRunningLoops();
    // Reported at once, while the drop and the rat's move are still playing.
    if (relatedInteractableActor) relatedInteractableActor->TaskIsCompleted();
}

}  // namespace game
