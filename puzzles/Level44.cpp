/*
 * Turns one leftward swipe into a slide of the row of cats, and wires the buttons: cat1 to cat3
 * give a wrong mark, cat4 wins. Update remembers where the press began and, once the pointer has
 * gone far enough left, starts the tween and sets slided, after which it ignores the pointer for
 * good.
 */
#include "puzzles/Level44.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level44::Start() {
    cam = Camera::main();
    rt = gameObject()->rectTransform();
    // The slide distance is this object's own width, read once here.
    if (rt) slideAmount = rt->rect().width;
    // A fifth of the screen width, since Update compares viewport fractions: a press begun at 0.8
    // counts once x drops below 0.6.
    threshold = 0.2f;
    for (const Ref<Button>* wrong : {&cat1, &cat2, &cat3}) {
        if (!*wrong) continue;
        Button* b = wrong->get();
        b->onClick.AddListener([this, b] { puzzles::WrongMark(puzzles::At(*this, b->transform())); });
    }
    if (cat4) cat4->onClick.AddListener([this] {
        cat4->SetInteractable(false);
        puzzles::WinByEffect(*this, puzzles::At(*this, cat4->transform()));
    });
}

void Level44::Update() {
    if (slided || !cam) return;
    const float x = cam->ScreenToViewportPoint(Input::mousePosition()).x;
    if (Input::GetMouseButtonDown(0)) startX = x;
    // This tests whether a start is stored, not its value, so a press begun at exactly 0 still
    // counts as one.
    if (startX && Input::GetMouseButton(0) && x < *startX - threshold) {
        puzzles::PlayClip(swipeSound);
        slided = true;
        // The offset is added to where the row stands: with a width of 1080, a row at x = 540 ends
        // at -540.
        if (cats) Tweens::AnchorPos(cats.get(), {-slideAmount, 0.0f}, 1.0f).SetRelative();
    }
    if (Input::GetMouseButtonUp(0)) startX.reset();
}

}  // namespace game
