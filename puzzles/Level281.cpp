/*
 * Runs a chain of drag-and-drop reactions in which trigger contacts are told apart by the name of
 * the object touched. Hay on the cow brings out the dung after a delay, and the lake fills the
 * bucket. The full bucket and the dung each set a flag on reaching the flower, in either order,
 * and FlowerCheck wins once both are set. A used item has its emitter switched off and shrinks
 * away.
 */
#include "puzzles/Level281.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace level281 {

// Pops the object up from nothing to its own size.
void PopIn(Transform* t, float seconds) {
    // The present scale is read as the target before From sets the object to zero, so the tween
    // ends at whatever size the object had.
    Tweens::Scale(t, t->localScale(), seconds).From(Vector3{0, 0, 0}).SetEase(Ease::OutBack);
}

// Swells the object from half size back to its own.
void Swell(Transform* t, float seconds) {
    Tweens::Scale(t, t->localScale(), seconds).From(Vector3{0.5f, 0.5f, 0.5f}).SetEase(Ease::OutBack);
}

}  // namespace level281

void Level281::Start() {
    if (bucket) bucketI = bucket->GetComponent<Image>();
    // Shared wiring for the three items: a dragged one comes to the front of its siblings, and
    // each contact goes to the given handler.
    auto wire = [this](TriggerEmitter* item, void (Level281::*touched)(GameObject&)) {
        if (!item) return;
        if (auto* drag = item->GetComponent<DraggableItem>())
            drag->DragStartedEvent.AddListener([item] { item->transform()->SetAsLastSibling(); });
        item->OnTriggerEnter2d.AddListener([this, touched](Collider2D& other) { (this->*touched)(*other.gameObject()); });
    };
    wire(hay.get(), &Level281::HayTouched);
    wire(bucket.get(), &Level281::BucketTouched);
    wire(poop.get(), &Level281::PoopTouched);
}

void Level281::HayTouched(GameObject& other) {
    if (other.name() != "cow") return;
    puzzles::PlayClip(inekSes);
    hay->SetEnabled(false);
    Ref<GameObject> bale = hay->gameObject();
    Tweens::Scale(hay->transform(), 0.0f, animSpeed).SetEase(Ease::InBack).OnComplete([bale] {
        if (bale) bale->SetActive(false);
    });
    ExtensionMethods::ReplaceWith(&other, cowEating.get());
    // The dung stays inactive for this second, so the flower cannot be fertilized before the cow
    // has been fed.
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        puzzles::PlayClip(gubreSes);
        if (!poop) return;
        poop->gameObject()->SetActive(true);
        level281::PopIn(poop->transform(), animSpeed);
    });
}

void Level281::BucketTouched(GameObject& other) {
    if (other.name() == "lake") {
        puzzles::PlayClip(suSes);
        other.SetActive(false);
        if (bucketI) bucketI->SetSprite(bucketFullSprite);
        // Two yoyo loops go up to double size and back, each taking half of animSpeed: 0.25 s +
        // 0.25 s at the default 0.5.
        Tweens::Scale(bucket->transform(), 2.0f, animSpeed * 0.5f).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
        return;
    }
    // The sprite itself records whether the bucket holds water; an empty one leaves the flower as
    // it is and stays usable.
    if (other.name() != "flower" || !bucketI || !(bucketI->sprite() == bucketFullSprite)) return;
    puzzles::PlayClip(kovaSes);
    bucket->SetEnabled(false);
    Tweens::Scale(bucket->transform(), 0.0f, animSpeed).SetEase(Ease::InBack);
    flowerWatered = true;
    bucketI->SetSprite(bucketEmptySprite);
    FlowerCheck();
}

void Level281::PoopTouched(GameObject& other) {
    if (other.name() != "flower") return;
    poop->SetEnabled(false);
    // The flag has to be set before FlowerCheck, which reads it to decide between a stir and the
    // win.
    flowerFertilized = true;
    FlowerCheck();
    Ref<GameObject> dung = poop->gameObject();
    Tweens::Scale(poop->transform(), 0.0f, animSpeed).SetEase(Ease::InBack).OnComplete([dung] {
        if (dung) dung->SetActive(false);
    });
}

void Level281::FlowerCheck() {
    if (!flowerWatered || !flowerFertilized) {
        // Something is still missing: the flower only stirs.
        if (flowerSad) level281::Swell(flowerSad->transform(), animSpeed);
        return;
    }
    puzzles::PlayClip(winSes);
    ExtensionMethods::ReplaceWith(flowerSad.get(), flowerHappy.get());
    if (flowerHappy) level281::Swell(flowerHappy->transform(), animSpeed);
    ExtensionMethods::ReplaceWith(womanSad.get(), womanHappy.get());
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
}

}  // namespace game
