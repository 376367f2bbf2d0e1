/*
 * Works in two phases on one hat. While it is pressed, Update turns it with the pointer until it
 * is nearly upside down, then switches the button off and the drag helper on. While it is dragged,
 * Update adds up the time spent moving, and enough of it in a single drag drops the cheese; the
 * over flag then stops all further updates.
 */
#include "stories/Tom/Tom6.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"

namespace game {

Vector2 Tom6::ScreenToCanvasPoint(Vector2 screenPoint) const {
    if (!canvas) return screenPoint;
    // With the canvas at (540, 960) and a scale of 2, the screen point (740, 960) becomes (100,
    // 0). The x scale serves both axes, so the canvas has to be scaled evenly.
    return (screenPoint - canvas->anchoredPosition()) / canvas->localScale().x;
}

Vector2 Tom6::mousePosCanvas() const {
    Vector3 p = Input::mousePosition();
    return ScreenToCanvasPoint(Vector2(p.x, p.y));
}

void Tom6::Start() {
    if (!hat) return;
    hatRT = hat->gameObject()->rectTransform();
    hat->onPress.AddListener([this] {
        hatPressing = true;
        // The reference direction starts where the finger lands, so the hat does not jump on the
        // first frame.
        dragStartVec = mousePosCanvas() - hatRT->anchoredPosition();
    });
    hat->onRelease.AddListener([this] { hatPressing = false; });
    if (auto* drag = hat->GetComponent<DraggableItem>()) {
        drag->DragStartedEvent.AddListener(this, &Tom6::OnDragStarted);
        drag->DragEndedEvent.AddListener(this, &Tom6::OnDragEnded);
    }
}

void Tom6::OnDragStarted() {
    isDragging = true;
    hatLastPos = hatRT->anchoredPosition();
}

void Tom6::OnDragEnded() {
    isDragging = false;
    // Pauses between drags do not add up: each drag has to reach shakeDurMax from zero.
    shakeDur = 0.0f;
    speed = 0.0f;
}

void Tom6::Update() {
    if (over || !hatRT) return;
    if (hatPressing) {
        Vector2 v = mousePosCanvas() - hatRT->anchoredPosition();
        Vector3 euler = hatRT->localEulerAngles();
        // Adds only the angle swept since the last frame, which is why dragStartVec is replaced
        // right after.
        hatRT->SetLocalEulerAngles({euler.x, euler.y, euler.z + Vector2::SignedAngle(dragStartVec, v)});
        dragStartVec = v;
        float turned = ExtensionMethods::ClampAngle0360(hatRT->localEulerAngles().z);
        // On a 0 to 360 scale half a turn either way ends near 180, so both directions work.
        if (turned >= 170.0f && turned <= 190.0f) {
            hat->SetEnabled(false);
            // Cleared here without waiting for onRelease, or the next frame would go on turning
            // the hat.
            hatPressing = false;
            hatRT->SetLocalEulerAngles({euler.x, euler.y, 180.0f});
            if (auto* drag = hat->GetComponent<DraggableItem>()) drag->Enable();
        }
    }
    if (isDragging) {
        float d = Vector2::Distance(hatRT->anchoredPosition(), hatLastPos);
        // Moves a fraction of the way to this frame's distance: at 0.1, two frames of 20 units
        // give 2 and then 3.8. The value fades slowly, so a short stop still counts as shaking.
        speed += (d - speed) * Mathf::Clamp01(speedInc);
        if (speed > Mathf::Epsilon) shakeDur += Time::deltaTime();
        if (shakeDur >= shakeDurMax) {
            over = true;
            if (auto* drag = hat->GetComponent<DraggableItem>()) drag->Disable();
            ExtensionMethods::Play(cheeseFallAudio, false);
            if (cheese && cheeseFallPos) {
                Tweens::Move(cheese->transform(), cheeseFallPos->position(), 1.0f).OnComplete([this] {
                    level::Show(cheese, false);
                    ExtensionMethods::ReplaceWith(mouseSad.get(), mouseHappy.get());
                    AudioManager::PlaySnap();
                    level::Win(transform(), 1.0f);
                });
            }
        }
    }
    hatLastPos = hatRT->anchoredPosition();
}

}  // namespace game
