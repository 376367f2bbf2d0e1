/*
 * Fades in a blushing picture while the device is held upside down, and wins when the fade
 * completes. Update starts or cancels the fade as the orientation changes, and Blushed swaps the
 * pictures and ends the level. The tween handle doubles as the "blush running" state.
 */
#include "puzzles/Level163.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {

void SetAlpha(const Ref<Image>& picture, float a) {
    if (picture) picture->SetColor(Color(1, 1, 1, a));
}

}  // namespace

void Level163::Update() {
    if (over) return;
    const bool upsideDown = puzzles::Orientation() == DeviceOrientation::PortraitUpsideDown;
    // The empty handle lets this run once per turn, not every frame.
    if (upsideDown && !t) {
        puzzles::PlayClip(kizarSound);
        t = Tweens::To([] { return 0.0f; }, [this](float v) { SetAlpha(girlRedSad, v); }, 1.0f, 2.0f)
                .OnComplete([this] { Blushed(); });
    } else if (!upsideDown && t) {
        // Turned back too soon: the blush starts over.
        t.Kill();
        // Clearing the handle lets the next turn start a new two-second fade.
        t = Tween();
        SetAlpha(girlRedSad, 0.0f);
        puzzles::StopClip(kizarSound);
    }
}

void Level163::Blushed() {
    // From here Update returns at once, so turning the device back can't undo the ending.
    over = true;
    if (girlRedSad) girlRedSad->gameObject()->SetActive(false);
    if (girlRedHappy) girlRedHappy->SetActive(true);
    for (const Ref<GameObject>& mark : questionsMarks)
        if (mark) mark->SetActive(false);
    if (ampul) {
        ampul->gameObject()->SetActive(true);
        // Starts from nothing so the bulb pops up; OutBack overshoots the scale of 2 before
        // settling on it.
        ampul->SetLocalScale(Vector3::zero());
        Tweens::Scale(ampul.get(), 2.0f, 0.5f).SetEase(Ease::OutBack);
    }
    puzzles::PlayClip(ampulSound);
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
}

}  // namespace game
