/*
 * Keeps whether Smith's UFO has been grazed and lets that decide what ObjectProcess leads to.
 * GetDamage, called by the helicopter, sets halfDamaged, and from then on ObjectProcess has the
 * ship call the queue in; without the damage it goes to TakeInput instead. Fall, called by the
 * laser, fails the task whatever the damage.
 */
#include "stories/AlienInvasion/AlienInvasion17_SmithsUfoActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion17_SpaceShipActor.h"
#include "stories/AlienInvasion/AlienInvasionKit.h"

namespace game {

void AlienInvasion17_SmithsUfoActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    CheckIfReadyToInfiltrate();
}

void AlienInvasion17_SmithsUfoActor::CheckIfReadyToInfiltrate() {
    if (halfDamaged) {
        if (spaceShip) spaceShip->CallTheUfosToRepair();
        return;
    }
    agentbubba::TakeInput(this);
}

void AlienInvasion17_SmithsUfoActor::GetDamage() {
    LevelActor::CheckIfSoundOnAndPlay(ufoDamageSound.get());
    agentbubba::SetShown(damagedVisuals.get(), true);
    halfDamaged = true;
}

void AlienInvasion17_SmithsUfoActor::Fall() {
    // Input goes off first, so that a drag does not compete with the two fall tweens.
    alien::SetInteractable(this, false);
    alien::Flash(hitSign.get(), 1.0f, 0.2f);
    agentbubba::MoveTo(transform(), fallRef.get(), 2.0f);
    agentbubba::RotateTo(transform(), fallRef.get(), 0.5f);
    if (relatedInteractableActor && relatedInteractableActor->relatedLevelTaskOfficer)
        relatedInteractableActor->relatedLevelTaskOfficer->TaskFailed(0.3f);
}

}  // namespace game
