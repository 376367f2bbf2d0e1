/*
 * Decides a jump by comparing the cat's x with a marker at the moment the button is pressed.
 * Button and mountain are locked first, then the cat follows one of two paths recorded in Start. A
 * safe jump ends in the win; a fall ends in the fail effect, whose callback Res restores positions
 * and unlocks both controls.
 */
#include "puzzles/Level236.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {

// Empty references are skipped, so the path can be shorter than the marker list, with the order
// kept.
std::vector<Vector3> MarkerPath236(const std::vector<Ref<Transform>>& markers) {
    std::vector<Vector3> out;
    for (const Ref<Transform>& m : markers)
        if (m) out.push_back(m->position());
    return out;
}

}  // namespace

void Level236::Start() {
    if (cat) {
        if (Transform* parent = cat->parent()) catParentStartPos = parent->position();
        catStartPos = cat->position();
    }
    fallPath = MarkerPath236(fallJumpPos);
    successPath = MarkerPath236(successJumpPos);
    if (btn) btn->onClick.AddListener([this] { Jump(); });
}

void Level236::Jump() {
    if (!cat) return;
    if (btn) btn->SetInteractable(false);
    if (mountain) mountain->Disable();
    // Strictly greater: a cat standing exactly on the marker falls.
    if (successPos && cat->position().x > successPos->position().x) {
        puzzles::PlayClip(jumpSound);
        Tweens::Path(cat.get(), successPath, 0.8f, PathType::CatmullRom, 10);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.5f);
        return;
    }
    puzzles::PlayClip(fallSound);
    Tweens::Path(cat.get(), fallPath, 1.5f, PathType::CatmullRom, 10);
    // The wait equals the length of the falling path, so the effect follows the end of the fall.
    ExtensionMethods::WaitAndDo(this, 1.5f, [this] {
        puzzles::FailByEffect(*this, puzzles::Under(*this), [this] { Res(); });
    });
}

void Level236::Res() {
    if (cat) {
        // The parent goes first because moving it carries the cat along; the cat's own world
        // position is then set last.
        if (Transform* parent = cat->parent()) parent->SetPosition(catParentStartPos);
        cat->SetPosition(catStartPos);
    }
    if (btn) btn->SetInteractable(true);
    if (mountain) mountain->Enable();
}

}  // namespace game
