/*
 * Mary's shot offers the gun to Smith unless noGunVisualCounter stands at 2. The gun's Settle
 * raises that counter through NoGunVisual when she is the giver, its call from Start included.
 */
#include "stories/AlienInvasion/AlienInvasion9_MaryActor.h"

#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion9_GunActor.h"
#include "stories/AlienInvasion/AlienInvasion9_SmithActor.h"

namespace game {

void AlienInvasion9_MaryActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    Shoot("Mary", [this] {
        // Tested only after the bullet has landed: at 2 the shot still reaches the alien, but the
        // gun is not offered on.
        if (noGunVisualCounter == 2 || !gunActor) return;
        gunActor->GunChangeReady("Mary", gunActor->smithActor ? gunActor->smithActor->transform() : nullptr);
    });
}

void AlienInvasion9_MaryActor::NoGunVisual() {
    agentbubba::SetShown(armGun2.get(), false);
    agentbubba::SetShown(armGun1.get(), false);
    agentbubba::SetShown(arm1.get(), true);
    ++noGunVisualCounter;
}

}  // namespace game
