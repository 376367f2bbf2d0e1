/*
 * Plays the crash and drops the guard onto his fall pose when Bubba's burst lands with aim 2.
 */
#include "stories/AgentBubba/AgentBubba12_Guard1Actor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba12_Guard1Actor::ReferencesSet() const { return agentbubba::AllSet(levelActor, crashSound, guardFallRef, face1, face2); }

void AgentBubba12_Guard1Actor::Fall() {
    LevelActor::CheckIfSoundOnAndPlay(crashSound.get());
    Sequence s = Tweens::NewSequence();
    // Join runs the move alongside the turn, so the whole fall takes 0.1 s and the face changes
    // only once he is down.
    s.Append(agentbubba::RotateTo(transform(), guardFallRef.get(), 0.1f)).Join(agentbubba::MoveTo(transform(), guardFallRef.get(), 0.1f));
    s.AppendCallback([this] { ExtensionMethods::ReplaceWith(face1.get(), face2.get()); });
}

}  // namespace game
