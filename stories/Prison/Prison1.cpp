/*
 * Takes two photos, with whichever of guy1 and guy2 is active serving as the pose: Turn swaps
 * them, and CamPressed reads which one is showing. Each press locks the button and starts a flash
 * whose end carries the result. Front then side leads to WinSequence; a side photo first, or a
 * second front one, ends in Res.
 */
#include "stories/Prison/Prison1.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/SwipeableItem.h"
#include "stories/Fitness/FitnessKit.h"

namespace game {

void Prison1::Start() {
    ExtensionMethods::WaitAndDo(this, 5.0f, [this] {
        if (guy1 && guy1->gameObject()->activeSelf() && !camPressed) level::Show(hand1, true);
    });
    if (guy1) guy1->onSwiped.AddListener([this] { Turn(true); });
    if (guy2) guy2->onSwiped.AddListener([this] { Turn(false); });
    if (cam) cam->onPress.AddListener([this] { CamPressed(); });
    pack::StoryStarted(Story::Prison);
}

void Prison1::Turn(bool toSide) {
    if (toSide) {
        ExtensionMethods::ReplaceWith(guy1->gameObject(), guy2->gameObject());
        level::Show(hand2, false);
    } else {
        ExtensionMethods::ReplaceWith(guy2->gameObject(), guy1->gameObject());
    }
    ExtensionMethods::Play(swoshAudio, false);
}

void Prison1::Flash(std::function<void()> then) {
    // Read before whitening, because the tween needs it as the colour to fade back to.
    const Color own = flash->color();
    flash->SetColor(Color::white());
    Tweens::ColorTo(flash.get(), own, 0.75f).OnComplete(std::move(then));
}

void Prison1::CamPressed() {
    cam->interactable = false;
    ExtensionMethods::Play(photoAudio, false);
    level::Show(hand1, false);
    if (!camPressed) {
        camPressed = true;
        // The pose is fixed at the press, so a turn made while the flash fades doesn't change the
        // verdict.
        const bool front = guy1->gameObject()->activeSelf();
        Flash([this, front] {
            if (front) cam->interactable = true;
            else Res(0.0f);
        });
        ExtensionMethods::WaitAndDo(this, 5.0f, [this] {
            if (guy1->gameObject()->activeSelf()) level::Show(hand2, true);
        });
        return;
    }
    const bool side = guy2->gameObject()->activeSelf();
    if (side) {
        // Both swipe items go off so that he keeps his side pose while the flash fades.
        guy1->SetEnabled(false);
        guy2->SetEnabled(false);
    }
    Flash([this, side] {
        if (side) WinSequence();
        else Res(0.0f);
    });
}

void Prison1::WinSequence() {
    darkness2->gameObject()->SetActive(true);
    const Color own = darkness2->color();
    darkness2->SetColor(Color::black());
    Tweens::ColorTo(darkness2.get(), own, 0.5f);
    // The full size must be read before zeroing, since it is the tween's target. photo2 works the
    // same way and ends at 0.2 + 1.0 = 1.2 s, after WinGame is called at 1.0 s.
    const Vector3 scale = photo->localScale();
    photo->SetLocalScale(Vector3::zero());
    Tweens::Scale(photo.get(), scale, 1.0f).OnComplete([this] { GameManager::WinGame(transform(), 1.5f); });
    const Vector3 scale2 = photo2->localScale();
    photo2->SetLocalScale(Vector3::zero());
    Tweens::Scale(photo2.get(), scale2, 1.0f).SetDelay(0.2f);
}

}  // namespace game
