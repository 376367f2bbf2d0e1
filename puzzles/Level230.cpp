/*
 * Shows a tune of five lights and checks the player's repetition of it, using digits 0 to 3 for
 * blue, green, red and yellow. Watch schedules the flashes and opens the counting; ButtonAction
 * then collects digits and decides at the fifth. A wrong code leads through the fail effect to
 * Res, which closes the counting, so the tune must be started again before presses count.
 */
#include "puzzles/Level230.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level230::Start() {
    const Ref<ButtonExtended>* buttons[] = {&blue, &green, &red, &yellow};
    Ref<Image>* images[] = {&blueImage, &greenImage, &redImage, &yellowImage};
    for (int d = 0; d < 4; ++d) {
        // A missing button is skipped and its image stays null, which Flash allows for. The index
        // is captured by value because it outlives the loop as the button's digit.
        if (!*buttons[d]) continue;
        *images[d] = (*buttons[d])->GetComponent<Image>();
        (*buttons[d])->onPress.AddListener([this, d] { ButtonAction(d); });
    }
    if (watchBtn) watchBtn->onPress.AddListener([this] { Watch(); });
}

Routine Level230::Flash(int digit, float delay) {
    co_await WaitForSeconds{delay};
    Ref<Image> image = digit == 0 ? blueImage : digit == 1 ? greenImage : digit == 2 ? redImage : yellowImage;
    const std::vector<Sprite>& sprites =
        digit == 0 ? blueSprites : digit == 1 ? greenSprites : digit == 2 ? redSprites : yellowSprites;
    if (image && sprites.size() > 1) image->SetSprite(sprites[1]);
    if (digit < static_cast<int>(sesler.size())) puzzles::PlayClip(sesler[digit]);
    co_await WaitForSeconds{0.6f};
    if (image && !sprites.empty()) image->SetSprite(sprites[0]);
}

void Level230::ButtonAction(int digit) {
    StartCoroutine(Flash(digit, 0.0f));
    // Before the tune has been started a press still flashes and sounds, but it adds nothing to
    // the code.
    if (!startCounting) return;
    code += std::to_string(digit);
    ++buttonPressCount;
    if (buttonPressCount < 5) return;
    if (code == kCode) {
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
    } else {
        ExtensionMethods::WaitAndDo(this, 0.3f, [this] {
            puzzles::FailByEffect(*this, puzzles::Under(*this), [this] { Res(); });
        });
    }
}

void Level230::Watch() {
    // These are the digits of kCode, written out a second time; change both together or the shown
    // tune will no longer be the winning one.
    const int order[] = {3, 0, 2, 2, 1};
    // Flashes start at 0, 0.9, 1.8, 2.7 and 3.6 s and last 0.6 s, so the two reds in a row are
    // parted by 0.3 s of dark.
    for (int i = 0; i < 5; ++i) StartCoroutine(Flash(order[i], 0.9f * i));
    auto setInteractable = [this](bool on) {
        for (const Ref<ButtonExtended>* b : {&blue, &green, &red, &yellow})
            if (*b) (*b)->interactable = on;
    };
    setInteractable(false);
    // 3.6 s for the last start plus its 0.6 s of light gives 4.2 s. The lambda is copied into the
    // callback, since the local one is gone by then.
    ExtensionMethods::WaitAndDo(this, 4.2f, [setInteractable] { setInteractable(true); });
    startCounting = true;
}

void Level230::Res() {
    buttonPressCount = 0;
    startCounting = false;
    code.clear();
}

}  // namespace game
