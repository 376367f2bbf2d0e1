/*
 * Counts the buttons pressed and wins when the count reaches the size of btns; the snake's trigger
 * scares the horse and leaves that count alone. Start wires both. An accepted press goes through
 * Pressed, which locks the button before counting it, so one button cannot count twice.
 */
#include "puzzles/Level183.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/AutoDestroySelf.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level183::Start() {
    for (const Ref<ButtonExtended>& b : btns) {
        if (!b) continue;
        Ref<ButtonExtended> button = b;
        b->onPress.AddListener([this, button] {
            if (button) Pressed(*button);
        });
    }
    if (snake) snake->OnTriggerEnter2d.AddListener([this](Collider2D&) {
        // Off after the first contact, so the fright plays once.
        snake->SetEnabled(false);
        if (horse) horse->Play("anim");
        puzzles::PlayClip(atSound);
    });
}

void Level183::Pressed(ButtonExtended& b) {
    b.interactable = false;
    if (auto* img = b.GetComponent<Image>()) img->raycastTarget = false;
    // The tick stays on the button for good.
    if (AutoDestroySelf* tick = puzzles::CorrectEffect(puzzles::Under(b.transform()))) {
        // A million seconds is over eleven days.
        tick->afterSeconds = 1000000.0f;
        tick->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (++count == static_cast<int>(btns.size())) puzzles::WinByEffect(*this, puzzles::Under(*this));
}

}  // namespace game
