/*
 * Lets the base class process the press first, then sends the car off if one is set.
 */
#include "stories/AlienInvasion/AlienInvasion12_PedalActor.h"

#include "stories/AlienInvasion/AlienInvasion12_CarActor.h"

namespace game {

void AlienInvasion12_PedalActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (carActor) carActor->Go();
}

}  // namespace game
