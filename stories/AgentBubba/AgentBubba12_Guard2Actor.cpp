/*
 * Plays the crash, changes the guard's look and drops him onto his fall pose when a burst lands
 * with aim 1.
 */
#include "stories/AgentBubba/AgentBubba12_Guard2Actor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba12_Guard2Actor::ReferencesSet() const { return agentbubba::AllSet(levelActor, crashSound, fallRef, body1, body2, face1, face2); }

void AgentBubba12_Guard2Actor::Fall() {
    LevelActor::CheckIfSoundOnAndPlay(crashSound.get());
    // Body and face change before the tweens start, so he is already doubled up during the 0.15 s
    // fall.
    ExtensionMethods::ReplaceWith(body1.get(), body2.get());
    ExtensionMethods::ReplaceWith(face1.get(), face2.get());
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::RotateTo(transform(), fallRef.get(), 0.15f)).Join(agentbubba::MoveTo(transform(), fallRef.get(), 0.15f));
}

}  // namespace game
