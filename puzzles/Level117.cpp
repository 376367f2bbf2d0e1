/*
 * Checks a chain of feedings in which each link needs the one before. The figure being dragged
 * vanishes on contact; the right target sets a fed flag that the next link tests, and any other
 * contact goes to Fail, which hands Reset over as a callback. Start must record the four positions
 * before anything is dragged, because Reset puts the figures back there. The drag flags are
 * written through Track and read in the contact handlers.
 */
#include "puzzles/Level117.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {

Vector3 StartOf(const Ref<TriggerEmitter>& e) { return e ? e->transform()->position() : Vector3{}; }

// The figure's drag flag and shadow follow its drag.
void Track(Behaviour& owner, const Ref<TriggerEmitter>& e, bool& dragging) {
    if (!e) return;
    auto* drag = e->GetComponent<DraggableItem>();
    if (!drag) return;
    Ref<Transform> figure = e->transform();
    auto shadow = [figure](bool on) {
        if (figure && figure->childCount() > 0) figure->GetChild(0)->gameObject()->SetActive(on);
    };
    // The listener writes to a bool inside the owner through a reference, so it is bound to the
    // owner's life token rather than left to outlive it.
    drag->DragStartedEvent.AddListener([&dragging, shadow] {
        dragging = true;
        shadow(false);
    }, {.owner = owner.lifeToken()});
    drag->DragEndedEvent.AddListener([&dragging, shadow] {
        dragging = false;
        shadow(true);
    }, {.owner = owner.lifeToken()});
}

}  // namespace

void Level117::Start() {
    catStartPos = StartOf(cat);
    mouseStartPos = StartOf(mouse);
    cekirgeStartPos = StartOf(cekirge);
    leafStartPos = StartOf(leaf);
    Track(*this, cat, catDragging);
    Track(*this, mouse, mouseDragging);
    Track(*this, cekirge, cekirgeDragging);
    Track(*this, leaf, leafDragging);
    if (leaf) {
        leaf->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            // Both figures of a contact can report it, and the drag flag lets just the moved one
            // act: with the leaf dragged onto the grasshopper, cekirge's own handler returns at
            // once.
            if (!leafDragging) return;
            leaf->gameObject()->SetActive(false);
            if (other.gameObject()->name() == "cekirge") cekirgeFed = true;
            else Fail(leaf);
        });
    }
    if (cekirge) {
        cekirge->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (!cekirgeDragging) return;
            cekirge->gameObject()->SetActive(false);
            if (other.gameObject()->name() == "mouse" && cekirgeFed) mouseFed = true;
            else Fail(cekirge);
        });
    }
    if (mouse) {
        mouse->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (!mouseDragging) return;
            mouse->gameObject()->SetActive(false);
            if (other.gameObject()->name() == "cat" && mouseFed) {
                catFed = true;
                puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
            } else {
                Fail(mouse);
            }
        });
    }
    if (cat) {
        cat->OnTriggerEnter2d.AddListener([this](Collider2D&) {
            if (!catDragging) return;
            cat->gameObject()->SetActive(false);
            Fail(cat);
        });
    }
}

// Nothing once the cat is fed: the level has committed to its win.
void Level117::Fail(const Ref<TriggerEmitter>& at) {
    puzzles::FailByEffect(*this, puzzles::At(*this, at ? at->transform() : nullptr), [this] { Reset(); });
}

void Level117::Reset() {
    auto put = [](const Ref<TriggerEmitter>& e, Vector3 start) {
        if (!e) return;
        if (auto* drag = e->GetComponent<DraggableItem>()) puzzles::PutBack(*drag, start);
        else puzzles::PutBack(*e->gameObject(), start);
    };
    put(cat, catStartPos);
    put(mouse, mouseStartPos);
    put(cekirge, cekirgeStartPos);
    put(leaf, leafStartPos);
    // The flags go back along with the figures: once an eaten leaf is back in the meadow, the
    // chain has to start from it again.
    catFed = mouseFed = cekirgeFed = false;
}

}  // namespace game
