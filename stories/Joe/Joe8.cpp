/*
 * Runs a single shot: pressing the button sends the arrow on a 1.5 s tween, trigger hits raise
 * count during the flight, and the tween's completion compares that count once to settle the
 * level. Before the shot, dragging decides which head physics can push.
 */
#include "stories/Joe/Joe8.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Joe8::Start() {
    arrow->SetEnabled(false);
    bodies_.clear();
    for (auto& head : heads) {
        // A missing head still gets a null entry, which keeps bodies_ index for index with heads;
        // users of the list test for null.
        bodies_.emplace_back(head ? head->GetComponent<Rigidbody2D>() : nullptr);
        if (!head) continue;
        Ref<DraggableItem> ref = head;
        head->DragStartedEvent.AddListener([this, ref] { OnHeadDragStarted(ref.get()); });
    }
    btn->onPress.AddListener(this, &Joe8::OnShoot);
    arrow->OnTriggerEnter2d.AddListener(this, &Joe8::OnArrowHit);
}

void Joe8::OnHeadDragStarted(DraggableItem* head) {
    // Only the dragged head moves and pushes; the others hold where they were put.
    for (auto& body : bodies_)
        if (body) body->SetIsKinematic(true);
    if (!head) return;
    if (auto* body = head->GetComponent<Rigidbody2D>()) body->SetIsKinematic(false);
}

void Joe8::OnShoot() {
    btn->interactable = false;
    arrow->SetEnabled(true);
    ExtensionMethods::Play(arrowReleaseAudio, false);
    Tweens::Move(arrow->transform(), arrowTarget->position(), 1.5f).OnComplete([this] { OnArrowLanded(); });
}

void Joe8::OnArrowLanded() {
    if (count == 4) {
        level::Win(transform(), 0.5f);
    } else {
        level::Restart(*this, resetted);
    }
}

void Joe8::OnArrowHit(Collider2D& other) {
    // The collider isn't checked for being a head, so whatever enters the arrow's trigger is
    // hidden and counted.
    other.gameObject()->SetActive(false);
    ExtensionMethods::Play(hitAudio, false);
    ++count;
}

}  // namespace game
