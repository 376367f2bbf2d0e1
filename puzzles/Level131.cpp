/*
 * Decides, each time a dragged match is let go, whether it lies in one of its goal zones. Start
 * records where every match lay and hooks up the drag and trigger events; entering and leaving
 * zones sets the isTouching flags, and the special matches' drag-end handlers read them. A hit
 * goes to Place, which ends the puzzle with a win, and a miss goes to FlyBack.
 */
#include "puzzles/Level131.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {

Vector2 Flat(const Transform* t) {
    const Vector3 p = t->position();
    return {p.x, p.y};
}

// Back to where it lay, with the match as the tween's id.
void FlyBack(Transform* match, Vector2 start, const AudioClip& ses) {
    ExtensionMethods::Play(ses, false);
    Tweens::Move(match, {start.x, start.y, 0.0f}, 0.5f).SetId(match);
}

DraggableItem* DragOf(const Ref<TriggerEmitter>& e) { return e ? e->GetComponent<DraggableItem>() : nullptr; }

}  // namespace

void Level131::Start() {
    // A null entry still pushes a zero position, so startPoses[i] stays paired with matches[i] for
    // the drag-end handlers below.
    for (const Ref<DraggableItem>& m : matches) startPoses.push_back(m ? Flat(m->transform()) : Vector2{});
    if (specialMatch) specialMatchStartPos = Flat(specialMatch->transform());
    if (specialMatch2) specialMatch2StartPos = Flat(specialMatch2->transform());

    for (std::size_t i = 0; i < matches.size(); ++i) {
        Ref<DraggableItem> m = matches[i];
        if (!m) continue;
        m->DragStartedEvent.AddListener([m] {
            // A match caught while it is still flying back must drop that tween, or the tween and
            // the finger would both move it.
            if (m) Tweens::Kill(m->transform());
        });
        m->DragEndedEvent.AddListener([this, m, i] {
            if (m) FlyBack(m->transform(), startPoses[i], ses);
        });
    }
    if (specialMatch2) {
        specialMatch2->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (other.gameObject()->name() == "trigger3") isTouching3 = true;
        });
        specialMatch2->OnTriggerExit2d.AddListener([this](Collider2D&) { isTouching3 = false; });
        if (DraggableItem* d = DragOf(specialMatch2)) {
            d->DragStartedEvent.AddListener([this] { Tweens::Kill(specialMatch2->transform()); });
            d->DragEndedEvent.AddListener([this] {
                // The flag counts only at the moment of release, so passing through the zone
                // during a drag places nothing.
                if (isTouching3) Place(specialMatch2, specialMatch, specialMachPlaced3);
                else FlyBack(specialMatch2->transform(), specialMatch2StartPos, ses);
            });
        }
    }
    if (specialMatch) {
        specialMatch->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (other.gameObject()->name() == "trigger1") isTouching1 = true;
            if (other.gameObject()->name() == "trigger2") isTouching2 = true;
        });
        specialMatch->OnTriggerExit2d.AddListener([this](Collider2D&) { isTouching1 = isTouching2 = false; });
        if (DraggableItem* d = DragOf(specialMatch)) {
            d->DragStartedEvent.AddListener([this] { Tweens::Kill(specialMatch->transform()); });
            d->DragEndedEvent.AddListener([this] {
                // Zone 1 is asked first, so with both flags set it is specialMachPlaced1 that
                // appears.
                if (isTouching1) Place(specialMatch, specialMatch2, specialMachPlaced1);
                else if (isTouching2) Place(specialMatch, specialMatch2, specialMachPlaced2);
                else FlyBack(specialMatch->transform(), specialMatchStartPos, ses);
            });
        }
    }
}

void Level131::Place(const Ref<TriggerEmitter>& moved, const Ref<TriggerEmitter>& other, const Ref<GameObject>& placed) {
    // The dragged match is hidden and a ready-made one at the goal is shown instead, so it lies
    // exactly in place wherever in the zone it was let go.
    moved->gameObject()->SetActive(false);
    // The other special match is locked as well; dragged to its own goal it would call Place, and
    // so the win, a second time.
    if (DraggableItem* d = DragOf(other)) d->SetEnabled(false);
    if (placed) placed->SetActive(true);
    puzzles::Snap();
    for (const Ref<DraggableItem>& m : matches)
        if (m) m->SetEnabled(false);
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.5f);
}

}  // namespace game
