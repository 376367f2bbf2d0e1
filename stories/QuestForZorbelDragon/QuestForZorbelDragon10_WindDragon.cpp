/*
 * Runs the wind dragon by three flags: touchProcess and dragProcess choose what the next input
 * does, and lastLeaveBoat marks the final blow. At first a tap plays a blow and input comes back
 * after it. Arya's boarding calls BecomeDraggable; a drag then settles the dragon at its place,
 * sets lastLeaveBoat and makes it tappable again. The next blow sends the boat away, and input
 * stays off.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon10_WindDragon.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon10_BoatActor.h"

namespace game {

using agentbubba::RotateTo;
using agentbubba::SetShown;
using ItemType = InteractibleObjectActor::ItemType;

// Besides its own references it needs an InteractibleObjectActor on the same object with a
// targetObject, the place the drag aims at.
bool QuestForZorbelDragon10_WindDragon::ReferencesSet() const {
    auto* object = GetComponent<InteractibleObjectActor>();
    return agentbubba::AllSet(levelActor, placementPosRef, wind, head, headWindingRef1, headWindingRef2, mouth1, mouth2,
                              boatActor, windingSound) &&
           object && object->targetObject;
}

void QuestForZorbelDragon10_WindDragon::Start() {
    InteractableObjectsActorAbstract::Start();
    // Taken before any blow turns the head, so StopWindAnim has the resting angle to go back to.
    if (head) headStartEuler = head->eulerAngles();
}

// Also turns input back on, because PositionTheDragon switched it off on arrival.
void QuestForZorbelDragon10_WindDragon::BecomeTouchable() {
    if (auto* object = relatedInteractableActor.get()) {
        object->selectedItemType = ItemType::Touch;
        object->interactable = true;
    }
    touchProcess = true;
    dragProcess = false;
}

// Leaves `interactable` alone: if a blow is still playing, StopWindAnim gives input back itself,
// as lastLeaveBoat is not yet set.
void QuestForZorbelDragon10_WindDragon::BecomeDraggable() {
    if (auto* object = relatedInteractableActor.get()) object->selectedItemType = ItemType::DragAndTouch;
    touchProcess = false;
    dragProcess = true;
}

void QuestForZorbelDragon10_WindDragon::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (touchProcess) {
        CreateAWind();
    } else if (dragProcess) {
        TouchForceStop();
        if (auto* object = relatedInteractableActor.get()) object->getBackToStartPoint = false;
        PositionTheDragon();
    }
}

void QuestForZorbelDragon10_WindDragon::PositionTheDragon() {
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(transform(), placementPosRef.get(), 0.2f));
    // Input closes on arrival at 0.2 s and opens again at 0.6 s, now for taps. Setting
    // lastLeaveBoat here means that a blow started after this sends the boat off.
    s.AppendCallback([this] {
        if (auto* object = relatedInteractableActor.get()) object->interactable = false;
        lastLeaveBoat = true;
    });
    s.AppendInterval(0.4f);
    s.AppendCallback([this] { BecomeTouchable(); });
    positionDragonSequence = s;
}

// Timeline from the tap: the head is drawn back by 0.5 s, sound and wind start, the head is
// forward by 0.75 s, the wind stops at 2.75 s and the head is at rest by 2.95 s. Input is off
// meanwhile, so blows don't overlap.
void QuestForZorbelDragon10_WindDragon::CreateAWind() {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] {
        if (auto* object = relatedInteractableActor.get()) object->interactable = false;
    });
    s.Append(RotateTo(head.get(), headWindingRef1.get(), 0.5f));
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(windingSound.get());
        WindAnim();
    });
    s.Append(RotateTo(head.get(), headWindingRef2.get(), 0.25f));
    s.AppendInterval(2.0f);
    s.AppendCallback([this] { StopWindAnim(); });
    windingSequence = s;
}

void QuestForZorbelDragon10_WindDragon::WindAnim() {
    SwitchStates(mouth1.get(), mouth2.get());
    // Reached 0.5 s into the blow, so the boat leaves as the wind starts. It stands before the
    // check of `wind`, so the boat goes even without a wind picture.
    if (lastLeaveBoat) {
        if (auto* object = relatedInteractableActor.get()) object->interactable = false;
        if (boatActor) boatActor->GoOutside();
    }
    if (!wind) return;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Scale(wind.get(), Vector3{0.8f, 0.9f, 1.0f}, 0.1f));
    s.Append(Tweens::Scale(wind.get(), Vector3{0.9f, 0.8f, 1.0f}, 0.1f));
    // Back at full size after 0.3 s, ready for the next round.
    s.Append(Tweens::Scale(wind.get(), Vector3::one(), 0.1f));
    s.SetLoops(-1);
    windSequence = s;
}

void QuestForZorbelDragon10_WindDragon::StopWindAnim() {
    SwitchStates(mouth2.get(), mouth1.get());
    if (head) {
        Tweens::Rotate(head.get(), headStartEuler, 0.2f).OnComplete([this] {
            // After the final blow input stays off, so GoOutside can't be started again by another
            // tap.
            if (lastLeaveBoat) return;
            if (auto* object = relatedInteractableActor.get()) object->interactable = true;
        });
    }
    // The pulse stops where it is.
    windSequence.Kill();
}

}  // namespace game
