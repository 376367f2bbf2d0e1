/*
 * Bursts the puffball: the whole picture is swapped for the burst one and the puff plays if sound
 * is on.
 */
#include "stories/AlienInvasion/AlienInvasion3_MushroomActor.h"

#include "game/actors/LevelActor.h"

namespace game {

void AlienInvasion3_MushroomActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    SwitchStates(mushroom.get(), mushRoom2.get());
    LevelActor::CheckIfSoundOnAndPlay(explodeSound.get());
}

}  // namespace game
