/*
 * Keeps the second piece together with the device while it is carried, and dresses Bubba when it
 * is delivered. A touch sets carried_, Update then hangs the piece on the device once it has
 * moved, and GetBackProcess clears the flag and returns the piece to its first parent. Delivery
 * swaps the carried objects for those on Bubba, changes the faces, stops the tussle through
 * NeedleActor and reports.
 */
#include "stories/FitnessWithBubba/NeckDeviceActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"
#include "stories/FitnessWithBubba/NeedleActor.h"

namespace game::fitnesswithbubba {

void NeckDeviceActor::Start() {
    InteractableObjectsActorAbstract::Start();
    // Remembered before Update can hang the piece elsewhere; GetBackProcess has no other record of
    // where it belongs.
    if (neckDeviceAddition) firstParent = neckDeviceAddition->transform()->parent();
    startPos = transform()->position();
    interactibleObjectActor = GetComponent<InteractibleObjectActor>();
    if (neckDeviceRef) neckDeviceBackOffset = neckDeviceRef->position() - startPos;
}

void NeckDeviceActor::TouchStartProcess() {
    InteractableObjectsActorAbstract::TouchStartProcess();
    carried_ = true;
}

void NeckDeviceActor::Update() {
    if (!carried_ || !interactibleObjectActor || !interactibleObjectActor->interactable || !neckDeviceAddition) return;
    // A touch without movement leaves the piece where it is. The limit is a squared length, so
    // 1e-10 means a distance of 0.00001.
    if ((transform()->position() - startPos).sqrMagnitude() < 1e-10f) return;
    Transform* addition = neckDeviceAddition->transform();
    if (addition->parent() == transform()) return;
    // Carried away from its place, the second piece hangs on the front of the device.
    addition->SetParent(neckDeviceFrontDeviceAnchor.get());
    // Zero in the anchor's space, so the piece sits exactly on the anchor wherever it was before.
    addition->SetLocalPosition(Vector3::zero());
}

void NeckDeviceActor::GetBackProcess() {
    // Cleared along with the return, or the next Update could hang the piece on the device again.
    carried_ = false;
    Debug::Log("NECK DEVICE GET BACK");
    if (neckDeviceAddition) neckDeviceAddition->transform()->SetParent(firstParent.get());
}

void NeckDeviceActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    NeckDeviceProcess();
}

void NeckDeviceActor::NeckDeviceProcess() {
    if (bubbaNeckDeviceFront) bubbaNeckDeviceFront->SetActive(true);
    if (bubbaNectDeviceBack) bubbaNectDeviceBack->SetActive(true);
    LevelActor::CheckIfSoundOnAndPlay(neckDeviceAudio.get());
    if (neckDevice) neckDevice->SetActive(false);
    if (neckDeviceAddition) neckDeviceAddition->SetActive(false);
    CindyAction();
    LevelActor::CheckIfSoundOnAndPlay(bubbaSadAudio.get());
    if (bubbaTears) bubbaTears->SetActive(true);
    if (bubbaMouthSad) bubbaMouthSad->SetActive(true);
    if (bubbaMouthHungry) bubbaMouthHungry->SetActive(false);
    // Ends the endless fight loops, which do not stop by themselves.
    if (relatedNeedleActor) relatedNeedleActor->StopAnimations();
    Report(interactibleObjectActor.get());
}

// Runs beside the rest of the processing: Cindy changes from struggling to happy one second later,
// after the report has already gone out.
void NeckDeviceActor::CindyAction() {
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(1.0f);
    AppendShown(s, cindyStruggleEyes.get(), false);
    AppendShown(s, cindyHappyEyes.get(), true);
    AppendShown(s, cindyStruggleMouth.get(), false);
    AppendShown(s, cindyHappyMouth.get(), true);
}

}  // namespace game::fitnesswithbubba
