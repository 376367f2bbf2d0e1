/*
 * Carries the brute and the two heroes between shore, boat, sea and raised arms, choosing each
 * move by a word in the name of the nearest target. Boarders report to the boat when their short
 * move ends, the brute reports leaving as his leap begins, and the boat keeps a count. His landing
 * wakes his arms; an arm touched puts its seat on both heroes' target lists, and a hero dropped
 * there reports to the brute. The second such report starts the move that wins, while the third
 * passenger aboard starts the sinking that loses.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho12.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoEscapeKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

using agentbubba::AllSet;
using agentbubba::MoveTo;

using vwho::NameHas;

bool SmithJoeVWho12_BoatActor::ReferencesSet() const {
    return AllSet(boatSinkRef, levelActor, bruteActor, smithJoeActor1, smithAndJoeActor2, bubbleSound, slideSound);
}

void SmithJoeVWho12_BoatActor::GetInformedAPassengerGotInTheBoat() {
    // The count is read before it grows, so the third boarder finds 2 and starts the sinking. The
    // first two find 0 and 1 and return, and a fourth would find 3 and not start it again.
    const int before = passengerCount++;
    if (before != 2) return;
    LevelActor::CheckIfSoundOnAndPlay(bubbleSound.get());
    LevelActor::CheckIfSoundOnAndPlay(slideSound.get());
    MoveTo(transform(), boatSinkRef.get(), 1.5f).OnComplete([this] {
        if (levelActor) levelActor->TriggerLose(0.01f);
    });
    if (bruteActor) bruteActor->Sinking();
    if (smithJoeActor1) smithJoeActor1->Sinking();
    if (smithAndJoeActor2) smithAndJoeActor2->Sinking();
}

// With the brute and Smith aboard the count is 2; the brute's leap makes it 1, so Joe can still
// board without being the third.
void SmithJoeVWho12_BoatActor::GetInformedAPassengerLeftTheBoat() { --passengerCount; }

// The sea targets must hold "Sea" in their names because ObjectProcess decides by name alone: a
// target called otherwise would send him back to the boat.
bool SmithJoeVWho12_BruteActor::ReferencesSet() const {
    return AllSet(face1, face2, armActor1, armActor2, seaRef, boatRef, targetRef, seaPart, seaTargetParent, boatActor,
                  smithAndJoeActor1, smithAndJoeActor2, levelActor, jumpInSeaSound, moveSound, relatedInteractableActor) &&
           !seaTargetPoses.empty() &&
           std::all_of(seaTargetPoses.begin(), seaTargetPoses.end(), [](const Ref<GameObject>& o) { return NameHas(o.get(), "Sea"); });
}

void SmithJoeVWho12_BruteActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (!relatedInteractableActor) return;
    GameObject* target = smithjoevwho::Nearest(transform(), relatedInteractableActor->multipleTargetObjects);
    if (!target) return;
    if (NameHas(target, "Sea"))
        PlaceToTheSea();
    else
        PlaceToBoat();
}

void SmithJoeVWho12_BruteActor::PlaceToBoat() {
    smithjoevwho::SetPictureOn(gameObject(), false);
    smithjoevwho::MoveUnder(transform(), boatRef.get());
    MoveTo(transform(), boatRef.get(), 0.3f).OnComplete([this] {
        smithjoevwho::SetInteractable(this, true);
        if (boatActor) boatActor->GetInformedAPassengerGotInTheBoat();
        // Replacing the whole list drops the boat target, so his next drop can only find a sea
        // target. In the scene his list starts with the boat alone, which makes the boat a stage
        // he has to pass through.
        if (relatedInteractableActor) relatedInteractableActor->multipleTargetObjects = seaTargetPoses;
        smithjoevwho::SetPictureOn(gameObject(), true);
    });
}

void SmithJoeVWho12_BruteActor::PlaceToTheSea() {
    if (boatActor) boatActor->GetInformedAPassengerLeftTheBoat();
    LevelActor::CheckIfSoundOnAndPlay(jumpInSeaSound.get());
    smithjoevwho::MoveUnder(transform(), seaRef.get());
    MoveTo(transform(), seaRef.get(), 0.3f).OnComplete([this] {
        for (InteractableObjectsActorAbstract* arm : {armActor1.get(), armActor2.get()}) {
            if (!arm) continue;
            smithjoevwho::SetInteractable(arm, true);
            smithjoevwho::SetPictureOn(arm->gameObject(), true);
        }
        smithjoevwho::MoveUnder(seaPart.get(), seaTargetParent.get());
    });
}

// Seats are added to what a hero already has, so one still ashore may choose between the boat and
// the raised arms, the nearest winning. One already aboard has lost the boat target and gets seats
// only.
void SmithJoeVWho12_BruteActor::ArmReadyToSit(Transform* armSitPos) {
    if (!armSitPos) return;
    armSitPoses.push_back(armSitPos);
    for (SmithJoeVWho12_SmithAndJoeActor* hero : {smithAndJoeActor1.get(), smithAndJoeActor2.get()})
        if (hero && hero->relatedInteractableActor)
            hero->relatedInteractableActor->multipleTargetObjects.push_back(armSitPos->gameObject());
}

void SmithJoeVWho12_BruteActor::PlaceHumanOnShoulder(Transform* shoulder) {
    auto at = std::find_if(armSitPoses.begin(), armSitPoses.end(),
                           [shoulder](const Ref<Transform>& t) { return t.get() == shoulder; });
    if (at != armSitPoses.end()) armSitPoses.erase(at);
    // A seat taken by one hero is no longer the other's target.
    for (SmithJoeVWho12_SmithAndJoeActor* hero : {smithAndJoeActor1.get(), smithAndJoeActor2.get()})
        if (hero && hero->relatedInteractableActor && shoulder)
            agentbubba::RemoveTarget(hero->relatedInteractableActor.get(), shoulder->gameObject());
    // The counter is read before it grows: the first hero finds 0, the second finds 1 and starts
    // the departure, and a later call would not start it twice.
    if (humanOnShoulderCounter++ == 1) StartCoroutine(MoveOut());
}

Routine SmithJoeVWho12_BruteActor::MoveOut() {
    // The pause outlasts the 0.2 seconds a hero needs to reach his seat, so the second one is
    // settled before the brute sets off.
    co_await WaitForSeconds{0.5f};
    LevelActor::CheckIfSoundOnAndPlay(moveSound.get());
    smithjoevwho::MoveUnder(transform(), targetRef.get());
    MoveTo(transform(), targetRef.get(), 2.5f).OnComplete([this] {
        if (levelActor) levelActor->TriggerWin();
    });
}

void SmithJoeVWho12_BruteActor::Sinking() { ExtensionMethods::ReplaceWith(face1.get(), face2.get()); }

void SmithJoeVWho12_BruteArmActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (bruteActor) bruteActor->ArmReadyToSit(sitPos.get());
    agentbubba::SetShown(armsToDisable1.get(), false);
    if (armsToDisable2) agentbubba::SetShown(armsToDisable2.get(), false);
    agentbubba::SetShown(armToEnable1.get(), true);
}

bool SmithJoeVWho12_BruteArmActor::ReferencesSet() const {
    return AllSet(bruteActor, sitPos, armsToDisable1, armToEnable1, relatedInteractableActor) &&
           NameHas(sitPos->gameObject(), "Arm");
}

void SmithJoeVWho12_SmithAndJoeActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (!relatedInteractableActor) return;
    GameObject* target = smithjoevwho::Nearest(transform(), relatedInteractableActor->multipleTargetObjects);
    if (!target) return;
    if (!NameHas(target, "Arm")) {
        PlaceToBoat();
        return;
    }
    Transform* seat = target->transform();
    // The seat is claimed before he travels, so it is already off both heroes' lists while he is
    // on his way.
    if (bruteActor) bruteActor->PlaceHumanOnShoulder(seat);
    smithjoevwho::MoveUnder(transform(), seat);
    MoveTo(transform(), seat, 0.2f).OnComplete([this] { ExtensionMethods::ReplaceWith(body1.get(), body2.get()); });
}

void SmithJoeVWho12_SmithAndJoeActor::PlaceToBoat() {
    smithjoevwho::SetPictureOn(gameObject(), false);
    smithjoevwho::MoveUnder(transform(), boatRef.get());
    MoveTo(transform(), boatRef.get(), 0.3f).OnComplete([this] {
        smithjoevwho::SetPictureOn(gameObject(), true);
        if (boatActor) boatActor->GetInformedAPassengerGotInTheBoat();
        InteractibleObjectActor* object = relatedInteractableActor.get();
        if (!object) return;
        object->interactable = true;
        // Without this the boat he sits in would stay a target, and he could board and be counted
        // twice. If no arm is up yet, his list is now empty until ArmReadyToSit adds a seat.
        for (const Ref<GameObject>& t : boatTargets) agentbubba::RemoveTarget(object, t.get());
        object->targetObject = nullptr;
        // A drop that reaches nothing now sends him back to his seat, not to the shore.
        object->parentAtBeginning = boatRef;
        object->getBackPosObject = boatRef ? boatRef->gameObject() : nullptr;
        object->AssignTheRectTransforms();
    });
}

void SmithJoeVWho12_SmithAndJoeActor::Sinking() { ExtensionMethods::ReplaceWith(face1.get(), face2.get()); }

bool SmithJoeVWho12_SmithAndJoeActor::ReferencesSet() const {
    return AllSet(face1, face2, body1, body2, boatRef, boatActor, bruteActor, relatedInteractableActor) &&
           !boatTargets.empty();
}

}  // namespace game
