/*
 * Start sets off three independent animations: two endless drop loops and one fall, which ends by
 * swapping head1 for head2. The zorbels later raise the shared counter through
 * AllZorbelsAreCollectedBeHappy, and that swaps head2 for head3.
 */
#include "stories/BubbaNeedsFriends/NF5BubbaActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

void NF5BubbaActor::Start() {
    Dropping(sweatingContainer.get(), waterStartPoint.get(), waterEndPoint.get()).SetLoops(-1);
    // The wait sits inside the looped outer sequence, so it comes back every round: with three
    // drops each, the first group repeats after 3 s and this one after 3.5 s.
    Sequence second = Tweens::NewSequence();
    second.AppendInterval(0.5f);
    second.Append(Dropping(sweatingContainer2.get(), waterStartPoint2.get(), waterEndPoint2.get()));
    second.SetLoops(-1);
    Fall();
}

// The drops of a group fall one after the other.
Sequence NF5BubbaActor::Dropping(Transform* drops, Transform* from, Transform* to) {
    Sequence s = Tweens::NewSequence();
    if (!drops || !from) return s;
    for (Transform* drop : drops->children()) {
        // The callbacks run long after this loop has ended, so they hold their own references and
        // test them when they run.
        Ref<Transform> d = drop;
        Ref<Transform> start = from;
        s.AppendCallback([d] { agentbubba::SetShown(d.get(), true); });
        s.AppendCallback([d, start] {
            if (d && start) d->SetPosition(start->position());
        });
        s.Append(MoveTo(drop, to, 1.0f).SetEase(Ease::InCirc));
        s.AppendCallback([d] { agentbubba::SetShown(d.get(), false); });
    }
    return s;
}

void NF5BubbaActor::Fall() {
    Sequence fall = Tweens::NewSequence();
    fall.Append(MoveTo(objectToMove.get(), bubbaRef1.get(), 0.8f));
    fall.Append(RotateTo(frontArm.get(), frontArmRef1.get(), 0.1f));
    // Joined tweens share the front arm's 0.1 s, so the whole pose changes at once, after the
    // landing.
    fall.Join(RotateTo(backArm.get(), backArmRef1.get(), 0.1f));
    fall.Join(RotateTo(frontLeg.get(), frontLegRef1.get(), 0.1f));
    fall.Join(RotateTo(backLeg.get(), backLegRef1.get(), 0.1f));
    if (frontLeg && frontLegRef1) fall.Join(Tweens::LocalMove(frontLeg.get(), frontLegRef1->localPosition(), 0.1f));
    if (backLeg && backLegRef1) fall.Join(Tweens::LocalMove(backLeg.get(), backLegRef1->localPosition(), 0.1f));
    fall.AppendCallback([this] { nf::Swap(head1.get(), head2.get()); });
    fall.SetEase(Ease::InExpo);
}

void NF5BubbaActor::AllZorbelsAreCollectedBeHappy() {
    // The old value is compared: the calls see 0, 1, then 2, so the third one swaps and a fourth,
    // seeing 3, does nothing.
    if (collectedZorbelCounter++ == 2) nf::Swap(head2.get(), head3.get());
}

}  // namespace game
