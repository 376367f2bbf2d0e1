/*
 * Snaps seven parts onto named spots and wins when the last one lands. Start wires each part to
 * the name it may land on, and a matching contact goes to Land, which fixes the part in place,
 * reveals the spots that depend on it and calls Check. The order of building is kept only by
 * hidden spots: head and arms need the body, eyes and nose need the head.
 */
#include "puzzles/Level194.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {

void Show(const Ref<GameObject>& target) {
    if (target) target->SetActive(true);
}

}  // namespace

void Level194::Start() {
    for (const Ref<TriggerEmitter>* front : {&nose, &eye1}) {
        if (!*front) continue;
        Ref<TriggerEmitter> part = *front;
        if (auto* drag = part->GetComponent<DraggableItem>())
            drag->DragStartedEvent.AddListener([part] {
                if (part) part->transform()->SetAsLastSibling();
            });
    }
    struct Rule {
        // Points at the member itself, so the table can be walked without copying references; it
        // is used only while Start runs.
        Ref<TriggerEmitter>* part;
        const char* target;
    };
    const Rule rules[] = {{&body, "ballmedpos"}, {&head, "headpos"}, {&arm1, "arm1pos"}, {&arm2, "arm2pos"},
                          {&eye1, "eyepos"},     {&eye2, "eyepos"},  {&nose, "nosepos"}};
    for (const Rule& r : rules) {
        if (!*r.part) continue;
        // The listener outlives the rules table, so it captures its own copies of the part and the
        // name rather than r.
        Ref<TriggerEmitter> part = *r.part;
        const std::string target = r.target;
        part->OnTriggerEnter2d.AddListener([this, part, target](Collider2D& other) {
            if (!part || other.gameObject()->name() != target) return;
            // Both sockets share one name, so the name test alone would let a placed eye count
            // again at the other socket.
            if (part == eye1 && eye1Snapped) return;
            if (part == eye2 && eye2Snapped) return;
            Land(*part, other);
        });
    }
}

void Level194::Land(TriggerEmitter& part, Collider2D& target) {
    ++count;
    if (&part == eye1.get()) eye1Snapped = true;
    if (&part == eye2.get()) eye2Snapped = true;
    if (auto* drag = part.GetComponent<DraggableItem>()) {
        // Ends the drag in progress before the helper is disabled and the part is moved to its
        // spot.
        drag->OnPointerUp(nullptr);
        drag->SetEnabled(false);
    }
    part.transform()->SetPosition(target.transform()->position());
    if (&part == body.get()) {
        Show(headpos);
        Show(arm1pos);
        Show(arm2pos);
    } else if (&part == head.get()) {
        Show(eyepos1);
        Show(eyepos2);
        Show(nosepos);
    } else if (&part == eye1.get() || &part == eye2.get()) {
        target.gameObject()->SetActive(false);  // one eye a socket
    }
    Check();
}

void Level194::Check() {
    puzzles::PlayClip(snapSound);
    // One for each entry in the rules table: body, head, two arms, two eyes and nose. Adding a
    // part means raising this number.
    if (count == 7) puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
}

}  // namespace game
