/*
 * Runs a level with two tasks that can be done in either order: swiping a stool away and dragging
 * a comb onto a boy's hair. Each task sets its own flag, and the tween that ends it checks the
 * other task's flag before calling TiffanyComes. That last walk sets over and calls Win.
 */
#include "stories/PromDates/PromDates5.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDatesKit.h"

namespace game {

void PromDates5::Start() {
    if (closet)
        closet->onRelease.AddListener([this] {
            ExtensionMethods::Play(metal_locker, false);
            level::Show(openCloset, true);
        });
    promdates::DragSounds(draggables, pickUp, kayma);
    if (swipableStool) swipableStool->onSwiped.AddListener([this] { SlideStool(); });
    if (boyHairEmitter) boyHairEmitter->OnTriggerEnter2d.AddListener(this, &PromDates5::OnHair);
}

void PromDates5::SlideStool() {
    ExtensionMethods::Play(kayma, false);
    // Switched off before the slide starts, so a second swipe cannot start another one during the
    // 0.5 s.
    swipableStool->SetEnabled(false);
    promdates::MoveTo(swipableStool->transform(), stoolTargetPosition.get(), 0.5f).OnComplete([this] {
        level::Show(brownStanding, false);
        level::Show(brownFallen, true);
        brownCompleted = true;
        ExtensionMethods::Play(crash, false);
        if (boyCompleted) TiffanyComes();
    });
}

void PromDates5::OnHair(Collider2D& other) {
    if (over || boyCompleted || !promdates::Named(other, "draggableComb")) return;
    ExtensionMethods::Play(sasirma, false);
    other.gameObject()->SetActive(false);
    level::Show(boyGoodHead, false);
    level::Show(boySpoiledHead, true);
    boyCompleted = true;
    if (!boy) return;
    ExtensionMethods::WaitAndDo(this, 0.9f, [this] {
        boy->transform()->SetLocalScale({-0.9f, 0.9f, 0.0f});
        ExtensionMethods::Play(ekranDisi, false);
    });
    // The delay puts the start of the walk, at 1 s, after the mirroring at 0.9 s.
    promdates::MoveTo(boy->transform(), boyTargetPosition.get(), 1.0f).SetDelay(1.0f).OnComplete([this] {
        if (brownCompleted) TiffanyComes();
    });
}

void PromDates5::TiffanyComes() {
    // Both tasks can get here. With the comb at 0 s and the stool swiped at 0.2 s, the slide ends
    // at 0.7 s and finds boyCompleted set; the boy's walk then ends at 2 s and finds
    // brownCompleted set. The flag lets only the first call through.
    if (tiffanyComing_ || !tiffany) return;
    tiffanyComing_ = true;
    ExtensionMethods::Play(appear_uzun, false);
    promdates::MoveTo(tiffany->transform(), tiffanyTargetPosition.get(), 0.75f).OnComplete([this] {
        ExtensionMethods::Play(jack_wow, false);
        promdates::Switch(jackSadFace, false);
        promdates::Switch(jackHappyFace, true);
        over = true;
        Win(nullptr, 1.5f);
    });
}

}  // namespace game
