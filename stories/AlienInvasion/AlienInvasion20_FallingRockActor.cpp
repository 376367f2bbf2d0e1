/*
 * Drops a rock once, after a delay, and sizes its shadow by how much of the fall is done. Start
 * builds the sequence and measures the full drop, which Update then divides by each frame. Landing
 * clears falling, which ends the shadow updates.
 */
#include "stories/AlienInvasion/AlienInvasion20_FallingRockActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::SetShown;

void AlienInvasion20_FallingRockActor::Start() {
    FallProcess();
    // Without both references distance stays 0, and Update returns before it would divide by it.
    if (rockStartPosRef && rockEndPosRef)
        distance = Vector3::Distance(rockStartPosRef->position(), rockEndPosRef->position());
}

void AlienInvasion20_FallingRockActor::FallProcess() {
    if (!rock) return;
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(rock.get(), rockStartPosRef.get(), 0.0f));
    s.AppendInterval(nextFallDelay);
    s.Append(agentbubba::MoveTo(rock.get(), rockEndPosRef.get(), fallDuration).SetEase(Ease::Linear));
    s.Join(agentbubba::RotateTo(rock.get(), rockEndPosRef.get(), fallDuration).SetEase(Ease::Linear));
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(hitSound.get());
        SetShown(rockLastPos.get(), true);
        SetShown(rock.get(), false);
        SetShown(rockShadow.get(), false);
        falling = false;
    });
    fallSequence = s;
}

void AlienInvasion20_FallingRockActor::Update() {
    if (!falling || !rock || !rockShadow || !rockShadowRef || !rockEndPosRef || distance <= 0.0f) return;
    // With a drop of 400 and 100 still to go, share is 1 - 100 / 400 = 0.75, so the shadow has
    // three quarters of the reference scale.
    float share = 1.0f - Vector3::Distance(rock->position(), rockEndPosRef->position()) / distance;
    Tweens::Scale(rockShadow.get(), rockShadowRef->localScale() * share, 0.0f);
}

}  // namespace game
