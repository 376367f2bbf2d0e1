/*
 * Sends three cars across the road in endless loops and waits for presses. A pressed car gets a
 * wrong mark that travels with it, while the plain button ends the level.
 */
#include "puzzles/Level137.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/core/AutoDestroySelf.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level137::Start() {
    const float goal = canvas ? canvas->rect().width : 1080.0f;
    struct Car {
        Ref<RectTransform>* car;
        float seconds;
    };
    for (Car c : {Car{&car1, 3.0f}, Car{&car2, 4.0f}, Car{&car3, 3.5f}}) {
        // Copied out of the loop's struct so that the press listener below holds its own reference
        // and can test it when the press comes.
        Ref<RectTransform> car = *c.car;
        if (!car) continue;
        Tweens::AnchorPosX(car.get(), goal, c.seconds).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
        if (auto* press = car->gameObject()->GetComponent<ButtonExtended>()) {
            press->onPress.AddListener([car] {
                if (!car) return;
                if (AutoDestroySelf* cross = puzzles::WrongMark(puzzles::Under(car.get())))
                    cross->transform()->SetLocalScale({1, 1, 1});
            });
        }
    }
    if (btn) {
        btn->onPress.AddListener([this] {
            // Disabled first, so a second press can't start the win again.
            btn->SetEnabled(false);
            if (canvasUI) puzzles::WinByEffect(*this, puzzles::At(canvasUI.get(), btn->transform()->position()));
        });
    }
}

}  // namespace game
