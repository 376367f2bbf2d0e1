/*
 * Plays Bubba's spit as a tween sequence and, once it ends, sends the ball on to its wet stage
 * before swapping the heads back.
 */
#include "stories/BubbaNeedsFriends/NF9BubbaActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF9CannonBallActor.h"

namespace game {

void NF9BubbaActor::SpitTheBall(NF9CannonBallActor* cannonBallActor) {
    // Kept as a Ref and tested again at the end, since the ball is used only after both loops have
    // run.
    Ref<NF9CannonBallActor> ball = cannonBallActor;
    Sequence spit = Tweens::NewSequence();
    spit.AppendCallback([this] { agentbubba::SetShown(head1.get(), false); });
    spit.AppendCallback([this] { agentbubba::SetShown(head2.get(), true); });
    nf::AppendShowThenHide(spit, nf::ChildrenOf(spitContainer.get()), 0.02f);
    spit.SetLoops(2);
    spit.OnComplete([this, ball] {
        if (ball) ball->ActivateTheSpitContainer();
        nf::Swap(head2.get(), head1.get());
    });
}

void NF9BubbaActor::BubbaHappy() { nf::Swap(head1.get(), head3.get()); }

}  // namespace game
