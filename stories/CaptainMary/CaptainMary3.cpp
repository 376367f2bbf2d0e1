/*
 * Carries a ship between two whirlpools in answer to its trigger events. Entering one starts a
 * four-second trip that ends at the other; canTouch and lastWhirl keep the arrival whirlpool from
 * swallowing the ship again until it has left that water. While travelling_ is set, exits are
 * ignored, and the ship's drag helper stays off until it has grown back to full size.
 */
#include "stories/CaptainMary/CaptainMary3.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void CaptainMary3::Start() {
    if (!ship) return;
    ship->OnTriggerEnter2d.AddListener([this](Collider2D& c) { Entered(c); });
    ship->OnTriggerExit2d.AddListener([this](Collider2D& c) { Left(c); });
}

DraggableItem* CaptainMary3::shipDrag() const { return ship ? ship->GetComponent<DraggableItem>() : nullptr; }

void CaptainMary3::Entered(Collider2D& other) {
    GameObject* go = other.gameObject();
    if (go->name() == "wall") {
        // Nothing can be dragged any more once the ship has hit a wall; the failure itself follows
        // without delay.
        for (DraggableItem* d : {shipDrag(), whirl1.get(), whirl2.get()})
            if (d) d->Disable();
        Res(0.0f);
        return;
    }
    const bool isWhirl1 = whirl1 && go == whirl1->gameObject();
    const bool isWhirl2 = whirl2 && go == whirl2->gameObject();
    if (canTouch && (isWhirl1 || isWhirl2)) {
        canTouch = false;
        // Holds the number of the whirlpool the ship will come out of, not the one it entered: in
        // at whirl1 gives 2, and only leaving whirl2 then sets canTouch again.
        lastWhirl = isWhirl1 ? 2 : 1;
        Travel(isWhirl1 ? whirl1.get() : whirl2.get(), isWhirl1 ? whirl2.get() : whirl1.get());
        return;
    }
    if (go->name() == "goodPlace" && !over) {
        Win(nullptr, 3.0f);
        over = true;
    }
}

void CaptainMary3::Left(Collider2D& other) {
    // The spin folds the ship's outline flat twice a turn, which reads as leaving the water it
    // spins in; only a ship moved out of its arrival whirlpool has left it.
    if (travelling_) return;
    const GameObject* go = other.gameObject();
    if ((whirl1 && go == whirl1->gameObject() && lastWhirl == 1) ||
        (whirl2 && go == whirl2->gameObject() && lastWhirl == 2))
        canTouch = true;
}

void CaptainMary3::Travel(DraggableItem* entered, DraggableItem* other) {
    Transform* t = ship->transform();
    travelling_ = true;
    if (DraggableItem* d = shipDrag()) d->Disable();
    entered->Disable();
    level::Show(frontWater, false);
    ExtensionMethods::Play(disappearAudio, false);
    Ref<DraggableItem> in = entered;
    Ref<DraggableItem> out = other;
    Tweens::Move(t, entered->transform()->position(), 2.0f);
    Tweens::Rotate(t, {0.0f, 1080.0f, 0.0f}, 2.0f, RotateMode::FastBeyond360);
    Tweens::Scale(t, 0.0f, 2.0f).SetEase(Ease::InQuad).OnComplete([this, t, in, out] {
        // The exit is read only now, after two seconds of shrinking, so the ship surfaces where
        // the other whirlpool lies at this moment, even if it was moved meanwhile.
        if (out) t->SetPosition(out->transform()->position());
        // The spin of the way out starts afresh from an upright ship.
        t->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        Tweens::Rotate(t, {0.0f, 1080.0f, 0.0f}, 2.0f, RotateMode::FastBeyond360);
        ExtensionMethods::Play(appearAudio, 1.0f);
        Tweens::Scale(t, 1.0f, 2.0f).SetEase(Ease::InQuad).OnComplete([this, in] {
            travelling_ = false;
            level::Show(frontWater, true);
            // If over was set during the trip, the drag helpers stay off.
            if (over) return;
            if (in) in->SetEnabled(true);
            if (DraggableItem* d = shipDrag()) d->SetEnabled(true);
        });
    });
}

}  // namespace game
