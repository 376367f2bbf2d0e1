/*
 * Opens the way to the ID card in steps: a candlestick polled each frame moves the books, a press
 * swaps the closed safe for the open one, and the card touching the screen wins.
 */
#include "stories/Agent/Agent13.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Agent13::Start() {
    if (id) id->OnTriggerEnter2d.AddListener(this, &Agent13::Shown);
    if (safeClosed) safeClosed->onPress.AddListener(this, &Agent13::OpenSafe);
}

void Agent13::Update() {
    // Disabling the item below makes this test fail from then on, so the snap and the slide happen
    // once: 84 degrees does nothing, 85 jumps to 90.
    if (!samdan || !samdan->enabled() || samdan->angle() < kSnapAngle) return;
    samdan->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    AudioManager::PlaySnap();
    samdan->SetEnabled(false);
    if (books && booksTarget) Tweens::Move(books.get(), booksTarget->position(), 1.0f);
    ExtensionMethods::Play(slideAudio, false);
}

void Agent13::OpenSafe() {
    ExtensionMethods::Play(kasaOpenAudio, false);
    ExtensionMethods::ReplaceWith(safeClosed ? safeClosed->gameObject() : nullptr, safeOpen.get());
}

void Agent13::Shown(Collider2D& other) {
    if (!screen || other.gameObject() != screen.get()) return;
    // The screen's image can start disabled, as contact is matched by object and not by what is
    // drawn.
    if (auto* image = screen->GetComponent<Image>()) image->SetEnabled(true);
    Win(nullptr, 1.5f);
    id->gameObject()->SetActive(false);
    ExtensionMethods::Play(idVermeAudio, false);
}

}  // namespace game
