/*
 * Counts the spots found in a picture: each button takes one press and leaves a lasting tick, and
 * the press that brings count up to btns.size() wins, while touching the nut's trigger swaps the
 * nut for the squirrel.
 */
#include "puzzles/Level248.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/AutoDestroySelf.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level248::Start() {
    if (nut) nut->OnTriggerEnter2d.AddListener([this](Collider2D&) {
        nut->gameObject()->SetActive(false);
        if (squirrel) squirrel->SetActive(true);
    });
    for (const Ref<ButtonExtended>& b : btns) {
        if (!b) continue;
        Ref<ButtonExtended> button = b;
        button->onPress.AddListener([this, button] {
            button->interactable = false;
            if (auto* picture = button->GetComponent<Image>()) picture->raycastTarget = false;
            if (AutoDestroySelf* tick = puzzles::CorrectEffect(puzzles::Under(button->transform()))) {
                // A million seconds is over eleven days, so the tick outlasts any play.
                tick->afterSeconds = 1000000.0f;
                tick->transform()->SetLocalScale({1, 1, 1});
            }
            if (++count == static_cast<int>(btns.size())) puzzles::WinByEffect(*this, puzzles::Under(*this));
        });
    }
}

}  // namespace game
