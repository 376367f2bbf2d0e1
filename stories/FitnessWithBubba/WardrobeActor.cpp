/*
 * Opens the wardrobe on a tap: plays the door sound, shows the doors, makes the next object
 * interactable and reports the step, unless a watched object is active.
 */
#include "game/actors/LevelTaskOfficer.h"
#include "stories/FitnessWithBubba/WardrobeActor.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaActs.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

void WardrobeActor::ObjectProcess(LevelTaskOfficer* officer) {
    // A watched object switched on by itself counts, even under a hidden parent.
    if (std::any_of(UIObjectsToWatch.begin(), UIObjectsToWatch.end(),
                    [](const Ref<GameObject>& go) { return go && go->activeSelf(); }))
        return;
    // Runs only after the pop-up check, so a blocked tap reaches neither the base class nor any of
    // the steps below.
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    acts::Play(doorOpenAudio.get());
    agentbubba::SetShown(doors.get(), true);
    if (nextInteractible) nextInteractible->BecomeInteractable();
    acts::Report(this);
}

}  // namespace game::fitnesswithbubba
