/*
 * Joe's walks out and back, each ending by handing control on: his arrival in the room makes his
 * heart touchable, and his return gives input back to the wardrobe.
 */
#include "stories/BubbaNeedsFriends/NF20JoeActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/NF20WardrobeActor.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace game {

void NF20JoeActor::Start() { startPos = transform()->position(); }

void NF20JoeActor::GetInScene() {
    agentbubba::SetShown(door.get(), true);
    agentbubba::MoveTo(transform(), sceneRef.get(), travelDuration).OnComplete([this] { nfl::ShowTouchable(heart.get()); });
}

void NF20JoeActor::GetBackTheWardrobe() {
    agentbubba::MoveTo(transform(), screneRef2.get(), travelDuration).OnComplete([this] {
        // The door object stays shown until he has arrived, so it covers the whole walk.
        agentbubba::SetShown(door.get(), false);
        agentbubba::TakeInput(wardrobeActor.get());
    });
}

}  // namespace game
