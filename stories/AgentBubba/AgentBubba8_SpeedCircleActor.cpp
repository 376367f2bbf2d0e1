/*
 * Drives the speedometer needle from the pedal and marks the car as cracked when the dial has been
 * turned to its stop. Each press or release first compares the needle's tip with the maximum mark,
 * then starts a new tween from the current angle. On a match reachedMax is set, the needle shakes,
 * the train can no longer hit and the car gets full gas. From then on ordinary presses and
 * releases are ignored, and only EndPedalRelease brings the needle down.
 */
#include "stories/AgentBubba/AgentBubba8_SpeedCircleActor.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubba8_CarActor.h"
#include "stories/AgentBubba/AgentBubba8_MapActor.h"
#include "stories/AgentBubba/AgentBubba8_PedalActor.h"
#include "stories/AgentBubba/AgentBubba8_TrainActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba8_SpeedCircleActor::ReferencesSet() const {
    return agentbubba::AllSet(carActor, pedalActor, trainActor, mapActor, speedNeedle, needleRef1, needleRef2,
                              needleRef3) &&
           speedNeedle->childCount() > 0 && speedNeedle->GetChild(0)->childCount() > 0 && needleRef2->childCount() > 0;
}

float AgentBubba8_SpeedCircleActor::SignedZ(float angle) { return InteractibleObjectActor::NormalizeSignedAngle(angle); }

void AgentBubba8_SpeedCircleActor::Start() {
    InteractableObjectsActorAbstract::Start();
    InitialiseNeedle();
}

// Fixes the two ends of the sweep, with the maximum below the idle angle. References at 150 and 30
// are kept as they are; with 150 and 170 the maximum would become -190, the same direction reached
// by turning downwards.
void AgentBubba8_SpeedCircleActor::InitialiseNeedle() {
    _idleZ = agentbubba::SignedLocalZ(needleRef1.get());
    _maxZ = agentbubba::SignedLocalZ(needleRef2.get());
    // The needle always climbs towards smaller angles.
    if (_idleZ < _maxZ) _maxZ -= 360.0f;
    SetNeedle(_idleZ);
}

void AgentBubba8_SpeedCircleActor::SetNeedle(float z) {
    if (!speedNeedle) return;
    Vector3 e = speedNeedle->localEulerAngles();
    // Negative angles are written in their positive form: -190 becomes 170.
    speedNeedle->SetLocalEulerAngles({e.x, e.y, z < 0.0f ? z + 360.0f : z});
}

void AgentBubba8_SpeedCircleActor::RotateProcess(float angleAddition) {
    InteractableObjectsActorAbstract::RotateProcess(angleAddition);
    transform()->Rotate({0, 0, angleAddition});
}

void AgentBubba8_SpeedCircleActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (carActor) carActor->carCracked = true;
}

void AgentBubba8_SpeedCircleActor::PedalIsPressed(float pedal01) {
    if (reachedMax) return;
    float p = std::clamp(pedal01, 0.0f, 1.0f);
    // The pedal value scales both target and time: between 150 and 30, a value of 0.5 aims at 90
    // in half the time. Each call starts again from the needle's current angle with the whole
    // duration.
    TweenNeedleTo(_idleZ + p * (_maxZ - _idleZ), std::max(p * accelTimeToMax, 0.01f), accelEase, false);
}

void AgentBubba8_SpeedCircleActor::PedalReleased() {
    // After the maximum a release must not pull the needle out of its shake.
    if (reachedMax) return;
    TweenNeedleTo(_idleZ, std::max(decelTimeToIdle, 0.01f), decelEase, false);
}

// Ends the shake, which would otherwise loop on and fight the falling needle. reachedMax stays
// set, so the maximum cannot count again.
void AgentBubba8_SpeedCircleActor::EndPedalRelease() {
    if (maxSpeedSequence) maxSpeedSequence.Kill();
    TweenNeedleTo(_idleZ, std::max(decelTimeToIdle, 0.01f), decelEase, true);
}

// Compares two points rather than two angles, so a jump from 360 to 0 does not matter. A missing
// reference or child counts as not close.
bool AgentBubba8_SpeedCircleActor::AreZAnglesClose() const {
    if (!speedNeedle || !needleRef2 || speedNeedle->childCount() == 0 || needleRef2->childCount() == 0) return false;
    Transform* arm = speedNeedle->GetChild(0);
    if (arm->childCount() == 0) return false;
    Vector3 tip = arm->GetChild(0)->position();
    Vector3 mark = needleRef2->GetChild(0)->position();
    return Vector2::Distance({tip.x, tip.y}, {mark.x, mark.y}) <= maxReachTolerance;
}

void AgentBubba8_SpeedCircleActor::TweenNeedleTo(float targetZ, float duration, Ease ease, bool lastRelease) {
    // Looked at only when a press or release comes in, not while the tween runs, so a release with
    // the needle near the mark counts as the maximum as well. The last release skips it: the
    // needle is still at the mark then and would trigger full gas a second time.
    if (!lastRelease && AreZAnglesClose()) {
        StopTheNeedle();
        // Set before the car reacts, so neither the escape nor the engine explosion is interrupted
        // by a train hit.
        if (trainActor) trainActor->cantHitAnymore = true;
        if (carActor) carActor->GasFullPower();
        return;
    }
    if (_needleTween) _needleTween.Kill();
    // Read back from the needle, because the tween that was just killed may have left it anywhere
    // on the way.
    _currentZ = agentbubba::SignedLocalZ(speedNeedle.get());
    _needleTween = Tweens::To([this] { return _currentZ; },
                              [this](float z) {
                                  _currentZ = z;
                                  SetNeedle(z);
                              },
                              targetZ, duration)
                       .SetEase(ease)
                       .SetLink(this);  // also started from the pedal's callbacks: ends with the level
}

void AgentBubba8_SpeedCircleActor::StopTheNeedle() {
    // The maximum counts once, whether or not the needle was still moving onto it: without this a
    // needle resting on the mark would give full gas again at every poll of the pedal.
    if (_needleTween) _needleTween.Kill();
    reachedMax = true;
    if (speedNeedle && needleRef2 && needleRef3) {
        maxSpeedSequence = Tweens::NewSequence();
        // Swings to the shake angle and back to the maximum, one shakeFrequency each way; at 0.05
        // s a full swing takes 0.1 s.
        maxSpeedSequence.Append(agentbubba::RotateTo(speedNeedle.get(), needleRef3.get(), shakeFrequency));
        maxSpeedSequence.Append(agentbubba::RotateTo(speedNeedle.get(), needleRef2.get(), shakeFrequency));
        maxSpeedSequence.SetLoops(-1, LoopType::Restart);
    }
    // Keeps the pedal down once the maximum is reached, until the map's closing scene lifts it.
    if (pedalActor) pedalActor->CancelGetBackProcess();
}

}  // namespace game
