/*
 * Starts Arya's run toward runRef and leaves the rest to Brant's actor, which stops her in both
 * endings and, after the explosion, has her take the zorbel.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon18_AryaActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool QuestForZorbelDragon18_AryaActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, running, standing, holding, zorbel, zorbelHoldRef, runRef, happySound);
}

void QuestForZorbelDragon18_AryaActor::Start() { agentbubba::MoveTo(transform(), runRef.get(), runDuration); }

void QuestForZorbelDragon18_AryaActor::StopRunning() {
    // The move is ended first, or it would carry the standing picture on toward runRef.
    Tweens::Kill(transform());
    agentbubba::SetShown(running.get(), false);
    agentbubba::SetShown(standing.get(), true);
}

// Expects StopRunning to have come first: it hides the standing picture, not the running one.
// Without the zorbel or its hold point only the picture changes.
void QuestForZorbelDragon18_AryaActor::GetHappy() {
    agentbubba::SetShown(standing.get(), false);
    agentbubba::SetShown(holding.get(), true);
    if (!zorbel || !zorbelHoldRef) return;
    zorbel->SetParent(zorbelHoldRef.get(), true);
    LevelActor::CheckIfSoundOnAndPlay(happySound.get());
    Tweens::LocalMove(zorbel.get(), Vector3::zero(), 0.4f);
}

}  // namespace game
