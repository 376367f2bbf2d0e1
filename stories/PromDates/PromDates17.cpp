/*
 * Runs a puzzle in two steps: a swipe stretches the car, and only then does bringing the officer
 * to it start the boarding. The enabled state of the swipe component carries the progress between
 * the two handlers, since the first switches it off and the second does nothing while it is on.
 * Boarding is a chain of timed callbacks that starts when the officer reaches the wheel.
 */
#include "stories/PromDates/PromDates17.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDatesKit.h"
#include "stories/PromDates/PromDatesMoves.h"

namespace game {

void PromDates17::Start() {
    if (carSwipeable) carSwipeable->onSwiped.AddListener(this, &PromDates17::OnCarSwiped);
    if (carEmitter) carEmitter->OnTriggerEnter2d.AddListener(this, &PromDates17::OnItemAddedOfficer);
}

void PromDates17::OnCarSwiped() {
    if (carSwipeable) carSwipeable->SetEnabled(false);
    if (car) Tweens::SizeDeltaX(car.get(), 720.0f, 1.5f).From(car->rect().width);
    Ref<CanvasGroup> extras = carExtras;
    // The extras start to fade in at 1.0 second, while the car is still widening until 1.5, and
    // are fully shown at 2.0.
    ExtensionMethods::WaitAndDo(this, 1.0f, [extras] {
        if (extras) Tweens::Fade(extras.get(), 1.0f, 1.0f);
    });
}

void PromDates17::OnItemAddedOfficer(Collider2D& other) {
    if (over || !promdates::Named(other, "Officer") || !carSwipeable || carSwipeable->enabled()) return;
    if (!officer || !officerTarget) return;
    if (DraggableItem* drag = officer->gameObject()->GetComponent<DraggableItem>()) drag->Disable();
    promdates::MoveTo(officer.get(), officerTarget.get(), 1.0f).OnComplete([this] {
        if (carExtras) carExtras->SetAlpha(0.0f);
        if (carOpenDoor) carOpenDoor->SetActive(true);
        ExtensionMethods::ReplaceWith(officer->gameObject(), officerTarget->gameObject());
        MoveAndDisappear(jack.get(), jackTarget.get());
        MoveAndDisappear(tiffany.get(), tiffanyTarget.get());
        ExtensionMethods::WaitAndDo(this, 0.75f, [this] {
            MoveAndDisappear(megan.get(), meganTarget.get());
            MoveAndDisappear(lee.get(), leeTarget.get());
        });
        // The last pair sets off at 1.5 and walks for 1.5 seconds, so it is gone at 3.0, just as
        // the door closes and the extras return.
        ExtensionMethods::WaitAndDo(this, 1.5f, [this] {
            MoveAndDisappear(regina.get(), reginaTarget.get());
            MoveAndDisappear(derek.get(), derekTarget.get());
        });
        ExtensionMethods::WaitAndDo(this, 3.0f, [this] {
            if (carExtras) carExtras->SetAlpha(1.0f);
            if (carOpenDoor) carOpenDoor->SetActive(false);
        });
        over = true;
        Win(nullptr, 3.5f);
    });
}

void PromDates17::MoveAndDisappear(Transform* moveable, Transform* target) {
    if (!moveable || !target) return;
    promdates::WalkTo(moveable, target, 1.5f);
    Ref<GameObject> who = moveable->gameObject();
    // Shrinking takes the same 1.5 seconds as the walk, so a friend reaches the target's scale on
    // arrival and is then hidden.
    Tweens::Scale(moveable, target->localScale(), 1.5f).SetEase(Ease::Linear).OnComplete([who] {
        if (who) who->SetActive(false);
    });
}

}  // namespace game
