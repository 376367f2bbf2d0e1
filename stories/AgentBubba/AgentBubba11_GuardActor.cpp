/*
 * Plays the guard's answer to Bubba's move, either slipping on the peel or striking with the bat.
 * CallPatrolling picks the branch from eliminated, so the peel must have set that flag beforehand.
 * Each branch calls back into Bubba from inside its sequence, which keeps the two characters in
 * step.
 */
#include "stories/AgentBubba/AgentBubba11_GuardActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubba11_BubbaActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

bool AgentBubba11_GuardActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, bubbaActor, fallRef, hitRef, arm, armHitRef, armNormalRef, bat, batFallRef,
                              face1, face2, detectSound, hitSound, fallSound) &&
           bat->childCount() >= 1;
}

void AgentBubba11_GuardActor::CallPatrolling() {
    if (eliminated) FallProcess();
    else CatchProcess();
}

void AgentBubba11_GuardActor::FallProcess() {
    LevelActor::CheckIfSoundOnAndPlay(detectSound.get());
    Sequence s = Tweens::NewSequence();
    s.Append(MoveTo(transform(), fallRef.get(), 1.0f).SetEase(Ease::Linear));
    s.Append(RotateTo(transform(), fallRef.get(), 0.1f));
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(fallSound.get());
        ExtensionMethods::ReplaceWith(face1.get(), face2.get());
        // The bat changes parent before the next tweens, so their zero position and rotation mean
        // batFallRef's own pose.
        if (bat) bat->SetParent(batFallRef.get(), true);
    });
    s.Append(Tweens::LocalMove(bat.get(), Vector3::zero(), 0.2f)).Join(Tweens::LocalRotate(bat.get(), Vector3::zero(), 0.2f));
    s.AppendCallback([this] {
        // Bubba starts running only when the bat has landed, 1.3 seconds in: 1.0 walking, 0.1
        // turning and 0.2 for the bat.
        if (bubbaActor) bubbaActor->RunProcess();
    });
}

void AgentBubba11_GuardActor::CatchProcess() {
    LevelActor::CheckIfSoundOnAndPlay(detectSound.get());
    Sequence s = Tweens::NewSequence();
    s.Append(MoveTo(transform(), hitRef.get(), catchDuration).SetEase(Ease::Linear));
    s.Append(RotateTo(arm.get(), armHitRef.get(), 0.1f));
    // The blow lands at catchDuration plus 0.1. With the defaults that is 1.1 seconds, just after
    // Bubba's 1.0 second step out ends.
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(hitSound.get());
        if (bat && bat->childCount() >= 1) agentbubba::SetShown(bat->GetChild(0), true);
        if (bubbaActor) bubbaActor->Fall();
    });
    s.AppendInterval(0.15f).AppendCallback([this] {
        if (bat && bat->childCount() >= 1) agentbubba::SetShown(bat->GetChild(0), false);
    });
    s.Append(RotateTo(arm.get(), armNormalRef.get(), 0.1f));
}

}  // namespace game
