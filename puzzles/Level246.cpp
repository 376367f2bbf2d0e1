/*
 * Frees the fly once two independent steps have both finished. Each step's delayed callback sets
 * its own flag and then looks at the other's, so whichever ends last calls Escape. Escape only
 * starts the animation and the buzz; the gulp and the win come later, through the two public
 * methods.
 */
#include "puzzles/Level246.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/SwipeableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level246::Start() {
    if (window) window->onPress.AddListener([this] {
        puzzles::PlayClip(openWindowSound);
        // Switched off at the first press: a second one would start another delay and, with the
        // cloche open, a second Escape.
        window->interactable = false;
        if (auto* picture = window->GetComponent<Image>()) picture->SetSprite(windowOpen);
        ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
            isWindowOpen = true;
            if (isClocheOpen) Escape();
        });
    });
    if (cloche) cloche->onSwiped.AddListener([this] {
        puzzles::PlayClip(clocheSound);
        if (clocheEndPos) Tweens::Move(cloche->transform(), clocheEndPos->position(), 1.0f);
        cloche->SetEnabled(false);
        Tweens::Rotate(cloche->transform(), {0, 0, -33.0f}, 1.0f).OnComplete([this] {
            isClocheOpen = true;
            if (isWindowOpen) Escape();
        });
    });
}

void Level246::Escape() {
    if (auto* animator = GetComponent<Animator>()) animator->Play("anim");
    puzzles::PlayClip(flySound);
}

void Level246::PlayEatSound() { puzzles::PlayClip(eatSound); }

void Level246::Win() { puzzles::WinByEffect(*this, puzzles::Under(*this)); }

}  // namespace game
