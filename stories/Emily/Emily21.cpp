/*
 * Gathers four kinds of ingredient through separate trigger handlers that meet in CheckWin. Each
 * handler first leaves its mark, either a step of appleCount or a shown milkIn, eggIn or flourIn,
 * and then calls CheckWin, so the order of the ingredients is free. Two of them need a step
 * beforehand: the apples a shake, the bucket a visit to the cow.
 */
#include "stories/Emily/Emily21.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Emily/EmilyImage.h"

namespace game {

// Move and scale share the same half second, so hanging done on the scale alone is enough. Callers
// switch off the item's emitter and drag first, as nothing here does.
void Emily21::IntoBowl(TriggerEmitter& item, Collider2D& bowlTrig, std::function<void()> done) {
    Transform* t = item.transform();
    Tweens::Move(t, bowlTrig.transform()->position(), 0.5f);
    Tweens::Scale(t, 0.0f, 0.5f).OnComplete(std::move(done));
}

void Emily21::Start() {
    if (bucket) {
        bucketImage_ = bucket->gameObject()->GetComponent<Image>();
        // Read before any drag, so that OnBucket can put the emptied bucket back where the scene
        // placed it.
        bucketPos = bucket->gameObject()->rectTransform()->anchoredPosition();
        bucket->OnTriggerEnter2d.AddListener(this, &Emily21::OnBucket);
    }
    if (chicken) chickenPos = chicken->gameObject()->rectTransform()->anchoredPosition();
    if (egg) eggPos = egg->gameObject()->rectTransform()->anchoredPosition();
    // Once only, because the fall is relative: a second shake would lower every apple by
    // appleFallDist again.
    if (auto* shake = GetComponent<ShakeDetector>()) ExtensionMethods::AddListenerOnce(shake->onShake, [this] { Shake(); });
    for (const auto& apple : apples) {
        if (!apple) continue;
        auto* relay = apple->gameObject()->GetComponent<TriggerEmitter>();
        if (relay) relay->OnTriggerEnter2d.AddListener([this, relay](Collider2D& other) { OnApple(*relay, other); });
    }
    // Let go, the hen goes home to her nest, and the egg under her.
    if (chicken)
        chicken->DragEndedEvent.AddListener([this] {
            if (chicken) chicken->gameObject()->rectTransform()->SetAnchoredPosition(chickenPos);
            if (egg) egg->gameObject()->rectTransform()->SetAnchoredPosition(eggPos);
        });
    if (egg) egg->OnTriggerEnter2d.AddListener(this, &Emily21::OnEgg);
    if (flourSpoon) flourSpoon->OnTriggerEnter2d.AddListener(this, &Emily21::OnFlour);
}

void Emily21::Shake() {
    for (const auto& apple : apples) {
        if (!apple) continue;
        ExtensionMethods::Play(appleFallAudio, false);
        DraggableItem* drag = apple.get();
        // Each apple falls from its own height: with 558, one at 620 lands at 62 and one at 700 at
        // 142. Dragging is enabled only after the landing, so the tween and the player never move
        // an apple together.
        Tweens::AnchorPosY(apple->gameObject()->rectTransform(), -appleFallDist, 1.0f).SetRelative().OnComplete([drag] {
            drag->transform()->SetAsLastSibling();
            drag->Enable();
        });
    }
}

void Emily21::OnApple(TriggerEmitter& apple, Collider2D& other) {
    if (other.name() != "bowlTrig") return;
    // Off before the half-second trip into the bowl, so that one apple cannot be counted twice.
    apple.SetEnabled(false);
    if (auto* drag = apple.gameObject()->GetComponent<DraggableItem>()) drag->Disable();
    ExtensionMethods::Play(putAudio, false);
    IntoBowl(apple, other, [this] {
        ++appleCount;
        CheckWin();
    });
}

// The sprite itself is the bucket's state, so setting it also decides what OnBucket does next.
// Without an Image the bucket never counts as full and cannot be poured.
bool Emily21::BucketFull() const { return bucketImage_ && bucketImage_->sprite() == bucketFullSprite; }

void Emily21::OnBucket(Collider2D& other) {
    if (other.name() == "cowTrig" && !BucketFull()) {
        ExtensionMethods::Play(bucketFillAudio, false);
        // Finishing the old pulse before killing it keeps a new one from starting at a half-grown
        // scale.
        Tweens::Complete(bucket.get());
        Tweens::Kill(bucket.get());
        Tweens::Scale(bucket->transform(), 1.15f, 0.25f).SetLoops(2, LoopType::Yoyo).SetId(bucket.get());
        if (bucketImage_) bucketImage_->SetSprite(bucketFullSprite);
        return;
    }
    // Milk goes in once: with milkIn shown, even a refilled bucket is ignored here.
    if (other.name() != "bowlTrig" || !BucketFull() || level::Shown(milkIn)) return;
    auto* drag = bucket->gameObject()->GetComponent<DraggableItem>();
    if (drag) drag->Disable();
    if (bucketImage_) bucketImage_->SetSprite(bucketEmptySprite);
    bucket->gameObject()->rectTransform()->SetAnchoredPosition(bucketPos);
    ExtensionMethods::ReplaceWith(bucket->gameObject(), bucketActive.get());
    ExtensionMethods::Play(putAudio, false);
    auto back = [this] {
        if (auto* d = bucket ? bucket->gameObject()->GetComponent<DraggableItem>() : nullptr) d->Enable();
        if (bucket) ExtensionMethods::ReplaceWith(bucketActive.get(), bucket->gameObject());
        level::Show(milkIn, true);
        CheckWin();
    };
    // The milk stream under the pouring bucket.
    Transform* pour = bucketActive && bucketActive->transform()->childCount() > 0 ? bucketActive->transform()->GetChild(0) : nullptr;
    // With no stream to animate, the pour ends at once, and the milk still counts.
    if (!pour) {
        back();
        return;
    }
    Tweens::Scale(pour, 1.0f, 0.75f).SetEase(Ease::OutQuint).SetLoops(2, LoopType::Yoyo).OnComplete(back);
}

void Emily21::OnEgg(Collider2D& other) {
    if (other.name() != "bowlTrig") return;
    ExtensionMethods::Play(eggAudio, false);
    ExtensionMethods::ReplaceWith(egg->gameObject(), eggBroken.get());
    ExtensionMethods::WaitAndDo(this, 0.75f, [this] {
        ExtensionMethods::ReplaceWith(eggBroken.get(), eggIn.get());
        CheckWin();
    });
}

void Emily21::OnFlour(Collider2D& other) {
    if (other.name() != "bowlTrig") return;
    flourSpoon->SetEnabled(false);
    ExtensionMethods::Play(putAudio, false);
    if (auto* drag = flourSpoon->gameObject()->GetComponent<DraggableItem>()) drag->Disable();
    IntoBowl(*flourSpoon, other, [this] {
        level::Show(flourIn, true);
        CheckWin();
    });
}

void Emily21::CheckWin() {
    // The count must be exactly 3, whatever the length of apples.
    if (appleCount != 3 || !level::Shown(eggIn) || !level::Shown(milkIn) || !level::Shown(flourIn)) return;
    if (emily) emily->Smile();
    // The scene lists milkIn, eggIn and flourIn in bowl too, so this hides the marks tested above,
    // and a later call stops there.
    for (const auto& part : bowl) level::Show(part, false);
    ExtensionMethods::Play(pastaAudio, false);
    level::Show(cake, true);
    level::Win(transform(), 2.0f);
    // Every win of the story's last level, replays included.
    level::LogEvent("c_complete_story_emily");
}

}  // namespace game
