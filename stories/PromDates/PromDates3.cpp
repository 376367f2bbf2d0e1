/*
 * Counts three servings and ends the level at the third. OnPlate adds one for each food as it
 * lands, while OnGlass adds one only after its pouring tweens finish; both then call Check, which
 * wins at exactly three. The dropped item is deactivated, so it cannot be counted twice.
 */
#include "stories/PromDates/PromDates3.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDatesKit.h"

namespace game {

void PromDates3::Start() {
    promdates::DragSounds(draggables, pickUp, kayma);
    if (plate) plate->OnTriggerEnter2d.AddListener(this, &PromDates3::OnPlate);
    if (glass) glass->OnTriggerEnter2d.AddListener(this, &PromDates3::OnGlass);
}

// Anything but the two foods leaves without a count or a sound, so the glass dropped here stays in
// play.
void PromDates3::OnPlate(Collider2D& other) {
    if (over) return;
    if (promdates::Named(other, "draggableMeatball")) {
        promdates::Switch(meatballImage, true);
    } else if (promdates::Named(other, "draggableSalad")) {
        promdates::Switch(saladImage, true);
    } else {
        return;
    }
    other.gameObject()->SetActive(false);
    ++evenedItemCount;
    ExtensionMethods::Play(yerlestirme, false);
    Check();
}

void PromDates3::OnGlass(Collider2D& other) {
    if (over || !promdates::Named(other, "draggableGlass")) return;
    ExtensionMethods::Play(bardak_su_koyma, false);
    other.gameObject()->SetActive(false);
    // Without the pouring glass the count cannot reach three.
    if (!filingGlass) return;
    filingGlass->gameObject()->SetActive(true);
    Tweens::Rotate(filingGlass.get(), {0.0f, 0.0f, 90.0f}, 0.5f).OnComplete([this] {
        // Runs after the tilt and the fade, 0.5 s each, so a glass served last wins about 1 s
        // after the drop. It captures just this, so it can outlive the callback that creates it.
        auto filled = [this] {
            ++evenedItemCount;
            filingGlass->gameObject()->SetActive(false);
            level::Show(evenedGlass, true);
            promdates::Switch(glassLow, false);
            promdates::Switch(glassMiddle, true);
            Check();
        };
        if (!waterDropping) return filled();
        waterDropping->SetAlpha(1.0f);
        Tweens::Fade(waterDropping.get(), 0.0f, 0.5f).OnComplete(filled);
    });
}

void PromDates3::Check() {
    if (evenedItemCount != 3) return;
    ExtensionMethods::Play(laugh, false);
    promdates::Switch(reginaSadFace, false);
    promdates::Switch(reginaHappyFace, true);
    promdates::Switch(meganSadFace, false);
    promdates::Switch(meganHappyFace, true);
    over = true;
    Win(nullptr, 1.5f);
}

}  // namespace game
