/*
 * Drives the car and judges the dodge. StartDriving sets two clocks going, the dodge at 2.5 s and
 * the arrival at 3 s by default, while Update looks for a collision every frame.
 */
#include "stories/BubbaNeedsFriends/NF15CarActor.h"

#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/NF15BubbaActor.h"

namespace game {

void NF15CarActor::StartDriving() {
    agentbubba::MoveTo(transform(), target.get(), travelDuration).OnComplete([this] {
        if (!crashed && bubbaActor) bubbaActor->WinProcess();
    });
    StartCoroutine(DodgeTimer());
}

Routine NF15CarActor::DodgeTimer() {
    co_await WaitForSeconds{dodgeDelay};
    if (!crashed && bubbaActor) bubbaActor->CarIsDodgedLetsKeepWalking();
}

void NF15CarActor::Update() {
    if (crashed || !AreRectsOverlapping(car.get(), bubba.get())) return;
    // Set once and never cleared: CarCrash runs a single time, and both clocks then do nothing.
    crashed = true;
    if (bubbaActor) bubbaActor->CarCrash();
}

}  // namespace game
