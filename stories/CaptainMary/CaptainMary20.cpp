/*
 * Runs a level in which a bullet knocks things loose, the player dresses the captain, and a hit on
 * the closed chest decides the outcome. Each worn item reports its contacts to OnItem, which hides
 * it once it meets its own place. OnChest then reads those hidden objects as the record of what
 * she wears, so all three must be placed before the chest is hit.
 */
#include "stories/CaptainMary/CaptainMary20.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "stories/CaptainMary/CaptainMaryKit.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void CaptainMary20::Start() {
    Tweens::Rotate(arm.get(), {0.0f, 0.0f, armZMax}, armMoveDur)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine)
        .SetId(this);
    button->onPress.AddListener(this, &CaptainMary20::Fire);
    // The eye patch is not shootable: bullets leave it alone, and it reacts only to its own place.
    eyePatch->OnTriggerEnter2d.AddListener([this](Collider2D& other) { OnItem(eyePatch, "eyePatchSnapped", false, other); });
    hat->OnTriggerEnter2d.AddListener([this](Collider2D& other) { OnItem(hat, "hatSnapped", true, other); });
    neck->OnTriggerEnter2d.AddListener([this](Collider2D& other) { OnItem(neck, "neckSnapped", true, other); });
    chestClosed->OnTriggerEnter2d.AddListener(this, &CaptainMary20::OnChest);
}

void CaptainMary20::Fire() {
    button->interactable = false;
    ExtensionMethods::Play(bulletAudio, false);
    GameObject* bullet = Instantiate(bulletPrefab, bulletPos->position(), Quaternion::identity(), transform());
    const Vector3 aim = bulletPos->right();
    // The move is relative, so the bullet travels 5000 units from where it starts, along the
    // direction bulletPos had when fired. Being speed based, it takes bulletSpeed as units per
    // second.
    Tweens::AnchorPos(bullet->rectTransform(), Vector2{aim.x, aim.y} * 5000.0f, bulletSpeed).SetRelative().SetSpeedBased();
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        // The button returns a second after the shot, unless the level has been lost meanwhile.
        if (!over) button->interactable = true;
    });
}

void CaptainMary20::OnItem(const Ref<TriggerEmitter>& item, const char* placeName, bool shootable, Collider2D& other) {
    if (other.name() == placeName) {
        item->gameObject()->SetActive(false);
        AudioManager::PlaySnap();
        if (auto* worn = other.gameObject()->GetComponent<Image>()) worn->SetEnabled(true);
        return;
    }
    if (!shootable || other.name().find("Bullet") == std::string::npos) return;
    // The emitter is off during the one second fall and comes back on at landing, together with
    // dragging if the item has it.
    item->SetEnabled(false);
    ExtensionMethods::Play(fallAudio, false);
    Ref<TriggerEmitter> falling = item;
    Tweens::AnchorPosY(item->transform()->asRect(), floorY, 1.0f).OnComplete([falling] {
        if (!falling) return;
        falling->SetEnabled(true);
        if (auto* drag = falling->GetComponent<DraggableItem>()) drag->SetEnabled(true);
    });
}

void CaptainMary20::OnChest(Collider2D& other) {
    if (other.name().find("Bullet") == std::string::npos) return;
    ExtensionMethods::Play(ghostAudio, false);
    ghost->gameObject()->SetActive(true);
    ExtensionMethods::Play(openAudio, false);
    ExtensionMethods::ReplaceWith(chestClosed->gameObject(), chestOpen.get());
    // One item still active is enough to lose, even if it already lies on the floor.
    const bool dressed = !neck->gameObject()->activeSelf() && !hat->gameObject()->activeSelf() &&
                         !eyePatch->gameObject()->activeSelf();
    if (!dressed) {
        ExtensionMethods::ReplaceWith(face1.get(), face2.get());
        // Set before the ghost sets off, so the pending timer in Fire cannot bring the button
        // back.
        over = true;
        Tweens::AnchorPos(ghost.get(), maryBody->anchoredPosition(), 1.0f).SetEase(Ease::InQuad).OnComplete([this] {
            Res(0.0f);
        });
        return;
    }
    Tweens::AnchorPos(ghost.get(), {-5000.0f, 5000.0f}, 200.0f).SetSpeedBased();
    ExtensionMethods::ReplaceWith(face1.get(), face3.get());
    Win(nullptr, 2.5f);
    mary::StoryCompleted();
}

}  // namespace game
