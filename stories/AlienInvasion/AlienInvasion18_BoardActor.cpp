/*
 * Once the board's interaction is processed, this marks the detector as covered and slides the
 * board to its reference point.
 */
#include "stories/AlienInvasion/AlienInvasion18_BoardActor.h"

#include "engine/audio/AudioSource.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

void AlienInvasion18_BoardActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    // Set before the slide, so Smith is already hidden during its 0.2 s.
    boardIsReady = true;
    LevelActor::CheckIfSoundOnAndPlay(boardMoveSound.get());
    agentbubba::MoveTo(transform(), boardRef.get(), 0.2f);
}

}  // namespace game
