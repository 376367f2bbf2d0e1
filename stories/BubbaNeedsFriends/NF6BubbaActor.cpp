/*
 * Moves and turns this object onto bubbaRef, then swaps it for bubbaRef, which takes over in the
 * same spot.
 */
#include "stories/BubbaNeedsFriends/NF6BubbaActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"

namespace game {

void NF6BubbaActor::BubbaHappyEnd() {
    Transform* goal = bubbaRef ? bubbaRef->transform() : nullptr;
    agentbubba::MoveTo(transform(), goal, 0.8f).SetEase(Ease::InOutSine);
    // Move and turn both last 0.8 s, so the swap comes when the two poses match.
    agentbubba::RotateTo(transform(), goal, 0.8f).SetEase(Ease::InOutSine).OnComplete([this] {
        nf::Swap(gameObject(), bubbaRef.get());
    });
}

}  // namespace game
