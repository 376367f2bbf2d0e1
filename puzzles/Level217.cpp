/*
 * Follows whether the collider tagged Player is under the box and lets that steer the round. While
 * it is, Update calls MouseOut once the cheese lies below refPoint and is not being dragged, and
 * one sequence takes the mouse there and back. Uncovering the cat while the mouse is active leads
 * to Catch and the win; at other times it only clears the flag.
 */
#include "puzzles/Level217.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level217::Start() {
    if (mouse) mouseStartPos = mouse->transform()->position();
    if (cheese) cheeseStartPos = cheese->transform()->position();
    if (box) {
        box->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (other.CompareTag("Player")) isBoxOnCat = true;
        });
        box->OnTriggerExit2d.AddListener([this](Collider2D& other) {
            if (!other.CompareTag("Player")) return;
            isBoxOnCat = false;
            if (mouse && mouse->activeSelf()) Catch();
        });
    }
    puzzles::PlayClip(catSound);
}

void Level217::Update() {
    if (!cheese || !refPoint || !isBoxOnCat || cheese->dragging) return;
    if (cheese->transform()->position().y < refPoint->position().y) MouseOut();
}

void Level217::MouseOut() {
    // Update calls this on every frame in which its conditions hold, so an active mouse means a
    // trip is under way and no second one may start.
    if (!mouse || mouse->activeSelf()) return;
    mouse->SetActive(true);
    puzzles::PlayClip(mouseOutSound);
    Ref<GameObject> m = mouse;
    Ref<DraggableItem> c = cheese;
    Tweens::NewSequence()
        .Append(Tweens::Move(mouse->transform(), cheese->transform()->position(), 1.0f))
        .AppendInterval(2.0f)
        .AppendCallback([this, c] {
            if (!c) return;
            c->gameObject()->SetActive(false);
            c->transform()->SetPosition(cheeseStartPos);
            c->gameObject()->SetActive(true);
        })
        .Append(Tweens::Move(mouse->transform(), mouseStartPos, 1.0f))
        .AppendCallback([m] {
            if (m) m->SetActive(false);
        })
        .SetId("seq");
}

void Level217::Catch() {
    // Stops the mouse where it is, so the position read below stays a true goal for the cat. This
    // has to come before the cat's move, which carries the same id and would be killed with the
    // rest.
    Tweens::Kill("seq");
    box->OnTriggerEnter2d.RemoveAllListeners();
    box->OnTriggerExit2d.RemoveAllListeners();
    if (cat && mouse) Tweens::Move(cat->transform(), mouse->transform()->position(), 1.0f).SetId("seq");
    puzzles::PlayClip(catSlideSound);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] { puzzles::PlayClip(catSound); });
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
}

}  // namespace game
