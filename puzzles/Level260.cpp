/*
 * Lets the player turn the right-hand man's head for two seconds, then sends both men walking. The
 * go press reads isLookingRight at that moment and picks anim2 or anim1, so the outcome is settled
 * before the walk begins. Everything after that is driven by animation events, which call the
 * public methods for sounds, drawing order, the wrong mark, the win and the unlocking in Res.
 */
#include "puzzles/Level260.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level260::Start() {
    if (guyRight) {
        guyRightImage = guyRight->GetComponent<Image>();
        guyRight->onPress.AddListener([this] {
            if (isLookingRight) return;
            puzzles::PlayClip(blinkSound);
            isLookingRight = true;
            if (guyRightImage) guyRightImage->SetSprite(guyRightLookingRightSprite);
            // Presses during these two seconds are turned away above, so only one timer runs and a
            // look can't be extended.
            ExtensionMethods::WaitAndDo(this, 2.0f, [this] {
                isLookingRight = false;
                if (guyRightImage) guyRightImage->SetSprite(guyRightLookingLeftSprite);
            });
        });
    }
    if (btnGo) btnGo->onClick.AddListener([this] {
        // Both controls stay locked until Res, so a second press can't restart the walk.
        btnGo->SetInteractable(false);
        if (guyRight) guyRight->interactable = false;
        if (auto* animator = GetComponent<Animator>()) animator->Play(isLookingRight ? "anim2" : "anim1");
    });
}

void Level260::LateUpdate() {
    // Whatever the walk shows, a man looking right keeps looking right.
    if (isLookingRight && guyRightImage && !(guyRightImage->sprite() == guyRightLookingRightSprite))
        guyRightImage->SetSprite(guyRightLookingRightSprite);
}

void Level260::Res() {
    if (btnGo) btnGo->SetInteractable(true);
    if (guyRight) guyRight->interactable = true;
}

void Level260::PlayHit1() {
    if (auto* audio = AudioManager::instance()) audio->Play(hitSound1, false);
}

void Level260::PlayHit2() {
    if (auto* audio = AudioManager::instance()) audio->Play(hitSound2, false);
}

void Level260::Guy1Front() {
    if (guyLeft) guyLeft->SetSiblingIndex(guyLeft->GetSiblingIndex() + 1);
}

void Level260::Guy2Front() {
    if (guyRight) guyRight->transform()->SetSiblingIndex(guyRight->transform()->GetSiblingIndex() + 1);
}

void Level260::Lose() { puzzles::WrongMark(puzzles::Under(*this)); }

void Level260::Win() { puzzles::WinByEffect(*this, puzzles::Under(*this)); }

}  // namespace game
