/*
 * Runs the endless strip and decides whether it has been stopped at the right place. Update()
 * moves the pictures while slide is true; Car() flips that flag and keeps the sound, the car's
 * pulse and the dragging of the 9 in step with it. Stopping the strip and placing the 9 both end
 * in WinTest(), so either may be the winning move.
 */
#include "stories/Agent/Agent4.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Agent4::Start() {
    if (car) car->onPress.AddListener(this, &Agent4::Car);
    if (nine) nine->OnTriggerEnter2d.AddListener(this, &Agent4::Placed);
    Idle();
}

void Agent4::Idle() {
    if (!car) return;
    // The car serves as the tween's id, which is how Car() finds and kills this endless pulse.
    Tweens::ScaleY(car->transform(), 1.1f, 1.0f).SetEase(Ease::OutQuad).SetLoops(-1, LoopType::Yoyo).SetId(car);
}

void Agent4::Update() {
    if (!slide) return;
    const float step = slideSpeed * Time::deltaTime();
    for (const Ref<RectTransform>& item : items) {
        if (!item) continue;
        Vector2 at = item->anchoredPosition();
        at.x -= step;
        // Adding the loop length keeps the overshoot, and with it the spacing of the pictures: -2
        // becomes 2352, not 2354.
        if (at.x < 0.0f) at.x += resOffset;
        item->SetAnchoredPosition(at);
    }
}

void Agent4::Car() {
    DraggableItem* drag = nine ? nine->gameObject()->GetComponent<DraggableItem>() : nullptr;
    if (slide) {
        if (carAudio) carAudio->Stop();
        if (car) {
            Tweens::Kill(car, true);
            car->transform()->SetLocalScale(Vector3::one());
        }
        if (drag) drag->Enable();
        slide = false;
        WinTest();
        return;
    }
    if (carAudio) carAudio->Play();
    if (drag) drag->Disable();
    Idle();
    slide = true;
}

void Agent4::Placed(Collider2D& other) {
    if (other.name() != "nineTrig") return;
    AudioManager::PlaySnap();
    ExtensionMethods::ReplaceWith(nine->gameObject(), nineSnapped ? nineSnapped->gameObject() : nullptr);
    WinTest();
}

void Agent4::WinTest() {
    if (!nineSnapped || !nineSnapped->gameObject()->activeSelf()) return;
    const float x = nineSnapped->anchoredPosition().x;
    // The left edge is excluded and the right one included: 150 fails, 850 passes.
    if (x <= kWindowLeft || x > kWindowRight) return;
    Win(nullptr, 1.5f);
    if (car) car->interactable = false;
}

}  // namespace game
