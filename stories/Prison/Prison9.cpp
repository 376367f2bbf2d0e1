/*
 * Runs a lock puzzle in two stages. The chisel touching its trigger zone brings up the close-up,
 * where each pin release goes through PinReleased, which snaps the pin up or down and asks
 * RightNext whether the order still holds. A wrong pin drops them all; the last right one leads to
 * Open, which walks Andy to the door and wins. The snaps flags and the pin positions have to
 * change together.
 */
#include "stories/Prison/Prison9.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Prison9::Start() {
    snaps.assign(pins.size(), false);
    chisel->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        if (other.name() != "chiselTrig") return;
        chisel->gameObject()->SetActive(false);
        pop->SetActive(true);
        ExtensionMethods::Play(openDoorAudio, false);
    });
    Tweens::LocalRotate(chiselBig.get(), {0.0f, 0.0f, -5.0f}, chiselBigAnimDur)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutQuad);
    for (size_t k = 0; k < pins.size(); ++k)
        pins[k]->GetComponent<DraggableItem>()->DragEndedEvent.AddListener(
            [this, k] { PinReleased(static_cast<int>(k)); });
}

void Prison9::LateUpdate() {
    for (size_t k = 0; k < yays.size() && k < pins.size(); ++k) {
        RectTransform* spring = yays[k].get();
        // Stretches the spring down to its pin: from y 400 to a resting pin at -10 is 410, to a
        // set one at 150 is 250.
        const float height = spring->anchoredPosition().y - pins[k]->anchoredPosition().y;
        spring->SetSizeDelta({spring->sizeDelta().x, height});
    }
}

// The order by index is 1, 3, 2, 0. Pin k's own flag is not looked at, since PinReleased has
// already raised it.
bool Prison9::RightNext(int k, const std::vector<bool>& up) {
    if (up.size() < 4) return false;
    switch (k) {
    case 1: return !up[0] && !up[2] && !up[3];
    case 3: return up[1] && !up[0] && !up[2];
    case 2: return up[1] && up[3] && !up[0];
    case 0: return up[1] && up[2] && up[3];
    default: return false;
    }
}

void Prison9::PinReleased(int k) {
    RectTransform* pin = pins[static_cast<size_t>(k)].get();
    const Vector2 at = pin->anchoredPosition();
    // Below 140 only this pin falls back, and the others stay up. Pulling pin 1 down after pin 3
    // is set therefore spoils the order: pushing it up again finds pin 3 up and drops everything.
    if (at.y < 140.0f) {
        snaps[static_cast<size_t>(k)] = false;
        pin->SetAnchoredPosition({at.x, -10.0f});
        return;
    }
    pin->SetAnchoredPosition({at.x, 150.0f});
    snaps[static_cast<size_t>(k)] = true;
    if (!RightNext(k, snaps)) {
        ExtensionMethods::Play(yayOpenAudio, false);
        DropAll();
        return;
    }
    ExtensionMethods::Play(yayCloseAudio, false);
    // Index 0 is accepted only with the other three up, so reaching past here means the lock is
    // solved.
    if (k != 0) return;
    // Switched off, not released: the other pins' drops must not run again.
    for (const Ref<RectTransform>& p : pins) p->GetComponent<DraggableItem>()->SetEnabled(false);
    ExtensionMethods::WaitAndDo(this, 0.75f, [this] { Open(); });
}

void Prison9::DropAll() {
    for (size_t j = 0; j < pins.size(); ++j) {
        snaps[j] = false;
        pins[j]->SetAnchoredPosition({pins[j]->anchoredPosition().x, -10.0f});
    }
}

void Prison9::Open() {
    pop->SetActive(false);
    ExtensionMethods::Play(goToDoorAudio, false);
    Tweens::AnchorPos(andy.get(), andyTarget->anchoredPosition(), 1.0f).SetEase(Ease::InOutSine).OnComplete([this] {
        ExtensionMethods::WaitAndDo(this, 0.75f, [this] {
            ExtensionMethods::Play(openDoorAudio, false);
            ExtensionMethods::ReplaceWith(face1.get(), face2.get());
            ExtensionMethods::ReplaceWith(door1.get(), door2.get());
            Win(nullptr, 1.5f);
        });
    });
}

}  // namespace game
