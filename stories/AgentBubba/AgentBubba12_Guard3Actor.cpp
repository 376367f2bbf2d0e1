/*
 * Plays the crash and drops the guard onto his fall pose when a burst lands with aim 0.
 */
#include "stories/AgentBubba/AgentBubba12_Guard3Actor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba12_Guard3Actor::ReferencesSet() const { return agentbubba::AllSet(levelActor, crashSound, fallRef, face1, face2); }

void AgentBubba12_Guard3Actor::Fall() {
    LevelActor::CheckIfSoundOnAndPlay(crashSound.get());
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::RotateTo(transform(), fallRef.get(), 0.1f)).Join(agentbubba::MoveTo(transform(), fallRef.get(), 0.1f));
    // Queued behind the joined turn and move, so the face changes after the 0.1 s fall, not during
    // it.
    s.AppendCallback([this] { ExtensionMethods::ReplaceWith(face1.get(), face2.get()); });
}

}  // namespace game
