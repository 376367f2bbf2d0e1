/*
 * Fires the guard's single shot after a delay and lays him down when he is hit. Start launches the
 * wait, and Die sets the flag that the wait reads at its end.
 */
#include "stories/AgentBubba/AgentBubba17_Guard1Actor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba17_BulletActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba17_Guard1Actor::ReferencesSet() const {
    return agentbubba::AllSet(deadFallRef, bulletActor, levelActor, fallSound);
}

void AgentBubba17_Guard1Actor::Start() { StartCoroutine(ShootAfterDelay()); }

Routine AgentBubba17_Guard1Actor::ShootAfterDelay() {
    co_await WaitForSeconds{shootDelay};
    // Read after the wait: with a delay of 3 s, a guard hit at 2.9 s does not shoot. A shot
    // already flying is not called back.
    if (!dead && bulletActor) bulletActor->Shoot();
}

void AgentBubba17_Guard1Actor::Die() {
    LevelActor::CheckIfSoundOnAndPlay(fallSound.get());
    dead = true;
    agentbubba::MoveTo(transform(), deadFallRef.get(), 0.2f);
    agentbubba::RotateTo(transform(), deadFallRef.get(), 0.2f);
}

}  // namespace game
