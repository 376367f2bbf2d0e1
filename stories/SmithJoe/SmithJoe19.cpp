/*
 * Runs a level in which potions send the vampire to the toilet and the player has a short time to
 * block the door. Each trip is a chain of timers and tweens: ToTheToilet, then Inside, then either
 * the win or ComesBack, which makes him ready to drink again. The shelf's trigger events keep
 * isBlocked up to date, and Inside reads it once, when the time is up. The count for the trip
 * restarts after each return, while the total carries on and limits the tries.
 */
#include "stories/SmithJoe/SmithJoe19.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoe19::Start() {
    dracula->OnTriggerEnter2d.AddListener(this, &SmithJoe19::OnDraculaEnter);
    if (auto* emitter = shelf->GetComponent<TriggerEmitter>()) {
        emitter->OnTriggerEnter2d.AddListener(this, &SmithJoe19::OnShelfEnter);
        emitter->OnTriggerExit2d.AddListener(this, &SmithJoe19::OnShelfExit);
    }
}

void SmithJoe19::LateUpdate() {
    // The shelf runs along the sloping floor.
    Vector2 p = shelf->anchoredPosition();
    // y is worked out afresh from x, so dragging the shelf only matters sideways. The ends are x
    // -298 with y -123 and x -23 with y -52.
    p.y = ExtensionMethods::Map(p.x, -298.0f, -23.0f, -123.0f, -52.0f);
    shelf->SetAnchoredPosition(p);
}

void SmithJoe19::OnShelfEnter(Collider2D& other) {
    if (other.name() != "doorTrig") return;
    isBlocked = true;
    AudioManager::PlaySnap();
}

void SmithJoe19::OnShelfExit(Collider2D& other) {
    if (other.name() == "doorTrig") isBlocked = false;
}

void SmithJoe19::SetShelfDraggable(bool on) {
    if (auto* drag = shelf->GetComponent<DraggableItem>()) {
        if (on)
            drag->Enable();
        else
            drag->Disable();
    }
}

// poses needs at least three entries, as there is no bounds check: 0 is where the walk to the door
// starts, 1 is the door end, and 2 is where he stands after coming back.
void SmithJoe19::PlaceAt(int pose) { dracula->transform()->SetPosition(poses[pose]->transform()->position()); }

void SmithJoe19::TurnRound() {
    Transform* t = dracula->transform();
    // Negating the right vector makes him face the other way, so two calls cancel out. ComesBack
    // relies on this: one turn for the walk back, one to restore his stance.
    t->SetRight(-t->right());
}

void SmithJoe19::OnDraculaEnter(Collider2D& other) {
    if (other.name().find("potion") == std::string::npos) return;
    ExtensionMethods::Play(drinkAudio, false);
    // An emptied bottle loses its collider, so it cannot be counted twice.
    other.SetEnabled(false);
    if (auto* drag = other.GetComponent<DraggableItem>()) drag->Disable();
    if (auto* image = other.GetComponent<Image>()) image->SetSprite(bottleEmpty);
    // Two yoyo loops shrink the bottle to 0.75 and bring it back to full size, 0.25 s each way.
    Tweens::Scale(other.transform(), 0.75f, 0.25f).SetLoops(2, LoopType::Yoyo);
    ++curCount;
    ++totalCount;
    if (curCount == 2) ToTheToilet();
}

void SmithJoe19::ToTheToilet() {
    dracula->SetEnabled(false);
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
        PlaceAt(0);
        ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
            ExtensionMethods::Play(goToWCAudio, false);
            Tweens::Move(dracula->transform(), poses[1]->transform()->position(), 1.0f).SetEase(Ease::Linear).OnComplete([this] {
                Inside();
            });
        });
    });
}

void SmithJoe19::Inside() {
    ExtensionMethods::ReplaceWith(door1.get(), door2.get());
    // The timers are started on the level, not on Dracula, whose object is switched off while he
    // is inside.
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
        ExtensionMethods::ReplaceWith(door2.get(), door1.get());
        ExtensionMethods::Play(doorCloseAudio, false);
        dracula->gameObject()->SetActive(false);
        SetShelfDraggable(true);
        ExtensionMethods::WaitAndDo(this, 2.0f, [this] {
            // The shelf is locked before the check, so what counts is where it stands at the end
            // of the two seconds. Touching the door earlier and sliding away again does not win.
            SetShelfDraggable(false);
            if (isBlocked) {
                over = true;
                Win(nullptr, 1.5f);
                return;
            }
            ComesBack();
        });
    });
}

void SmithJoe19::ComesBack() {
    ExtensionMethods::ReplaceWith(door1.get(), door2.get());
    dracula->gameObject()->SetActive(true);
    TurnRound();
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
        ExtensionMethods::ReplaceWith(door2.get(), door1.get());
        ExtensionMethods::Play(doorCloseAudio, false);
        Tweens::Move(dracula->transform(), poses[0]->transform()->position(), 1.0f).SetEase(Ease::Linear).OnComplete([this] {
            PlaceAt(2);
            TurnRound();
            // Trips start at totals of 2, 4 and 6, so the first two returns go on and the third
            // loses.
            if (totalCount > 5) {
                Res(0.0f);
                return;
            }
            dracula->SetEnabled(true);
            curCount = 0;
        });
    });
}

}  // namespace game
