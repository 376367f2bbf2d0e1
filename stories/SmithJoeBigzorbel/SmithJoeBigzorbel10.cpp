/*
 * Takes the zorbel from the zombie to the poster in three steps. The first drag detaches and locks
 * it and turns pinching on; Update watches its scale and unlocks dragging once it is big enough;
 * touching the poster then wins.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel10.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/PinchableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoeBigzorbel10::Start() {
    if (zombi && zombiPos) {
        Transform* z = zombi->transform();
        Tweens::Scale(z, 1.2f, 0.1f);
        Tweens::Jump(z, zombiPos->transform()->position(), 100.0f, 1, 0.8f);
    }
    ExtensionMethods::Play(appear, 0.3f);
    if (zorbel) zorbel->DragStartedEvent.AddListener(this, &SmithJoeBigzorbel10::OnZorbelPicked);
    if (poster) poster->OnTriggerEnter2d.AddListener(this, &SmithJoeBigzorbel10::OnPoster);
}

void SmithJoeBigzorbel10::OnZorbelPicked() {
    if (!firstDrag) {
        ExtensionMethods::Play(pickup, false);
        return;
    }
    // Pulled out, it is too small to carry until it has been pinched big.
    firstDrag = false;
    // Ends the current drag too; Update enables the item again after the pinch.
    zorbel->Disable();
    // From here localScale is relative to the level, not to the zombie, which Start scales to 1.2.
    zorbel->transform()->SetParent(transform());
    zorbel->transform()->SetAsLastSibling();
    if (zorbelPI) zorbelPI->SetEnabled(true);
    ExtensionMethods::Play(kaybolmaSesiBlip, false);
}

void SmithJoeBigzorbel10::Update() {
    if (!zorbel) return;
    Transform* z = zorbel->transform();
    // Tested before the cloud: a jump from 0.5 to 0.95 within one frame sets pinchDone and skips
    // the cloud sound.
    if (!pinchDone && z->localScale().x > 0.9f) {
        pinchDone = true;
        z->SetLocalScale(Vector3::one());
        zorbel->SetEnabled(true);
    }
    if (!bulutPlayed && !pinchDone && z->localScale().x > 0.6f) {
        ExtensionMethods::Play(bulutAppear, false);
        bulutPlayed = true;
    }
}

void SmithJoeBigzorbel10::OnPoster(Collider2D& other) {
    // Matched by object name, so renaming the zorbel in the scene would stop the win.
    if (other.name() != "zorbel") return;
    ExtensionMethods::ReplaceWith(zorbel->gameObject(), posterZorbel.get());
    AudioManager::PlaySnap();
    ExtensionMethods::ReplaceWith(faces[0].get(), faces[1].get());
    Win(transform(), 1.5f);
}

}  // namespace game
