/*
 * Runs a two-step bailing puzzle from trigger events. Start sets the boat bobbing and hooks the
 * bucket and the plug to their handlers. OnBucket moves the puzzle on by reading what is on show:
 * the bucket's sprite tells empty from full, and the visible water picture tells the first scoop
 * from the second. The second scoop enables the plug's dragging, after which OnPlug can end the
 * level.
 */
#include "stories/Betty/Betty2.h"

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

void Betty2::Start() {
    if (boat)
        Tweens::AnchorPosY(boat.get(), boatYChange, boatYChangeDur).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
    if (kova) {
        kova->OnTriggerEnter2d.AddListener(this, &Betty2::OnBucket);
        if (auto* drag = kova->GetComponent<DraggableItem>())
            ExtensionMethods::AddListenerOnce(drag->DragStartedEvent, [this] { if (kova) BringToFront(kova->transform()); });
    }
    if (plug) {
        plug->OnTriggerEnter2d.AddListener(this, &Betty2::OnPlug);
        if (auto* drag = plug->GetComponent<DraggableItem>())
            ExtensionMethods::AddListenerOnce(drag->DragStartedEvent, [this] { if (plug) BringToFront(plug->transform()); });
    }
    if (olta) olta->DragStartedEvent.AddListener([this] { if (olta) BringToFront(olta->transform()); });
}

// Out of the boat and in front of everything, so that it is not hidden while carried.
void Betty2::BringToFront(Transform* t) {
    t->SetParent(transform(), true);
    t->SetAsLastSibling();
}

void Betty2::OnBucket(Collider2D& other) {
    // While the bucket pours, kovaNormal is hidden, so triggers met in that second are ignored.
    if (!level::Shown(kovaNormal ? kovaNormal->gameObject() : nullptr)) return;
    if (other.name() == "water" && kovaNormal->sprite() == kovaNormalEmpty) {
        kovaNormal->SetSprite(kovaNormalFull);
        ExtensionMethods::Play(kovaFillAudio, false);
        Transform* bucket = kova->transform();
        // A pulse cut off halfway would leave the bucket at, say, 1.2, and the new one would swing
        // back to that size instead of 1.
        Tweens::Kill(bucket);
        bucket->SetLocalScale({1.0f, 1.0f, 1.0f});
        Tweens::Scale(bucket, 1.3f, 0.3f).SetLoops(2, LoopType::Yoyo);
        // Only an empty bucket gets here, so a second scoop needs a trip to the sea first. It then
        // finds water2 showing, and disabling the water's collider ends the bailing.
        if (level::Shown(water1)) {
            ExtensionMethods::ReplaceWith(water1.get(), water2.get());
        } else if (level::Shown(water2)) {
            other.SetEnabled(false);
            water2->SetActive(false);
            if (plug)
                if (auto* drag = plug->GetComponent<DraggableItem>()) drag->Enable();
        }
    } else if (other.name() == "sea" && kovaNormal->sprite() == kovaNormalFull) {
        ExtensionMethods::Play(kovaEmptyAudio, false);
        kovaNormal->SetSprite(kovaNormalEmpty);
        ExtensionMethods::ReplaceWith(kovaNormal->gameObject(), kovaEmptying.get());
        ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
            if (kovaNormal) ExtensionMethods::ReplaceWith(kovaEmptying.get(), kovaNormal->gameObject());
        });
    }
}

void Betty2::OnPlug(Collider2D& other) {
    if (other.name() != "plugTrig") return;
    ExtensionMethods::ReplaceWith(plug->gameObject(), plugPlugged.get());
    AudioManager::PlaySnap();
    level::Show(waterDrop, false);
    ExtensionMethods::ReplaceWith(betty.get(), betty2.get());
    ExtensionMethods::Play(smileAudio, false);
    level::Win(transform(), 1.5f);
}

}  // namespace game
