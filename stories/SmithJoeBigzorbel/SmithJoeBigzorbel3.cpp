/*
 * Watches two things each frame: whether Smith has been dragged above refPos, and whether his arm
 * has been turned far enough. Each has a flag, smithInPlace and over, that lets its step run once.
 * The arm alone decides the win.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel3.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"

namespace game {

void SmithJoeBigzorbel3::Start() {
    if (smith) smith->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(pickup, false); });
    if (arm)
        if (auto* button = arm->GetComponent<ButtonExtended>())
            button->onPress.AddListener([this] { ExtensionMethods::Play(smithEgilirken, false); });
}

void SmithJoeBigzorbel3::Update() {
    if (!smithInPlace && smith && refPos && smith->transform()->position().y > refPos->position().y) {
        smithInPlace = true;
        smith->SetEnabled(false);
        // Smith is about to be put in front of the arm, so his image must stop catching the
        // touches meant for it.
        if (smithRaycastImage) smithRaycastImage->raycastTarget = false;
        Transform* body = smith->transform();
        // The arm leaves Smith's body to become its sibling, and only then is the body moved last,
        // so Smith ends up after the arm.
        if (arm) arm->transform()->SetParent(body->parent());
        body->SetAsLastSibling();
        AudioManager::PlaySnap();
    }
    if (over || !arm) return;
    // The arm counts wherever Smith stands.
    if (arm->angle() < -120.0f) {
        // An angle of -125 gets here, -120 does not. With the arm disabled, the player can't turn
        // it against the tween to -130.
        over = true;
        arm->SetEnabled(false);
        Tweens::Rotate(arm->transform(), {0.0f, 0.0f, -130.0f}, 0.5f);
        Tweens::Move(taxi.get(), taxiLastPos->position(), 1.0f);
        ExtensionMethods::Play(gelenAraba, false);
        ExtensionMethods::Play(carHonk, 1.0f);
        Win(transform(), 1.5f);
    }
}

}  // namespace game
