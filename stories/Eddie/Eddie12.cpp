/*
 * Runs the fall as a race between a fixed timeline and the player's drags. Start queues the whole
 * fall up front; each pompom that touches Eddie then shifts both pyramid pictures, and the
 * pyramid's trigger decides the catch. The shared over flag ends the cheering loop and keeps the
 * fall's completion from losing a level already won.
 */
#include "stories/Eddie/Eddie12.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Eddie12::Start() {
    PlaySound();
    for (DraggableItem* ponpon : {ponponRed.get(), ponponBlue.get(), ponponYellow.get()}) ponpon->autoResetDur = 0.3f;
    Tweens::Scale(bettyShadow.get(), 0.6f, 15.0f).SetEase(Ease::Linear);
    // A 12 s delay plus a 3 s fall ends at 15 s, just when the shadow has finished growing.
    Tweens::MoveY(betty->transform(), bettyShadow->position().y, 3.0f)
        .SetEase(Ease::Linear)
        .SetDelay(12.0f)
        .OnComplete([this] {
            if (!over) Res(0.0f);
        });
    ExtensionMethods::Play(yereInme, 13.5f);
    eddie->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        base::Forget(OnEddie(other.gameObject()), "Eddie12 pompom");
    });
    pyramid->OnTriggerEnter2d.AddListener(this, &Eddie12::OnPyramid);
}

// The cheering goes on until the catch.
void Eddie12::PlaySound() {
    if (over) return;
    ExtensionMethods::Play(chearleading, false);
    ExtensionMethods::WaitAndDo(this, 5.5f, [this] { PlaySound(); });
}

base::Task<> Eddie12::OnEddie(Ref<GameObject> other) {
    ExtensionMethods::Play(bugAppear, false);
    Ref<DraggableItem> ponpon;
    Vector3 step;
    if (other->name() == "ponponRed") {
        ponpon = ponponRed;
        step = {100.0f, 0.0f, 0.0f};
    } else if (other->name() == "ponponBlue") {
        ponpon = ponponBlue;
        step = {-100.0f, 0.0f, 0.0f};
    } else if (other->name() == "ponponYellow") {
        ponpon = ponponYellow;
        step = {0.0f, 100.0f, 0.0f};
    } else {
        co_return;
    }
    ponpon->dragging = false;
    ponpon->Disable();
    ponpon->transform()->SetPosition(eddie->transform()->position());
    // The hidden pyramid2 moves along, so that the swap in OnPyramid shows it in the same place.
    // From x -50 two red steps give 150, the shadow's x.
    for (Transform* t : {pyramid->transform(), pyramid2->transform()}) t->SetPosition(t->position() + step);
    Tweens::ShakePosition(ponpon->transform(), 0.5f, 20.0f, 10, 90.0f);
    // The wait matches the 0.5 s shake, so the pompom goes back and can be dragged only once the
    // shake is done with its position.
    co_await base::Delay(500, lifeToken());
    ponpon->Enable();
    ponpon->ResetPosition();
}

void Eddie12::OnPyramid(Collider2D& other) {
    if (other.name() != "betty") return;
    ExtensionMethods::Play(dogsFight, false);
    over = true;
    Tweens::Kill(betty->transform());
    betty->transform()->SetAsLastSibling();
    ExtensionMethods::ReplaceWith(pyramid->gameObject(), pyramid2.get());
    Win(transform(), 1.5f);
}

}  // namespace game
