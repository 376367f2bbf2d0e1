/*
 * Flies Betty into the scene and back. On the way in, x and y move separately to bend the path
 * while RotatingProcess spins her, and the heart becomes touchable on arrival. On the way back the
 * steps run strictly in order, and the wardrobe takes input after the door is hidden.
 */
#include "stories/BubbaNeedsFriends/NF20BettyActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/NF20WardrobeActor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace game {

using agentbubba::RotateTo;

void NF20BettyActor::Start() {
    startPos = transform()->position();
    startRotation = transform()->eulerAngles();
}

void NF20BettyActor::GetInTheScene() {
    agentbubba::SetShown(door.get(), true);
    nfl::MoveYTo(transform(), sceneYRef.get(), travelDuration * 0.4f).OnComplete([this] {
        nfl::MoveYTo(transform(), sceneRef.get(), travelDuration * 0.6f);
    });
    nfl::MoveXTo(transform(), sceneRef.get(), travelDuration).OnComplete([this] { nfl::ShowTouchable(heart.get()); });
    RotatingProcess();
}

void NF20BettyActor::RotatingProcess() {
    // Three rounds of four turns fill the travel time, and a thirteenth, to sceneRef's rotation,
    // comes on top: 1.2 s of travel would give 0.1 s turns and a 1.3 s spin.
    const float turn = travelDuration / 12.0f;
    Sequence s = Tweens::NewSequence();
    for (int round = 0; round < 3; ++round)
        for (const Ref<Transform>& to : {rot1Ref, rot2Ref, rot3Ref, rot4Ref})
            s.Append(RotateTo(transform(), to.get(), turn).SetEase(Ease::Linear));
    s.Append(RotateTo(transform(), sceneRef.get(), turn).SetEase(Ease::Linear));
    s.AppendCallback([this] { nfl::ShowTouchable(heart.get()); });
}

void NF20BettyActor::GetBackTheWardrobe() {
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Rotate(transform(), startRotation, 0.15f));
    s.AppendCallback([this] { nf::Swap(body1, body2); });
    s.Append(agentbubba::MoveTo(transform(), screneRef2.get(), travelDuration));
    s.AppendCallback([this] {
        agentbubba::SetShown(door.get(), false);
        agentbubba::TakeInput(wardrobeActor.get());
    });
}

}  // namespace game
