/*
 * Turns a touch into the worms' fall: base class handling first, then sound, reveal and a
 * one-second drop to _wormsFinalPos.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon20_HoleActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool QuestForZorbelDragon20_HoleActor::ReferencesSet() const {
    // The worms must also start inactive, because WormsFall is what reveals them.
    return agentbubba::AllSet(_worms, _wormsFinalPos, wormHoleSound) && !_worms->gameObject()->activeSelf();
}

void QuestForZorbelDragon20_HoleActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    WormsFall();
}

void QuestForZorbelDragon20_HoleActor::WormsFall() {
    LevelActor::CheckIfSoundOnAndPlay(wormHoleSound.get());
    agentbubba::SetShown(_worms.get(), true);
    // InSine starts slowly and gathers speed, as a falling thing does.
    agentbubba::MoveTo(_worms.get(), _wormsFinalPos.get(), 1.0f).SetEase(Ease::InSine);
}

}  // namespace game
