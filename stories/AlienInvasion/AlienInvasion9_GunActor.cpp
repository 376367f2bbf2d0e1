/*
 * Passes the gun between the two shooters and draws who has it. GunChangeReady, called at the end
 * of a shooter's bullet sequence, opens the offer; Update then redraws the giver's arm while the
 * gun is dragged; ObjectProcess ends in Settle, which closes the offer and swaps the roles.
 * lastGunOwner names the giver throughout, and a value other than "Smith" or "Mary" leaves both
 * shooters as they are.
 */
#include "stories/AlienInvasion/AlienInvasion9_GunActor.h"

#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion9_AlienActor.h"
#include "stories/AlienInvasion/AlienInvasion9_MaryActor.h"
#include "stories/AlienInvasion/AlienInvasion9_SmithActor.h"
#include "stories/AlienInvasion/AlienInvasionKit.h"

namespace game {

// Settle treats lastGunOwner as the giver here too, so "Mary" at this point starts the level with
// the gun at Smith.
void AlienInvasion9_GunActor::Start() {
    InteractableObjectsActorAbstract::Start();
    Settle();
}

void AlienInvasion9_GunActor::Update() {
    if (!checkIfGunShouldBeVisible) return;
    // gunPos is where Settle last left the gun: with the default of 60, a gun 45 away still counts
    // as held and one 61 away as carried.
    const bool carried = Vector3::Distance(gunPos, transform()->position()) > visibilityDistanceTreshold;
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(carried);
    AlienInvasion9_ShooterActor* owner = nullptr;
    if (lastGunOwner == "Smith") owner = smithActor.get();
    else if (lastGunOwner == "Mary") owner = maryActor.get();
    if (owner) owner->GunChangeVisualOn(carried);
}

void AlienInvasion9_GunActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    Settle();
}

void AlienInvasion9_GunActor::GunChangeReady(const std::string& lastOwner, Transform* newOwner) {
    lastGunOwner = lastOwner;
    if (InteractibleObjectActor* object = relatedInteractableActor.get()) {
        object->interactable = true;
        object->targetObject = newOwner ? newOwner->gameObject() : nullptr;
        AlienInvasion9_ShooterActor* last = nullptr;
        if (lastOwner == "Smith") last = smithActor.get();
        else if (lastOwner == "Mary") last = maryActor.get();
        object->getBackPosObject = last && last->gunPos ? last->gunPos->gameObject() : nullptr;
        object->AssignTheRectTransforms();
    }
    checkIfGunShouldBeVisible = true;
}

void AlienInvasion9_GunActor::Settle() {
    // While this is set, Update draws the giver's arm with the gun, which would undo the
    // NoGunVisual below.
    checkIfGunShouldBeVisible = false;
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
    AlienInvasion9_ShooterActor* last = nullptr;
    AlienInvasion9_ShooterActor* next = nullptr;
    if (lastGunOwner == "Smith") {
        last = smithActor.get();
        next = maryActor.get();
    } else if (lastGunOwner == "Mary") {
        last = maryActor.get();
        next = smithActor.get();
    }
    if (last) {
        last->NoGunVisual();
        alien::SetInteractable(last, false);
    }
    if (next) {
        next->GunChangeVisualOn(false);
        if (next->gunPos) transform()->SetPosition(next->gunPos->position());
        alien::SetInteractable(next, true);
    }
    // Read after the move, so the next drag is measured from the new holder's place.
    gunPos = transform()->position();
    if (alienActor) alienActor->isShieldOn = false;
}

}  // namespace game
