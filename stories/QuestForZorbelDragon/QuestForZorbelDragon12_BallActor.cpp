/*
 * Rolls the ball from the start of the level and tests its rectangle against Arya, Ned and the
 * door on every update. Touching a character fails the task while the roll goes on; touching the
 * door ends the roll, bounces the ball back and completes the task. A flag for each of the three
 * lets its hit count once, though the overlap may last many frames.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon12_BallActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon12_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon12_NedActor.h"

namespace game {

using agentbubba::MoveTo;

bool QuestForZorbelDragon12_BallActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, targetPoint, ballLastPoint, ballReflectedPoint, aryaRect, nedRect, doorRect,
                              ballRect, aryaActor, nedActor, ballRollSound, hitHumanSound) &&
           travelDuration > 0.0f;
}

void QuestForZorbelDragon12_BallActor::Start() {
    LevelActor::CheckIfSoundOnAndPlay(ballRollSound.get());
    // Linear easing keeps the speed even: the scene's path from x 470 to -700 is 1170 units in 14
    // s, about 84 a second.
    MoveTo(transform(), targetPoint.get(), travelDuration).SetEase(Ease::Linear);
    Rotate();
}

void QuestForZorbelDragon12_BallActor::Rotate() {
    Sequence s = Tweens::NewSequence();
    // FastBeyond360 makes 360 degrees a full turn instead of no turn at all. Linear easing avoids
    // a slowdown where one 2 s loop meets the next.
    s.Append(Tweens::Rotate(transform(), Vector3{0, 0, 360}, 2.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear));
    s.SetLoops(-1);
    rotateSequence = s;
}

void QuestForZorbelDragon12_BallActor::Update() {
    if (!ballRect) return;
    if (aryaRect && AreRectsOverlapping(ballRect.get(), aryaRect.get())) HitArya();
    if (nedRect && AreRectsOverlapping(ballRect.get(), nedRect.get())) HitNed();
    // While open, the door's lower edge is at -120 - 160 = -280, above the ball's top near -430,
    // so the ball can pass. Closed at -450 it spans -610 to -290 and they meet.
    if (doorRect && AreRectsOverlapping(ballRect.get(), doorRect.get())) HitTheDoor();
}

void QuestForZorbelDragon12_BallActor::HitArya() {
    if (!hitableArya) return;
    LevelActor::CheckIfSoundOnAndPlay(hitHumanSound.get());
    hitableArya = false;
    if (aryaActor) aryaActor->GotHit();
    agentbubba::FailTask(levelActor.get(), 0.2f);
}

void QuestForZorbelDragon12_BallActor::HitNed() {
    if (!hitableNed) return;
    LevelActor::CheckIfSoundOnAndPlay(hitHumanSound.get());
    hitableNed = false;
    if (nedActor) nedActor->GotHit();
    agentbubba::FailTask(levelActor.get(), 0.2f);
}

void QuestForZorbelDragon12_BallActor::HitTheDoor() {
    if (!hitableDoor) return;
    if (ballRollSound) ballRollSound->Stop();
    hitableDoor = false;
    // The roll stops where it is and the ball bounces back off the door.
    rotateSequence.Kill();
    // Has to come before the bounce: a later kill would end the bounce too, and without it the
    // long roll would still pull the ball towards targetPoint.
    Tweens::Kill(transform());
    MoveTo(transform(), ballReflectedPoint.get(), 0.2f).SetEase(Ease::OutQuart).OnComplete([this] {
        MoveTo(transform(), ballLastPoint.get(), 0.4f).SetEase(Ease::InQuad);
    });
    // Reported at the moment of contact, without waiting for the 0.6 s of bounce.
    agentbubba::CompleteTask(levelActor.get(), "StopTheBall");
}

}  // namespace game
