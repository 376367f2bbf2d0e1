/*
 * Runs a row of switches as a pattern lock that can be worked only once the guard is scared.
 * Pressing the mouse button starts a timed chain that sets isScared; until then a press on a
 * switch loses the level, and afterwards it toggles that switch and checks the whole row.
 */
#include "stories/Prison/Prison14.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"

namespace game {

void Prison14::Start() {
    ExtensionMethods::AddListenerOnce(mouseBtn->onPress, [this] { LetMouseOut(); });
    for (size_t i = 0; i < btns.size(); ++i)
        if (auto* button = btns[i]->GetComponent<ButtonExtended>())
            button->onPress.AddListener([this, i] { Pressed(static_cast<int>(i)); });
}

void Prison14::LetMouseOut() {
    if (over) return;
    ExtensionMethods::Play(mouseAppearAudio, false);
    mouse->SetActive(true);
    ExtensionMethods::WaitAndDo(this, 0.3f, [this] {
        ExtensionMethods::Play(scareAudio, false);
        // Set at the scream, 0.3 s after the mouse shows, so a switch pressed in between still
        // loses.
        isScared = true;
        ExtensionMethods::ReplaceWith(guyFace1.get(), guyFace2.get());
        Tweens::AnchorPosY(guy.get(), 50.0f, 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([this] {
            // Taken off the guard with its world position kept; as his child it would be carried
            // along on his run down to y -5000.
            paper->SetParent(transform(), true);
            if (auto* image = paper->GetComponent<Image>()) image->SetSprite(paperS2);
            Tweens::Scale(paper.get(), 2.0f, 0.75f);
            Tweens::AnchorPos(paper.get(), paper2->anchoredPosition(), 0.75f);
            Tweens::AnchorPosY(guy.get(), -5000.0f, guySpeed).SetSpeedBased().SetEase(Ease::Linear);
        });
    });
}

void Prison14::LockSwitches() {
    for (const Ref<Image>& btn : btns)
        if (auto* button = btn->GetComponent<ButtonExtended>()) button->interactable = false;
}

void Prison14::Pressed(int index) {
    if (over) return;
    ExtensionMethods::Play(btnAudio, false);
    if (!isScared) {
        LockSwitches();
        head->SetLocalScale({-1.0f, 1.0f, 1.0f});
        over = true;
        Res(1.0f);
        return;
    }
    Image* pressed = btns[static_cast<size_t>(index)].get();
    pressed->SetSprite(pressed->sprite() == spriteOff ? spriteOn : spriteOff);
    // Even indexes must be on and odd ones off, so from all off, pressing 0, 2 and 4 wins. The
    // first mismatch leaves the level running.
    for (size_t i = 0; i < btns.size(); ++i)
        if (!(btns[i]->sprite() == (i % 2 == 0 ? spriteOn : spriteOff))) return;
    LockSwitches();
    ExtensionMethods::ReplaceWith(face1.get(), face2.get());
    ExtensionMethods::ReplaceWith(door1.get(), door2.get());
    ExtensionMethods::Play(doorAudio, false);
    Win(nullptr, 1.5f);
}

}  // namespace game
