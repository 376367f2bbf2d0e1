/*
 * Compares the counter with kAnswer on submit and, independently, plays an animation the first
 * time the phone is turned upside down. The turn is not needed for the win, and each path has its
 * own flag.
 */
#include "puzzles/Level36.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void Level36::Start() {
    counter_.inputField = inputField;
    counter_.Wire(*this, plusButton, minusButton);
    if (submitButton) submitButton->onClick.AddListener([this] {
        puzzles::Click();
        const puzzles::Place at = puzzles::At(*this, inputField ? inputField->transform() : nullptr);
        if (currentCount() != kAnswer) {
            // The button stays enabled and the count is kept, so a player who submitted 9 needs
            // only one more plus.
            puzzles::WrongMark(at);
            return;
        }
        submitButton->SetInteractable(false);
        if (isCompleted) return;
        isCompleted = true;
        puzzles::WinByEffect(*this, at);
    });
}

void Level36::Update() {
    if (over || puzzles::Orientation() != DeviceOrientation::PortraitUpsideDown) return;
    over = true;
    if (auto* anim = GetComponent<Animator>()) anim->Play("level37");
}

}  // namespace game
