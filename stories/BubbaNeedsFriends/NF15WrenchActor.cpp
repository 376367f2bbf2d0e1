/*
 * Drops the wrench from the start of the level and tests every frame what it has met. The first
 * hit tells the bird or Bubba to crash, then sends the wrench to the reflection point for that
 * hit.
 */
#include "stories/BubbaNeedsFriends/NF15WrenchActor.h"

#include "base/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/NF15BirdActor.h"
#include "stories/BubbaNeedsFriends/NF15BubbaActor.h"

namespace game {

void NF15WrenchActor::Start() {
    agentbubba::MoveTo(transform(), target.get(), fallDuration).SetEase(Ease::Linear);
}

void NF15WrenchActor::Update() {
    if (crashed) return;
    // If both boxes overlap the wrench in one frame, the bird alone is hit and Bubba goes free.
    if (AreRectsOverlapping(bird.get(), wrench.get())) {
        base::Log::Info("BirdCrash");
        BirdCrash();
    } else if (AreRectsOverlapping(wrench.get(), bubba.get())) {
        base::Log::Info("BubbaCrash");
        BubbaCrash();
    }
}

void NF15WrenchActor::BirdCrash() {
    if (birdActor) birdActor->CrashProcess();
    CrashProcess(crashBirdReflectionPoint.get(), birdCrashFallDuration);
}

void NF15WrenchActor::BubbaCrash() {
    if (bubbaActor) bubbaActor->CrashProcess();
    CrashProcess(crashBubbaReflectionPoint.get(), bubbaCrashFallDuration);
}

void NF15WrenchActor::CrashProcess(Transform* to, float duration) {
    // Stops the tests in Update, so the bouncing wrench can hit nothing more. The fall is then
    // killed, as it would compete with the bounce.
    crashed = true;
    Tweens::Kill(transform());
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(transform(), to, duration).SetEase(Ease::OutCirc));
    s.Join(agentbubba::RotateTo(transform(), to, duration));
}

}  // namespace game
