/*
 * Plays in two phases split by isRotated. Until it is set, Update lets the finger count choose
 * between turning and dragging and watches the angle; once the turn is accepted, the mask's
 * collider comes on and a drag can reach the emitter's listener, which hides the mask, changes the
 * man's sprite and wins.
 */
#include "stories/Virus/Virus2.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

namespace {
BoxCollider2D* BoxOf(const Ref<RotateableItem>& mask) {
    return mask ? mask->gameObject()->GetComponent<BoxCollider2D>() : nullptr;
}
}  // namespace

void Virus2::Start() {
    if (!mask) return;
    // The mask touches nothing until it is turned the right way.
    if (auto* box = BoxOf(mask)) box->SetEnabled(false);
    maskDI = mask->gameObject()->GetComponent<DraggableItem>();
    if (auto* emitter = mask->gameObject()->GetComponent<TriggerEmitter>())
        emitter->OnTriggerEnter2d.AddListener([this](Collider2D&) {
            // Which collider was met is not checked: the first contact after the turn counts as
            // the face.
            mask->gameObject()->SetActive(false);
            if (guy) guy->SetSprite(guyMasked);
            AudioManager::PlaySnap();
            level::Win(transform(), 1.5f);
        });
}

void Virus2::Update() {
    if (isRotated || !mask || !maskDI) return;
    // Two fingers turn the mask; one finger (or three) moves it.
    if (Input::touchCount() == 2) {
        maskDI->Disable();
        mask->SetEnabled(true);
    } else {
        maskDI->Enable();
        mask->SetEnabled(false);
    }
    const float angle = ExtensionMethods::ClampAngle0360(mask->angle());
    // Anything within 10 degrees of upside down is accepted: 172 passes and is snapped to exactly
    // 180, 169 does not.
    if (angle >= 170.0f && angle <= 190.0f) {
        if (auto* box = BoxOf(mask)) box->SetEnabled(true);
        isRotated = true;
        mask->SetEnabled(false);
        maskDI->Enable();
        mask->transform()->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    }
}

}  // namespace game
