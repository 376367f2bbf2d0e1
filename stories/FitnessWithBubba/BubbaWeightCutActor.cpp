/*
 * Runs the undressing step for one garment: the sound plays, the displayed number drops by one, a
 * follow-up object is enabled, and the worn pieces are swapped for one that flies to a landing
 * point. ObjectProcess enters ThrowCloth, and both ways out of it end in CheckIfItIsTheLastTask,
 * at once when no landing point is left or when the flight ends. That check plays the finale if
 * one task remains and then reports. The two moving hooks only hide and show one list of objects.
 */
#include "stories/FitnessWithBubba/BubbaWeightCutActor.h"

#include <charconv>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

void BubbaWeightCutActor::MovingProcess() { SetAllShown(hideWhileMoving, false); }

void BubbaWeightCutActor::GetBackProcess() { SetAllShown(hideWhileMoving, true); }

void BubbaWeightCutActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    ThrowCloth();
}

void BubbaWeightCutActor::ThrowCloth() {
    LevelActor::CheckIfSoundOnAndPlay(dressOffAudio.get());
    DecreaseTheWeight();
    if (triggerInteractable) {
        triggerInteractable->gameObject()->SetActive(true);
        triggerInteractable->interactable = true;
    }
    DisableCloths();
    if (!clothThrowPointContainer || clothThrowPointContainer->childCount() == 0) {
        CheckIfItIsTheLastTask();
        return;
    }
    // Each piece takes the next landing point off the pile's list.
    Transform* landing = clothThrowPointContainer->GetChild(0);
    // Changing the parent takes the point out of the container, so the next GetChild(0) finds a
    // different one and childCount falls by one.
    if (relatedLevelTaskOfficer) landing->SetParent(relatedLevelTaskOfficer->transform());
    transform()->SetParent(landing);
    // Local zero is the landing point itself, because the piece has just become its child.
    Tweens::LocalMove(transform(), Vector3::zero(), 0.6f).OnComplete([this] { CheckIfItIsTheLastTask(); });
}

void BubbaWeightCutActor::DecreaseTheWeight() {
    if (!displayText) return;
    Transform* t = displayText->transform();
    Tweens::Scale(t, 1.1f, 0.2f).OnComplete([t] { Tweens::Scale(t, 1.0f, 0.2f); });
    const std::string& text = displayText->text();
    int weight = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), weight);
    // Only text that is a whole integer is lowered: "72" becomes "71", while "72 kg" stops before
    // the end and an empty text gives an error, so both stay as they are.
    if (error != std::errc() || end != text.data() + text.size()) return;
    displayText->SetText(std::to_string(weight - 1));
}

void BubbaWeightCutActor::DisableCloths() {
    SetAllShown(clothsToDisable, false);
    if (clothToThrow) clothToThrow->SetActive(true);
}

void BubbaWeightCutActor::CheckIfItIsTheLastTask() {
    // Read before Report, so a count of one is taken to mean that this piece's own task is the
    // last one open.
    if (OpenTasks(relatedLevelTaskOfficer.get()) == 1) FinishSceneProcess();
    Report(relatedInteractableActor.get());
}

void BubbaWeightCutActor::FinishSceneProcess() {
    LevelActor::CheckIfSoundOnAndPlay(bubbaHappyAudio.get());
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { SwitchStates(bubbaHead1.get(), bubbaHead2.get()); });
    s.AppendInterval(0.8f);
    s.AppendCallback([this] {
        SwitchStates(cindyHead1.get(), cindyHead2.get());
        SwitchStates(cindyLeftArm1.get(), cindyLeftArm2.get());
        SwitchStates(cindyRightArm1.get(), cindyRightArm2.get());
    });
}

}  // namespace game::fitnesswithbubba
