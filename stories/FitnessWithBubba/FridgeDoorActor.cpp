/*
 * A tap plays the door's sound, shows the open door, unlocks the ice and reports the task, all in
 * one call with no animation to wait for.
 */
#include "game/actors/LevelTaskOfficer.h"
#include "stories/FitnessWithBubba/FridgeDoorActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaActs.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

// No base object process: the door keeps taking taps.
void FridgeDoorActor::ObjectProcess(LevelTaskOfficer* officer) {
    (void)officer;
    acts::Play(fridgeDoorAudio.get());
    agentbubba::SetShown(fridgeDoor.get(), true);
    SetTouchable(ice.get(), true);
    // A further tap runs all these steps again, this report included.
    acts::Report(this);
}

}  // namespace game::fitnesswithbubba
