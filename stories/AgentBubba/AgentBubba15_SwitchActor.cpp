/*
 * Turns a switch between two poses, one turn per tap. Start picks a random count, so the opening
 * pose varies. A tap plays the sound, raises the count and turns the pivot to the pose it now
 * selects; the related actor is made interactable again when that turn ends.
 */
#include "stories/AgentBubba/AgentBubba15_SwitchActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba15_SwitchActor::ReferencesSet() const {
    return agentbubba::AllSet(relatedLvlActor, switchPivot, buttonSound) && switchStates.size() == 2 &&
           switchStates[0] && switchStates[1];
}

Transform* AgentBubba15_SwitchActor::CurrentState() const {
    // The count is never wrapped; its remainder picks the pose. With two states, 7 gives index 1
    // and the next tap's 8 gives index 0.
    return switchStates.empty() ? nullptr : switchStates[static_cast<size_t>(switchStateCounter) % switchStates.size()].get();
}

void AgentBubba15_SwitchActor::Start() {
    InteractableObjectsActorAbstract::Start();
    switchStateCounter = Random::Range(0, 20);
    agentbubba::RotateTo(switchPivot.get(), CurrentState(), 0.01f);
}

void AgentBubba15_SwitchActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    SwitchChangeState();
}

void AgentBubba15_SwitchActor::SwitchChangeState() {
    LevelActor::CheckIfSoundOnAndPlay(buttonSound.get());
    ++switchStateCounter;
    agentbubba::RotateTo(switchPivot.get(), CurrentState(), 0.2f).OnComplete([this] {
        if (relatedInteractableActor) relatedInteractableActor->interactable = true;
    });
}

}  // namespace game
