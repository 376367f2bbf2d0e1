/*
 * Gathers two conditions, three apples and the milk, and starts the dream when the later one
 * arrives. ChickenDream then waits a second, changes Bubba's head, has the chicken fade as the
 * meat appears, and completes the task.
 */
#include "stories/BubbaNeedsFriends/NF19BubbaActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace game {

void NF19BubbaActor::AppleListener() {
    if (collectedAppleAmount >= kApplesNeeded) return;
    ++collectedAppleAmount;
    // With the milk first, the third apple starts the dream here; with the apples first,
    // MilkListener does.
    if (collectedAppleAmount == kApplesNeeded && milkIsCollected) StartCoroutine(ChickenDream());
}

void NF19BubbaActor::MilkListener() {
    milkIsCollected = true;
    if (collectedAppleAmount == kApplesNeeded) StartCoroutine(ChickenDream());
}

Routine NF19BubbaActor::ChickenDream() {
    co_await WaitForSeconds{1.0f};
    ActivateHead3();
    if (chickenActor) chickenActor->ChickenDreamProcess();
    if (relatedInteractableActor) relatedInteractableActor->TaskIsCompleted();
}

void NF19BubbaActor::ActivateHead1() { nf::Swap(head2, head1); }

void NF19BubbaActor::ActivateHead2() { nf::Swap(head1, head2); }

void NF19BubbaActor::ActivateHead3() {
    nf::Swap(head1, head3);
    nfl::SetScaleX(transform(), 0.4f);
}

void NF19ChickenACtor::ChickenDreamProcess() {
    if (chicken) Tweens::Fade(chicken.get(), 0.2f, 0.4f);
    agentbubba::SetShown(chickenMeat.get(), true);
}

}  // namespace game
