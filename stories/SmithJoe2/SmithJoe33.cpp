/*
 * Runs a race between four walking zombies and a bucket that must be filled and then emptied over
 * Joe. The walks end in Res, the pour ends in Win, and the shared over flag lets only the first of
 * them count. The bucket's own sprite decides which of its two triggers has an effect.
 */
#include "stories/SmithJoe2/SmithJoe33.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "game/view/ViewHelpers.h"

namespace game {

void SmithJoe33::Start() {
    // One offset, measured from the fourth zombie, moves all of them, so they keep their spacing:
    // from x 500 to -150 it is -650, or 6.5 seconds at speed 100. With fewer than four zombies,
    // at(3) throws.
    const Vector2 d = zombie3Target->anchoredPosition() - zombies.at(3)->rectTransform()->anchoredPosition();
    for (const Ref<Image>& zombie : zombies)
        Tweens::AnchorPos(zombie->rectTransform(), d, zombieSPeed)
            .SetRelative()
            .SetSpeedBased()
            .SetEase(Ease::Linear)
            .SetId(zombies)
            .OnComplete([this] {
                // Each zombie completes its own walk, so without this check Res would run once for
                // each.
                if (over) return;
                over = true;
                Res(0.0f);
            });
    bucket->OnTriggerEnter2d.AddListener(this, &SmithJoe33::OnBucketEnter);
    if (auto* drag = bucket->GetComponent<DraggableItem>())
        ExtensionMethods::AddListenerOnce(drag->DragStartedEvent, [this] {
            if (auto* follow = bucket->GetComponent<FollowRectTransform>()) follow->SetEnabled(false);
        });
}

// The sprite is the only record of the filling; a bucket without an Image counts as not full.
bool SmithJoe33::BucketFull() const {
    auto* image = bucket->GetComponent<Image>();
    return image && image->sprite() == bucket2;
}

void SmithJoe33::OnBucketEnter(Collider2D& other) {
    if (over) return;
    const std::string& name = other.name();
    if (name == "sewerTrig" && !BucketFull()) {
        ExtensionMethods::Play(bounceAudio, false);
        Tweens::Scale(bucket->transform(), 1.15f, 0.2f).SetLoops(2, LoopType::Yoyo);
        bucketB->SetActive(false);
        if (auto* image = bucket->GetComponent<Image>()) {
            image->SetSprite(bucket2);
            image->SetNativeSize();
        }
    } else if (name == "headTrig" && BucketFull()) {
        ExtensionMethods::Play(dropWaterAudio, false);
        ExtensionMethods::ReplaceWith(bucket->gameObject(), bucketDropping.get());
        ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
            // The zombies keep walking during this second and may arrive first; the pour then no
            // longer wins.
            if (over) return;
            bucketDropping->SetActive(false);
            drop->SetActive(true);
            joe->SetSprite(joe2);
            Tweens::Kill(zombies);
            for (const Ref<Image>& zombie : zombies) {
                zombie->SetSprite(zombies2);
                zombie->SetNativeSize();
            }
            ExtensionMethods::Play(kalpAudio, false);
            for (const Ref<GameObject>& heart : hearts) heart->SetActive(true);
            over = true;
            Win(nullptr, 1.5f);
        });
    }
}

}  // namespace game
