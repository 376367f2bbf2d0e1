/*
 * Turns the actor's process call into the relay's first shot, fired from this UFO's own muzzle;
 * without a laserActor nothing is fired.
 */
#include "stories/AlienInvasion/AlienInvasion16_SmithsUfoActor.h"

#include "stories/AlienInvasion/AlienInvasion16_LaserActor.h"

namespace game {

void AlienInvasion16_SmithsUfoActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    ShootTheLaser();
}

void AlienInvasion16_SmithsUfoActor::ShootTheLaser() {
    if (laserActor) laserActor->GotFired(muzzle.get());
}

}  // namespace game
