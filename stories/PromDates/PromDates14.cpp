/*
 * Counts the hearts dropped on the question and lets the count choose the step: the first two
 * drops each fill a heart and bring out the next one to drag, and the third changes both figures
 * and wins.
 */
#include "stories/PromDates/PromDates14.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDatesKit.h"
#include "stories/PromDates/PromDatesMoves.h"

namespace game {

void PromDates14::Start() {
    if (questionEmitter) questionEmitter->OnTriggerEnter2d.AddListener(this, &PromDates14::OnItemAddedHeart);
}

void PromDates14::OnItemAddedHeart(Collider2D& other) {
    if (over || !promdates::Named(other, "draggableHeart")) return;
    // The old value picks the case: the first drop reads 0 and leaves 1. The name can't tell the
    // hearts apart, since the scene calls all three draggableHeart.
    const int answered = currentAnswer++;
    switch (answered) {
        case 0:
            ExtensionMethods::ReplaceWith(draggableHeart1.get(), draggableHeart2.get());
            promdates::Switch(heart1.get(), true);
            break;
        case 1:
            ExtensionMethods::ReplaceWith(draggableHeart2.get(), draggableHeart3.get());
            promdates::Switch(heart2.get(), true);
            break;
        case 2:
            // There is no fourth heart to bring out, so the last one is just hidden.
            if (draggableHeart3) draggableHeart3->SetActive(false);
            promdates::Switch(heart3.get(), true);
            ExtensionMethods::ReplaceWith(meganIdle.get(), meganHappy.get());
            ExtensionMethods::ReplaceWith(leeIdle.get(), leeHappy.get());
            over = true;
            Win(nullptr, 1.5f);
            break;
        default: break;
    }
}

}  // namespace game
