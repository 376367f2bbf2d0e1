/*
 * Carries the drum through two deliveries that share one ObjectProcess, with firstTask choosing
 * between them. The first plays the filling, then SecondTask flips the flag and gives the related
 * interactable new objects to work with. The second opens the lid of Smith's car, pours, sends
 * Smith back, starts the car and last reports the task as completed.
 */
#include "stories/AlienInvasion/AlienInvasion11_OilDrumActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion11_CarActor.h"
#include "stories/AlienInvasion/AlienInvasion11_SmithActor.h"
#include "stories/AlienInvasion/AlienInvasion11_SmithsCarActor.h"
#include "stories/AlienInvasion/AlienInvasionKit.h"

namespace game {

using agentbubba::SetShown;

void AlienInvasion11_OilDrumActor::Appear() { agentbubba::MoveTo(transform(), appearRef.get(), 0.2f); }

void AlienInvasion11_OilDrumActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (firstTask) TakeFuel();
    else GiveFuel();
}

void AlienInvasion11_OilDrumActor::TakeFuel() {
    LevelActor::CheckIfSoundOnAndPlay(fuelSound.get());
    if (carActor) carActor->OpenTheFuelLid();
    // Must come before the local move below, whose zero then means the position of fuelTakeRef.
    if (fuelTakeRef) transform()->SetParent(fuelTakeRef.get());
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] {
        alien::SetInteractable(this, false);
    });
    s.Append(Tweens::LocalMove(transform(), Vector3::zero(), 0.2f));
    s.AppendCallback([this] { SetShown(fuelTakeImage.get(), true); });
    // Five pulses of 0.15 + 0.15 seconds keep the fuel image up for 1.5 seconds; the last one
    // leaves the scale at 0.8.
    for (int i = 0; i < 5; ++i) {
        s.Append(Tweens::Scale(transform(), 1.05f, 0.15f));
        s.Append(Tweens::Scale(transform(), 0.8f, 0.15f));
    }
    s.AppendCallback([this] { SetShown(fuelTakeImage.get(), false); });
    s.AppendCallback([this] { SecondTask(); });
    fuelTakeSequence = s;
}

void AlienInvasion11_OilDrumActor::SecondTask() {
    // Cleared before the null check, so the next ObjectProcess gives fuel even when there is no
    // related interactable.
    firstTask = false;
    InteractibleObjectActor* object = relatedInteractableActor.get();
    if (!object) return;
    object->targetObject = fuelGiveRef ? fuelGiveRef->gameObject() : nullptr;
    object->getBackPosObject = fuelTakeRef ? fuelTakeRef->gameObject() : nullptr;
    object->AssignTheRectTransforms();
    // Turned on last, when both objects are already replaced.
    object->interactable = true;
}

void AlienInvasion11_OilDrumActor::GiveFuel() {
    LevelActor::CheckIfSoundOnAndPlay(fuelSound.get());
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] {
        alien::SetInteractable(this, false);
    });
    s.AppendCallback([this] {
        if (smithCarActor) smithCarActor->OpenTheFuelLid();
    });
    s.Append(agentbubba::MoveTo(transform(), fuelGiveRef.get(), 0.2f));
    // Join runs the turn alongside the move, so both end after the same 0.2 seconds.
    s.Join(agentbubba::RotateTo(transform(), fuelGiveRef.get(), 0.2f));
    s.AppendCallback([this] { SetShown(fuelGiveImage.get(), true); });
    s.AppendCallback([this] {
        if (smithActor) smithActor->GoBackAtTheSuccessfulEnd();
    });
    s.AppendInterval(1.5f);
    s.AppendCallback([this] {
        if (smithCarActor) smithCarActor->CarIsWorking();
    });
    s.AppendCallback([this] {
        if (relatedInteractableActor) relatedInteractableActor->TaskIsCompleted();
    });
    fuelGiveSequence = s;
}

}  // namespace game
