/*
 * Runs a chain of timed thefts in which each thief owns its timer and its too-late flag. The timer
 * is a tween on the mask's padding, started in Start for the first thief and by the previous
 * thief's drop for the others. A drop in time kills the timer, starts the next thief and plays the
 * theft, which ends by reporting the task. A timer that completes sets the flag and plays Bubba's
 * waking up to a failed level. The flag is what keeps a late drop from starting a theft.
 */
#include "game/actors/LevelTaskOfficer.h"
#include "stories/FitnessWithBubba/FoodThiefActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectMask2D.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaActs.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

void FoodThiefActor::Start() {
    InteractableObjectsActorAbstract::Start();
    // Kept for the way back: a thief with a successor returns to this world position after its
    // theft.
    startPoint = transform()->position();
    if (firstOne) MaskPaddingProcess();
}

void FoodThiefActor::MaskPaddingProcess() {
    acts::Play(loadAudio.get());
    // Without a mask there is no timer, so this thief can never be too late.
    if (!objectMask) return;
    Ref<RectMask2D> mask = objectMask;
    // A copy of the padding at the start. Each tick writes it back with one side changed, so the
    // other three sides keep their values. From top 0 to a newPadding of 200 over 3 seconds, the
    // top is 100 after 1.5 seconds.
    const RectPadding start = objectMask->padding;
    // Only the top or the right side runs; `horizontalMask` changes nothing.
    const bool top = verticalMask;
    Tween timer = Tweens::Number(top ? start.top : start.right, newPadding, animationDuration, [mask, start, top](float v) {
        if (!mask) return;
        RectPadding p = start;
        (top ? p.top : p.right) = v;
        mask->padding = p;
    });
    timer.SetEase(Ease::Linear);
    maskSequence = Tweens::NewSequence();
    maskSequence.Append(timer);
    // Reached when the timer runs its full length; ObjectProcess kills the sequence to prevent
    // that.
    maskSequence.OnComplete([this] { FailProcess(); });
}

void FoodThiefActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    // A late drop sends the thief back and stops here, so neither the theft nor the next thief's
    // timer starts.
    if (tooLateBubbaAwake) {
        if (relatedInteractableActor) relatedInteractableActor->GetBackStartPoint();
        return;
    }
    maskSequence.Kill();
    // The next timer starts right at the drop, while this thief's theft is still playing.
    if (nextThief) nextThief->TriggerNextThief();
    StealFoodProcess();
}

void FoodThiefActor::TriggerNextThief() {
    // The first thief's timer already runs from Start; going on would start a second one.
    if (firstOne) return;
    agentbubba::SetShown(objectToSteal.get(), true);
    if (InteractibleObjectActor* object = relatedInteractableActor.get()) {
        object->targetObject = objectToSteal;
        object->AssignTheRectTransforms();
        // Touches are opened last, once the food is shown and set as the drop target.
        object->interactable = true;
    }
    MaskPaddingProcess();
}

// The place in the chain picks the ending: the first thief plays the dog's part, a later one with
// a successor the cat's, and the one without a successor Cindy's.
void FoodThiefActor::StealFoodProcess() {
    Transform* food = objectToSteal ? objectToSteal->transform() : nullptr;
    if (nextThief) {
        Transform* hold = nullptr;
        if (firstOne) {
            acts::Play(dogEatAudio.get());
            acts::Swap(dogFace1.get(), dogFace2.get());
            hold = steakEatingPosRef.get();
        } else {
            acts::Play(catEatAudio.get());
            acts::Swap(catFace1.get(), catFace2.get());
            hold = fishEatingPosRef.get();
        }
        // The timer goes away with the theft.
        if (objectMask) objectMask->gameObject()->SetActive(false);
        if (food && hold) food->SetParent(hold, true);
        Sequence s = Tweens::NewSequence();
        if (food) {
            s.Append(Tweens::LocalMove(food, Vector3::zero(), 0.1f));
            s.Append(Tweens::LocalRotate(food, Vector3::zero(), 0.1f));
        }
        s.AppendCallback([this] {
            // This move is started inside the callback and not appended, so the task is reported
            // as the way back begins, not 0.5 seconds later.
            Tweens::Move(transform(), startPoint, 0.5f);
            if (relatedInteractableActor) relatedInteractableActor->SetTheParentAtTheBeginning();
            acts::Report(this);
        });
        return;
    }
    acts::Play(cindyEatAudio.get());
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(food, iceCreamFake ? iceCreamFake->transform() : nullptr, 0.3f));
    // The fake appears and the real food vanishes in one callback, after the food has reached the
    // fake's place, so the exchange does not show.
    s.AppendCallback([this] {
        agentbubba::SetShown(iceCreamFake.get(), true);
        agentbubba::SetShown(objectToSteal.get(), false);
    });
    s.Append(Tweens::Scale(transform(), Vector3{-0.55f, 0.55f, 0.55f}, 0.0f));
    s.Append(agentbubba::MoveTo(transform(), cindyEndPosRef.get(), 0.5f));
    s.AppendCallback([this] {
        gameObject()->SetActive(false);
        agentbubba::SetShown(cindyFront.get(), true);
        if (relatedInteractableActor) relatedInteractableActor->SetTheParentAtTheBeginning();
        acts::Play(cindyGigleAudio.get());
        acts::Report(this);
    });
}

void FoodThiefActor::FailProcess() {
    // Set before any animation, so a drop during the waking scene is already refused.
    tooLateBubbaAwake = true;
    acts::Swap(bubbaSleepEyes.get(), bubbaAwakeEyes.get());
    acts::Swap(bubbaSleepMouth.get(), bubbaAwakeMouth.get());
    if (relatedInteractableActor) relatedInteractableActor->GetBackStartPoint();
    Transform* sitting = bubbaSitting ? bubbaSitting->transform() : nullptr;
    Transform* standing = bubbaStanding ? bubbaStanding->transform() : nullptr;
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { acts::Play(bubbaHaahAudio.get()); });
    // The waits are moves that stay in place.
    s.Append(sitting ? Tweens::Move(sitting, sitting->position(), 1.0f) : Tweens::DelayedCall(1.0f, [] {}));
    s.AppendCallback([this] { acts::Swap(bubbaSitting.get(), bubbaStanding.get()); });
    s.Append(standing ? Tweens::Move(standing, standing->position(), 0.5f) : Tweens::DelayedCall(0.5f, [] {}));
    s.AppendCallback([this] { acts::Swap(standEyes.get(), walkEyes.get()); });
    // The longest joined tween lasts 1.5 seconds, and the other branch waits just as long. Either
    // way the fridge opens after 1.0 + 0.5 + 1.5 = 3 seconds.
    if (standing) {
        s.Append(Tweens::Scale(standing, Vector3{0.5f, 0.5f, 1}, 0.0f));
        s.Append(agentbubba::MoveTo(standing, bubbaFridgePos.get(), 1.2f).SetEase(Ease::Linear));
        s.Join(Tweens::Scale(standing, 0.6f, 1.2f).SetEase(Ease::OutSine));
        s.Join(Tweens::LocalRotate(standing, standing->localEulerAngles() * 0.2f, 1.5f));
    } else {
        s.AppendInterval(1.5f);
    }
    s.AppendCallback([this] {
        BubbaOpenFridge();
        acts::Fail(this, 1.5f);
    });
}

void FoodThiefActor::BubbaOpenFridge() {
    acts::Play(fridgeAudio.get());
    agentbubba::SetShown(fridgeDoor.get(), true);
    acts::Swap(bubbaHead1.get(), bubbaHead2.get());
}

}  // namespace game::fitnesswithbubba
