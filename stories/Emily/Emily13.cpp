/*
 * Runs a chain of steps in which the sprites themselves are the state: the bucket's picture tells
 * whether it is full, and the pot goes from pot1 to pot2 to pot3. Trigger contacts drive the
 * pouring and the lemons, a button runs the tap, and a shake frees the lemons. Each handler checks
 * the sprite left by the step before it, so replacing a sprite elsewhere also changes what is
 * allowed next.
 */
#include "stories/Emily/Emily13.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Emily/EmilyImage.h"

namespace game {

void Emily13::Start() {
    if (bucket) {
        bucketRT = bucket->gameObject()->rectTransform();
        bucket->OnTriggerEnter2d.AddListener(this, &Emily13::OnBucket);
        bucket->OnTriggerExit2d.AddListener([this](Collider2D& other) {
            if (other.name() == "bucketTrig") isBucketOnPlace = false;
        });
    }
    if (muslukButton) muslukButton->onPress.AddListener(this, &Emily13::OnTap);
    for (const auto& lemon : lemons) {
        if (!lemon) continue;
        TriggerEmitter* relay = lemon.get();
        // The event passes only the other collider, so the lemon's own emitter is captured to tell
        // OnLemon which lemon touched it.
        lemon->OnTriggerEnter2d.AddListener([this, relay](Collider2D& other) { OnLemon(*relay, other); });
    }
    // Only the first shake brings the lemons down.
    if (auto* shake = gameObject()->GetComponent<ShakeDetector>())
        ExtensionMethods::AddListenerOnce(shake->onShake, [this] { OnShake(); });
}

// After everything else has moved the bucket, its front follows.
void Emily13::LateUpdate() {
    if (bucketFront && bucketRT) bucketFront->SetAnchoredPosition(bucketRT->anchoredPosition());
}

Image* Emily13::BucketPicture() const { return bucket ? bucket->gameObject()->GetComponent<Image>() : nullptr; }

void Emily13::OnTap() {
    // The visible water doubles as the busy flag: taps during the second it runs are ignored, so
    // no second timer starts.
    if (!tapWater || tapWater->activeSelf()) return;
    tapWater->SetActive(true);
    ExtensionMethods::Play(bucketFillAudio, false);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        level::Show(tapWater, false);
        // Only a bucket under the tap when the water stops is full.
        if (!isBucketOnPlace) return;
        if (Image* picture = BucketPicture()) picture->SetSprite(bucketFullSprite);
    });
}

void Emily13::OnBucket(Collider2D& other) {
    if (other.name() == "bucketTrig") {
        isBucketOnPlace = true;
        return;
    }
    if (other.name() != "pot" || !pot) return;
    Image* picture = BucketPicture();
    // Only a full bucket over a pot still showing pot1 pours. Both sprites change below, so the
    // same contact cannot pour twice.
    if (!picture || !(picture->sprite() == bucketFullSprite) || !(pot->sprite() == pot1)) return;
    ExtensionMethods::Play(bucketEmptyAudio, false);
    // Any earlier pulse under this id ends first, so that two do not pull at the pot's scale
    // together. Two yoyo loops of 0.25 seconds grow it to 1.15 and bring it back.
    Tweens::Kill(pot.get(), true);
    Tweens::Scale(pot->transform(), 1.15f, 0.25f).SetLoops(2, LoopType::Yoyo).SetId(pot.get());
    pot->SetSprite(pot2);
    picture->SetSprite(bucketEmptySprite);
}

void Emily13::OnShake() {
    ExtensionMethods::Play(limonFallAudio, false);
    // Lemons and landing places are paired by index; a lemon without a place stays where it hangs.
    for (std::size_t i = 0; i < lemons.size() && i < lemonPoses.size(); ++i)
        if (lemons[i] && lemonPoses[i]) Tweens::Move(lemons[i]->transform(), lemonPoses[i]->position(), 1.0f).SetEase(Ease::InQuad);
    // The wait matches the one-second fall, so a lemon cannot be dragged while its tween still
    // moves it.
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        for (const auto& lemon : lemons)
            if (lemon)
                if (auto* drag = lemon->gameObject()->GetComponent<DraggableItem>()) drag->Enable();
    });
}

void Emily13::OnLemon(TriggerEmitter& lemon, Collider2D& other) {
    // Lemons go only into water.
    if (other.name() != "pot" || !pot || !(pot->sprite() == pot2)) return;
    lemon.SetEnabled(false);
    ExtensionMethods::Play(limonPutAudio, false);
    if (auto* drag = lemon.gameObject()->GetComponent<DraggableItem>()) drag->Disable();
    Tween move = Tweens::Move(lemon.transform(), pot->transform()->position(), 1.0f);
    Tweens::Scale(lemon.transform(), 0.0f, 1.0f);
    // Exactly the third lemon carries the ending, when its move is done. The pot keeps pot2 for
    // that second, so a fourth lemon can still go in, but it makes the count 4 and does not win
    // again.
    if (++count == 3 && !(pot->sprite() == pot3))
        move.OnComplete([this] {
            ExtensionMethods::Play(limonataAppearAudio, false);
            if (pot) pot->SetSprite(pot3);
            if (emily) emily->Smile();
            level::Win(transform(), 2.0f);
        });
}

}  // namespace game
