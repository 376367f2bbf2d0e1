/*
 * Picks the target nearest to Bubba and chooses a sequence by that target's name. The door
 * sequence swaps the agents and takes him back to his starting point, while a ladder leads to a
 * climb or a fall depending on isLadderGlued, which NF12GlueActor sets. The climb ends by
 * completing the task and the fall by reporting a failure; the door sequence reports neither.
 */
#include "stories/BubbaNeedsFriends/NF12BubbaActor.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;
using nfl::SetScaleX;
using nf::Swap;

void NF12BubbaActor::Start() {
    InteractableObjectsActorAbstract::Start();
    // Taken once at the start, so the way back from the door ends here and not where he was
    // dropped.
    bubbaStartPoint = transform()->position();
}

void NF12BubbaActor::ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) {
    InteractableObjectsActorAbstract::ObjectProcess(_relatedLevelTaskOfficer);
    currentTarget = FindTheTargetPoint();
    // A target found also proves that relatedInteractableActor is set, which AgentAnim relies on
    // when it reads the list unchecked.
    if (!currentTarget) return;
    const std::string& name = currentTarget->name();
    // Part of the object's name decides, so renaming a target changes what happens. A name with
    // neither word does nothing, and one with both counts as a door.
    if (name.find("Door") != std::string::npos) AgentAnim();
    else if (name.find("Ladder") != std::string::npos) isLadderGlued ? ClimbAnim() : ClimbFallAnim();
}

GameObject* NF12BubbaActor::FindTheTargetPoint() const {
    if (!relatedInteractableActor) return nullptr;
    GameObject* best = nullptr;
    // The starting value is also a limit: a target 5555 units away or farther is not chosen.
    float bestDistance = 5555.0f;
    for (const Ref<GameObject>& target : relatedInteractableActor->multipleTargetObjects) {
        if (!target) continue;
        const float d = Vector3::Distance(target->transform()->position(), transform()->position());
        if (d < bestDistance) {
            bestDistance = d;
            best = target.get();
        }
    }
    return best;
}

void NF12BubbaActor::AgentAnim() {
    Sequence s = Tweens::NewSequence();
    const auto& targets = relatedInteractableActor->multipleTargetObjects;
    // The door is read from the first entry of the list and not from currentTarget, so the order
    // of the targets matters.
    Transform* door = !targets.empty() && targets.front() ? targets.front()->transform() : nullptr;
    s.Append(MoveTo(transform(), door, 0.2f));
    s.AppendCallback([this] { Swap(agent1, agent2); });
    s.AppendInterval(0.5f);
    // The sign of the x scale turns him round: positive for the way back, negative again once he
    // has arrived.
    s.AppendCallback([this] { SetScaleX(transform(), 0.6f); });
    s.Append(Tweens::Move(transform(), bubbaStartPoint, 1.5f));
    s.AppendCallback([this] {
        SetScaleX(transform(), -0.6f);
        Swap(agent2, agent1);
        agentbubba::TakeInput(this);
    });
}

void NF12BubbaActor::ClimbAnim() {
    Sequence s = Tweens::NewSequence();
    // Each step moves and turns him together. With the default 0.3 s the five steps take 1.5 s,
    // and the mask becomes his parent at 0.9 s, between the third and the fourth.
    auto step = [&](const Ref<Transform>& to, float duration) {
        s.Append(MoveTo(transform(), to.get(), duration)).Join(RotateTo(transform(), to.get(), duration));
    };
    step(bubbaRef1, ref1TravelDuration);
    step(bubbaRef2, ref2TravelDuration);
    step(bubbaRef3, ref3TravelDuration);
    s.AppendCallback([this] {
        if (mask) transform()->SetParent(mask.get(), true);
    });
    step(bubbaRef4, ref4TravelDuration);
    step(bubbaRef5, ref5TravelDuration);
    s.AppendCallback([this] {
        if (relatedInteractableActor) relatedInteractableActor->TaskIsCompleted();
    });
}

void NF12BubbaActor::ClimbFallAnim() {
    Sequence s = Tweens::NewSequence();
    // The first two steps are the same as in ClimbAnim, so the fall shows itself only after the
    // second point.
    s.Append(MoveTo(transform(), bubbaRef1.get(), ref1TravelDuration))
        .Join(RotateTo(transform(), bubbaRef1.get(), ref1TravelDuration));
    s.Append(MoveTo(transform(), bubbaRef2.get(), ref2TravelDuration))
        .Join(RotateTo(transform(), bubbaRef2.get(), ref2TravelDuration));
    // The ladder and the legs get their new parents before the tweens to local zero below, so that
    // zero means each one's reference. The other way round they would first settle on their old
    // parents.
    s.AppendCallback([this] {
        if (ladder && ladderRef) ladder->SetParent(ladderRef.get(), true);
    });
    s.AppendCallback([this] {
        if (frontLeg && frontLegRef) frontLeg->SetParent(frontLegRef.get(), true);
    });
    s.AppendCallback([this] {
        if (backLeg && backLegRef) backLeg->SetParent(backLegRef.get(), true);
    });
    // The ladder topples while Bubba is still being put in his fallen pose.
    if (ladder) s.Append(Tweens::LocalRotate(ladder.get(), Vector3::zero(), ladderFallDuration).SetEase(Ease::OutBounce));
    else s.AppendInterval(ladderFallDuration);
    s.Join(RotateTo(frontArm.get(), frontArmRef.get(), bubbaFallPosingDuration));
    s.Join(RotateTo(backArm.get(), backArmRef.get(), bubbaFallPosingDuration));
    // The arms only turn, but the legs have been given new parents and need their local position
    // brought to zero as well.
    for (Transform* leg : {frontLeg.get(), backLeg.get()}) {
        if (!leg) continue;
        s.Join(Tweens::LocalMove(leg, Vector3::zero(), bubbaFallPosingDuration));
        s.Join(Tweens::LocalRotate(leg, Vector3::zero(), bubbaFallPosingDuration));
    }
    s.Join(MoveTo(transform(), bubbaFallRef.get(), bubbaFallDuration));
    s.Join(RotateTo(transform(), bubbaFallRef.get(), bubbaFallDuration));
    // With the default times and a ladder set, the failure is reported after 0.3 + 0.3 + 0.6 = 1.2
    // s, when both the ladder and the body have come to rest.
    s.AppendCallback([this] {
        if (relatedLevelTaskOfficer) relatedLevelTaskOfficer->TaskFailed(1.0f);
    });
}

}  // namespace game
