/*
 * Fires as "Smith" and offers the gun to Mary after each shot, with no limit such as Mary's
 * counter. If the gun has no maryActor, the offer is still made, with a null target.
 */
#include "stories/AlienInvasion/AlienInvasion9_SmithActor.h"

#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion9_GunActor.h"
#include "stories/AlienInvasion/AlienInvasion9_MaryActor.h"

namespace game {

void AlienInvasion9_SmithActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    Shoot("Smith", [this] {
        if (gunActor) gunActor->GunChangeReady("Smith", gunActor->maryActor ? gunActor->maryActor->transform() : nullptr);
    });
}

void AlienInvasion9_SmithActor::NoGunVisual() {
    agentbubba::SetShown(armGun1.get(), false);
    agentbubba::SetShown(arm1.get(), true);
}

}  // namespace game
