/*
 * Plays a tap on the bat as one timed sequence: wind up, swing, smash the camera, return to rest.
 * Breaking the camera is what carries the level on, through GetBroken.
 */
#include "stories/AgentBubba/AgentBubba10_BaseballBatActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba10_CctvActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

bool AgentBubba10_BaseballBatActor::ReferencesSet() const {
    return agentbubba::AllSet(hitRef1, hitRef2, hitEffect, cctvActor, hitSound);
}

void AgentBubba10_BaseballBatActor::Start() {
    // The resting pose is read once, here, so the bat must already lie in its place when Start
    // runs; HitProcess returns it there.
    InteractableObjectsActorAbstract::Start();
    startRefPos = transform()->position();
    startRefEuler = transform()->eulerAngles();
}

void AgentBubba10_BaseballBatActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    HitProcess();
}

void AgentBubba10_BaseballBatActor::HitProcess() {
    Sequence s = Tweens::NewSequence();
    s.Append(MoveTo(transform(), hitRef1.get(), 0.2f)).Join(RotateTo(transform(), hitRef1.get(), 0.2f));
    s.AppendInterval(0.1f).Append(RotateTo(transform(), hitRef2.get(), 0.2f));
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(hitSound.get());
        // Reached 0.5 s in (0.2 + 0.1 + 0.2), just as the swing ends, so sound, damage and effect
        // coincide.
        if (cctvActor) cctvActor->GetBroken();
        agentbubba::SetShown(hitEffect.get(), true);
    });
    s.AppendInterval(0.15f).AppendCallback([this] { agentbubba::SetShown(hitEffect.get(), false); }).AppendInterval(0.1f);
    // Move and turn run together, ending the sequence at 0.95 s.
    s.Append(Tweens::Move(transform(), startRefPos, 0.2f)).Join(Tweens::Rotate(transform(), startRefEuler, 0.2f));
}

}  // namespace game
