/*
 * Runs a board of toggles that unlocks one final button. A switch press flips its flag and turns
 * its lever; when a deciding lever finishes, CheckWin rereads the flags and sets the main button's
 * picture and interactable state. OnMain then wins without delay. lines and angles2 need an entry
 * for each button in btns, since one index reads them all.
 */
#include "stories/SmithJoe/SmithJoe20.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"

namespace game {

namespace {
// The switches that decide; any beyond them are for show.
constexpr std::size_t kDeciding = 7;
}  // namespace

void SmithJoe20::Start() {
    isBtn.assign(btns.size(), false);
    angles.assign(btns.size(), 0.0f);
    mainBtn->interactable = false;
    mainBtn->onPress.AddListener(this, &SmithJoe20::OnMain);
    for (std::size_t i = 0; i < btns.size(); ++i) {
        angles[i] = ExtensionMethods::ClampAngle0360(lines[i]->transform()->localEulerAngles().z);
        btns[i]->onPress.AddListener([this, i] { OnSwitch(i); });
    }
}

void SmithJoe20::OnSwitch(std::size_t i) {
    if (over) return;
    Transform* lever = lines[i]->transform();
    Tweens::Kill(lever);
    const float to = isBtn[i] ? angles[i] : angles2[i];
    // The flag flips at the press, not at the end of the turn, so a second press midway sends the
    // lever back towards its starting angle.
    isBtn[i] = !isBtn[i];
    Tweens::LocalRotate(lever, {0.0f, 0.0f, to}, moveSpeed).SetSpeedBased().OnComplete([this, i] {
        if (i >= kDeciding) return;
        CheckWin();
        if (isBtn[i]) AudioManager::PlaySnap();
    });
}

void SmithJoe20::CheckWin() {
    // With fewer than seven switches this starts false, which also keeps the loop from reading
    // past the end of isBtn.
    bool allOn = isBtn.size() >= kDeciding;
    for (std::size_t i = 0; allOn && i < kDeciding; ++i) allOn = isBtn[i];
    auto* image = mainBtn->GetComponent<Image>();
    if (allOn) {
        ExtensionMethods::Play(greenAudio, false);
        if (image) image->SetSprite(btnGreen);
        mainBtn->interactable = true;
    } else {
        if (image) image->SetSprite(btnRed);
        mainBtn->interactable = false;
    }
}

void SmithJoe20::OnMain() {
    if (over) return;
    over = true;
    Win(nullptr, 0.0f);
    level::LogEvent("c_complete_story_smithjoe");
}

}  // namespace game
