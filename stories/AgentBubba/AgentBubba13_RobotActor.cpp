/*
 * Plays both parts a robot can have. The one hit by coffee falls and triggers the other, which
 * walks to the guard and strikes him down; later the battery kills that second robot, and its Die
 * starts Bubba's run.
 */
#include "stories/AgentBubba/AgentBubba13_RobotActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba13_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba13_GuardActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

bool AgentBubba13_RobotActor::ReferencesSet() const {
    // The other robot must carry this same component, or TriggerOtherRobot would do nothing and
    // the guard would stay up.
    return agentbubba::AllSet(levelActor, malfunctionSound, hitSound, fallRef, head, headFallRef, attackTheManRef,
                              coffeeDropRef, arm, armHitRef1, armHitRef2, batteryStorage, otherRobot, hitEffect,
                              guardActor, bubbaActor) &&
           otherRobot->GetComponent<AgentBubba13_RobotActor>();
}

void AgentBubba13_RobotActor::Die(bool glassDeath) {
    LevelActor::CheckIfSoundOnAndPlay(malfunctionSound.get());
    Sequence s = Tweens::NewSequence();
    // The fall itself takes 0.1 s, which leaves 0.4 s of stillness before the next event.
    s.AppendCallback([this] { Fall(); }).AppendInterval(0.5f);
    s.AppendCallback([this, glassDeath] {
        if (glassDeath) TriggerOtherRobot();
        else if (bubbaActor) bubbaActor->Run();
    });
}

void AgentBubba13_RobotActor::Fall() {
    MoveTo(transform(), fallRef.get(), 0.1f);
    RotateTo(transform(), fallRef.get(), 0.1f);
    if (!head || !headFallRef) return;
    // The head moves in the robot's own space, so it slips off the body while the body is falling.
    Tweens::LocalMove(head.get(), headFallRef->localPosition(), 0.1f);
    Tweens::LocalRotate(head.get(), headFallRef->localEulerAngles(), 0.1f);
}

void AgentBubba13_RobotActor::TriggerOtherRobot() {
    if (auto* other = otherRobot ? otherRobot->GetComponent<AgentBubba13_RobotActor>() : nullptr) other->AttackTheMan();
}

void AgentBubba13_RobotActor::AttackTheMan() {
    if (attackTheManRef) transform()->SetParent(attackTheManRef.get(), true);
    Sequence s = Tweens::NewSequence();
    // The blow lands at 0.7 + 0.15 + 0.2 + 0.1 + 0.1 = 1.25 s, and the guard falls 0.1 s later
    // when the hit effect goes off.
    s.Append(MoveTo(transform(), attackTheManRef.get(), 0.7f)).AppendInterval(0.15f);
    s.Append(RotateTo(arm.get(), armHitRef1.get(), 0.2f)).AppendInterval(0.1f);
    s.Append(RotateTo(arm.get(), armHitRef2.get(), 0.1f));
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(hitSound.get());
        agentbubba::SetShown(hitEffect.get(), true);
    });
    s.AppendInterval(0.1f).AppendCallback([this] {
        agentbubba::SetShown(hitEffect.get(), false);
        if (guardActor) guardActor->Die();
    });
    s.Append(RotateTo(arm.get(), armHitRef1.get(), 0.2f));
}

void AgentBubba13_RobotActor::GetElectrified() { LevelActor::CheckIfSoundOnAndPlay(malfunctionSound.get()); }

}  // namespace game
