/*
 * Contacts of the dragged bone and then of the screw move the level forward. OnBone handles two
 * stages, and the eaten flag keeps them in order: the mouth first, then the screw. The screw
 * becomes draggable when its loosening tween ends, which opens the way to OnScrew and the win.
 */
#include "stories/Prison/Prison11.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Prison11::Start() {
    bone->OnTriggerEnter2d.AddListener(this, &Prison11::OnBone);
    screw->OnTriggerEnter2d.AddListener(this, &Prison11::OnScrew);
}

void Prison11::PlayHit() {
    // The value before the increment is tested: the first call sees 0 and is silent, the second
    // sees 1 and sounds.
    if (i++ % 2 == 1) ExtensionMethods::Play(hitAudio, false);
}

void Prison11::OnBone(Collider2D& other) {
    if (other.name() == "mouth" && !eaten) {
        ExtensionMethods::Play(eatAudio, false);
        eaten = true;
        // Off the bone, the meat flies to the mouth even if the bone is dragged on.
        meat->SetParent(transform());
        Tweens::Move(meat.get(), other.transform()->position(), 0.75f);
        Ref<GameObject> before = guyFace1, after = guyFace2;
        Tweens::Scale(meat.get(), 0.0f, 0.75f).OnComplete([before, after] {
            ExtensionMethods::ReplaceWith(before.get(), after.get());
        });
    } else if (other.name() == "screw" && eaten) {
        AudioManager::PlaySnap();
        ExtensionMethods::ReplaceWith(bone->gameObject(), boneSnapped.get());
        RectTransform* rt = screw->gameObject()->rectTransform();
        Ref<TriggerEmitter> loose = screw;
        // The target is absolute, at most 40 from the anchor origin, and dragging waits until the
        // tween is done moving the screw.
        Tweens::AnchorPos(rt, 40.0f * Random::insideUnitCircle(), 0.75f).OnComplete([loose] {
            if (auto* drag = loose->GetComponent<DraggableItem>()) drag->Enable();
        });
    }
}

void Prison11::OnScrew(Collider2D& other) {
    if (other.name() != "screwTrig") return;
    AudioManager::PlaySnap();
    ExtensionMethods::ReplaceWith(screw->gameObject(), screwSnapped.get());
    if (fingers) fingers->SetActive(true);
    ExtensionMethods::ReplaceWith(face1.get(), face2.get());
    GameManager::WinGame(transform(), 1.5f);
}

}  // namespace game
