/*
 * Lets the player drag kol into a slot and then send the car off, with the slot deciding both the
 * car's direction and the result. Start hooks up the slot trigger and the go button only when car
 * and kol are both set, and a failed run hands Res to the fail effect to put things back.
 */
#include "puzzles/Level192.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {

void Fix(const Ref<TriggerEmitter>& kol) {
    if (auto* drag = kol ? kol->GetComponent<DraggableItem>() : nullptr) {
        drag->OnPointerUp(nullptr);
        drag->SetEnabled(false);
    }
}

}  // namespace

void Level192::Start() {
    if (!car || !kol) return;
    pos = {puzzles::WorldXY(car.get()), puzzles::WorldXY(kol->transform())};
    kol->OnTriggerEnter2d.AddListener([this](Collider2D& slot) {
        // The drag has to end before the snap, or it could pull kol off the slot again.
        Fix(kol);
        kol->transform()->SetPosition(slot.transform()->position());
        isKolRight = true;
        puzzles::Snap();
    });
    if (btnGo) btnGo->onClick.AddListener([this] {
        btnGo->SetInteractable(false);
        Fix(kol);
        // Copied at the press so that the result shown later agrees with the direction the car
        // took.
        const bool right = isKolRight;
        // Being speed based, 600 is units a second and not a duration. The car covers about 1500
        // units in the 2.5 seconds before the result, so it is still moving then.
        Tweens::AnchorPosX(car.get(), right ? -5000.0f : 5000.0f, 600.0f)
            .SetSpeedBased()
            .SetEase(Ease::Linear)
            .SetId(car.get());
        puzzles::PlayClip(carSound);
        ExtensionMethods::WaitAndDo(this, 2.5f, [this, right] {
            if (right) puzzles::WinByEffect(*this, puzzles::Under(*this));
            else puzzles::FailByEffect(*this, puzzles::Under(*this), [this] { Res(); });
        });
    });
}

void Level192::Res() {
    if (auto* drag = kol ? kol->GetComponent<DraggableItem>() : nullptr) drag->SetEnabled(true);
    // Stop the drive before moving the car back, otherwise the running tween would carry it away
    // again.
    Tweens::Kill(car.get());
    car->SetPosition({pos[0].x, pos[0].y, 0.0f});
    kol->transform()->SetPosition({pos[1].x, pos[1].y, 0.0f});
    if (btnGo) btnGo->SetInteractable(true);
}

}  // namespace game
