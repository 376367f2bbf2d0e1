/*
 * Each shape has a relay whose enter and exit contacts with "Player" objects keep a touch flag up
 * to date. The end of a drag runs OnPlace, which wins if all three flags are set at that moment.
 */
#include "puzzles/Level130.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/kit/DraggableTrigger.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level130::Start() {
    struct Shape {
        Ref<TriggerEmitter>* relay;
        Ref<DraggableTrigger>* drag;
        bool* touch;
    };
    for (Shape s : {Shape{&shape1, &shape1Drag, &shape1Touch}, Shape{&shape2, &shape2Drag, &shape2Touch},
                    Shape{&shape3, &shape3Drag, &shape3Touch}}) {
        if (!*s.relay) continue;
        Transform* parent = (*s.relay)->transform()->parent();
        *s.drag = parent ? parent->GetComponent<DraggableTrigger>() : nullptr;
        // Taken out of s, which ends with each loop pass; the pointer leads to a member of this
        // component, so the listeners can keep it.
        bool* touch = s.touch;
        (*s.relay)->OnTriggerEnter2d.AddListener([touch](Collider2D& other) {
            if (other.CompareTag("Player")) *touch = true;
        });
        (*s.relay)->OnTriggerExit2d.AddListener([touch](Collider2D& other) {
            if (other.CompareTag("Player")) *touch = false;
        });
        if (*s.drag) (*s.drag)->DragEndedEvent.AddListener([this] { OnPlace(); });
    }
}

void Level130::OnPlace() {
    // A shape lifted off again counts as missing: with flags true, true, false the drop is ignored
    // and dragging goes on.
    if (over || !shape1Touch || !shape2Touch || !shape3Touch) return;
    over = true;
    for (Ref<TriggerEmitter>* relay : {&shape1, &shape2, &shape3})
        if (*relay) (*relay)->SetEnabled(false);
    for (Ref<DraggableTrigger>* drag : {&shape1Drag, &shape2Drag, &shape3Drag})
        if (*drag) (*drag)->SetEnabled(false);
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
}

}  // namespace game
