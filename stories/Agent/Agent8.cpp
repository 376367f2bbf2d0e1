/*
 * Moves the wig and the hair away from the fan and measures how far things have come from their
 * starting places. Trigger events only set the touching flags; Update hands them to Blow, which
 * keeps a separate velocity for each piece. Hair beyond hairMinDistReq enables the drag on the
 * glasses, and glasses beyond glassesMinDistReq win once.
 */
#include "stories/Agent/Agent8.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Agent8::Start() {
    if (fanInner)
        Tweens::LocalRotate(fanInner.get(), {0.0f, 0.0f, 360.0f}, 0.25f, RotateMode::FastBeyond360)
            .SetRelative()
            .SetLoops(-1, LoopType::Restart)
            .SetEase(Ease::Linear);
    if (glasses && !glassesRT) glassesRT = glasses->gameObject()->rectTransform();
    if (fan) fanRT = fan->gameObject()->rectTransform();
    // Distances in Update are measured from these positions, so they are taken before anything
    // moves.
    if (hair) hairStartPos = hair->anchoredPosition();
    if (glassesRT) glassesStartPos = glassesRT->anchoredPosition();
    if (fan) {
        fan->OnTriggerEnter2d.AddListener(this, &Agent8::Touch);
        fan->OnTriggerExit2d.AddListener(this, &Agent8::Untouch);
    }
}

void Agent8::Touch(Collider2D& other) {
    if (other.name() == "peruk") {
        isPerukTouching = true;
        // The removed flag only limits the sound to the first touch; the touching flag follows
        // each one.
        if (!isPerukRemoved) {
            isPerukRemoved = true;
            ExtensionMethods::Play(perukAudio, false);
        }
    } else if (other.name() == "hair") {
        isHairTouching = true;
        if (!isHairRemoved) {
            isHairRemoved = true;
            ExtensionMethods::Play(perukAudio, false);
        }
    }
}

void Agent8::Untouch(Collider2D& other) {
    if (other.name() == "peruk") isPerukTouching = false;
    else if (other.name() == "hair") isHairTouching = false;
}

// Eases the velocity towards a push of length power, or towards zero without contact, so a piece
// glides to a stop. With ivme 0.2 and power 50 the speed goes 0, 10, 18.
void Agent8::Blow(RectTransform* item, bool touching, Vector2& velocity) {
    if (!item || !fanRT) return;
    Vector2 push;
    const Vector2 away = item->anchoredPosition() - fanRT->anchoredPosition();
    // A zero distance has no direction, so it gives no push.
    if (touching && away.magnitude() > 0.0f) push = away.normalized() * power;
    velocity = velocity + (push - velocity) * std::clamp(ivme, 0.0f, 1.0f);
    item->SetAnchoredPosition(item->anchoredPosition() + velocity * Time::deltaTime());
}

void Agent8::Update() {
    Blow(peruk.get(), isPerukTouching, perukMoveVec);
    Blow(hair.get(), isHairTouching, hairMoveVec);
    if (!isGlassesEnabled && hair && (hair->anchoredPosition() - hairStartPos).magnitude() > hairMinDistReq) {
        isGlassesEnabled = true;
        if (glasses) glasses->SetEnabled(true);
    }
    if (!over && glassesRT && (glassesRT->anchoredPosition() - glassesStartPos).magnitude() > glassesMinDistReq) {
        over = true;
        Win(nullptr, 1.5f);
    }
}

void Agent8::LateUpdate() {
    if (hairBack && hair) hairBack->SetAnchoredPosition(hair->anchoredPosition());
}

}  // namespace game
