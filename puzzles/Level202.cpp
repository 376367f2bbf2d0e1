/*
 * Runs an ordered button sequence that launches a rocket, with the outcome decided by the phone's
 * orientation. Update tracks the orientation, while presses advance a shared count. The last press
 * starts the flight and, two seconds later, the win or a fail that resets everything.
 */
#include "puzzles/Level202.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level202::Start() {
    if (rocket) startPos = rocket->anchoredPosition();
    for (int i = 0; i < static_cast<int>(btns.size()); ++i)
        if (btns[i]) btns[i]->onPress.AddListener([this, i] { Pressed(i); });
}

void Level202::Update() {
    const bool left = puzzles::Orientation() == DeviceOrientation::LandscapeLeft;
    // Acts only on a change, so the sound and the label turn happen once per tilt instead of every
    // frame.
    if (left == isLeft) return;
    isLeft = left;
    if (left) puzzles::PlayClip(blinkSound);
    // The labels turn with the phone so they read upright.
    for (const Ref<ButtonExtended>& b : btns)
        if (b && b->transform()->childCount() > 0)
            b->transform()->GetChild(0)->SetLocalEulerAngles({0.0f, 0.0f, left ? -90.0f : 0.0f});
}

void Level202::Pressed(int i) {
    // count is the index due next: after two right presses it is 2, so only btns[2] goes on and
    // another index starts over.
    if (i != count) {
        puzzles::WrongMark(puzzles::At(*this, btns[i]->transform()));
        Reset();
        return;
    }
    puzzles::Click();
    ++count;
    btns[i]->gameObject()->SetActive(false);
    if (count != static_cast<int>(btns.size())) return;
    puzzles::PlayClip(rocketSound);
    if (rocket) {
        // Both tweens carry the rocket as id, so one Kill in Reset stops the flight and the
        // endless flame pulse.
        Tweens::AnchorPosX(rocket.get(), 5000.0f, 350.0f).SetSpeedBased().SetId(rocket);
        if (rocket->childCount() > 0) {
            Transform* flame = rocket->GetChild(0);
            flame->gameObject()->SetActive(true);
            Tweens::Scale(flame, 1.2f, 0.25f).SetLoops(-1, LoopType::Yoyo).SetId(rocket);
        }
    }
    // Held the wrong way at the launch, the rocket falls back: turning later changes nothing.
    const bool launched = isLeft;
    ExtensionMethods::WaitAndDo(this, 2.0f, [this, launched] {
        if (launched) puzzles::WinByEffect(*this, puzzles::Under(*this));
        else puzzles::FailByEffect(*this, puzzles::Under(*this), [this] { Reset(); });
    });
}

void Level202::Reset() {
    if (rocket) {
        // Killed before the position is restored, or the flight would pull the rocket away again.
        Tweens::Kill(rocket);
        if (rocket->childCount() > 0) rocket->GetChild(0)->gameObject()->SetActive(false);
        rocket->SetAnchoredPosition(startPos);
    }
    for (const Ref<ButtonExtended>& b : btns)
        if (b) b->gameObject()->SetActive(true);
    count = 0;
}

}  // namespace game
