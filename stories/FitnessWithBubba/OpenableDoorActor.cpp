/*
 * Shows the door object, plays its sound, reports and then makes the listed objects touchable,
 * repeating all of it on each call.
 */
#include "game/actors/LevelTaskOfficer.h"
#include "stories/FitnessWithBubba/OpenableDoorActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaActs.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

// No base object process: the door keeps taking taps.
void OpenableDoorActor::ObjectProcess(LevelTaskOfficer* officer) {
    (void)officer;
    agentbubba::SetShown(door.get(), true);
    if (doorOpenAudio) acts::Play(doorOpenAudio.get());
    acts::Report(this);
    // Safe to repeat, as it sets the same state again; an empty list leaves only the door's own
    // effects.
    for (const Ref<InteractibleObjectActor>& object : activateInteractables) SetTouchable(object.get(), true);
}

}  // namespace game::fitnesswithbubba
