/*
 * Flies the bird out from Start, and back on a tap or down on a hit. Each change of course first
 * kills the running move, since two moves would otherwise drive the same transform.
 */
#include "stories/BubbaNeedsFriends/NF15BirdActor.h"

#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace game {

void NF15BirdActor::Start() {
    InteractableObjectsActorAbstract::Start();
    birdStartPos = transform()->position();
    if (!birdRightTarget) return;
    birdTargetDistance = birdRightTarget->position().x - birdStartPos.x;
    Tweens::Move(transform(), birdRightTarget->position(), flyDuration).SetEase(Ease::Linear);
}

void NF15BirdActor::ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) {
    InteractableObjectsActorAbstract::ObjectProcess(_relatedLevelTaskOfficer);
    FlyBack();
}

void NF15BirdActor::FlyBack() {
    Tweens::Kill(transform());
    nfl::SetScaleX(transform(), -1.0f);
    // The share of the way already flown sets the time back: from x = -5 towards 5, turned at 0,
    // it takes 2 * 5 / 10 = 1 s. The signs cancel for a flight to the left, and a zero distance
    // gives 0 instead of a division by zero.
    const float back = birdTargetDistance != 0.0f
                           ? flyDuration * (transform()->position().x - birdStartPos.x) / birdTargetDistance
                           : 0.0f;
    Tweens::Move(transform(), birdStartPos, back).SetEase(Ease::Linear);
}

void NF15BirdActor::CrashProcess() {
    Tweens::Kill(transform());
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(transform(), birdFallRef.get(), 0.3f).SetEase(Ease::OutBounce));
    s.Join(agentbubba::RotateTo(transform(), birdFallRef.get(), 0.3f));
}

}  // namespace game
