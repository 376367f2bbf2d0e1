/*
 * Honks at intervals until the button is pressed, then clears the jam. Start hooks WakeUp to the
 * button and starts PlayHorn, which reschedules itself. WakeUp hides sleepFX, which also ends the
 * honking, and a second later both cars drive off and the win is scheduled.
 */
#include "puzzles/Level297.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level297::Start() {
    if (btn) btn->onPress.AddListener([this] { WakeUp(); });
    PlayHorn();
}

// The cars behind honk while the driver sleeps.
void Level297::PlayHorn() {
    // The chain ends here: a call still pending when sleepFX is hidden returns without a sound or
    // a new wait.
    if (!sleepFX || !sleepFX->activeSelf()) return;
    puzzles::PlayClip(hornSound);
    ExtensionMethods::WaitAndDo(this, kHornEvery, [this] { PlayHorn(); });
}

void Level297::WakeUp() {
    btn->interactable = false;
    if (carYellow) carYellow->SetSprite(car2);
    puzzles::PlayClip(wakeUpSound);
    if (sleepFX) sleepFX->SetActive(false);
    if (sceneDrag) sceneDrag->Disable();
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        if (auto* engineSound = GetComponent<AudioSource>()) engineSound->Play();
        if (carRed) carRed->SetSprite(car3);
        if (carYellow) DriveOff(*carYellow, 0.0f);
        if (carRed) DriveOff(*carRed, 0.15f);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 2.0f);
    });
}

void Level297::DriveOff(Image& car, float delay) {
    Tweens::ScaleY(car.transform(), 0.1f, 0.25f).SetRelative().SetLoops(-1, LoopType::Yoyo).SetDelay(delay);
    // Speed-based, so a car at x 250 needs (5000 - 250) / 300, about 15.8 seconds.
    Tweens::AnchorPosX(car.gameObject()->rectTransform(), 5000.0f, speed).SetSpeedBased().SetDelay(delay);
}

}  // namespace game
