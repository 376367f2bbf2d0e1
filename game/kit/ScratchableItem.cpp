/*
 * Adds up the time spent rubbing and raises onComplete once it reaches timerMax. Start listens to
 * a TriggerEmitter when target is set and to a ButtonExtended otherwise; both report through Touch
 * into the isTouching cell, which Init can share with other code. Update counts a frame only while
 * the cell is true and the smoothed pointer movement exceeds mousePosThreshold, and the sound
 * plays under the same condition. Init has to come before Start for the shared cell to be used
 * from the beginning.
 */
#include "game/kit/ScratchableItem.h"

#include "base/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

ScratchableItem* ScratchableItem::Init(std::shared_ptr<PrimitiveRef<bool>> cell) {
    isTouching = std::move(cell);
    return this;
}

void ScratchableItem::Touch(bool touching) {
    if (isTouching) isTouching->value = touching;
    // Without resetTimerOnDetouch the time adds up over several touches.
    if (!touching && resetTimerOnDetouch) timer = 0.0f;
}

void ScratchableItem::Start() {
    if (!isTouching) {
        // Nobody shared a cell: keep one of our own rather than failing every frame.
        base::Log::Warning("[ScratchableItem] " + name() + " started without Init; using its own touching flag");
        isTouching = std::make_shared<PrimitiveRef<bool>>(false);
    }
    AS = GetComponent<AudioSource>();
    base::ListenerOptions mine{.owner = lifeToken()};
    if (target) {
        triggerEmitter = GetComponent<TriggerEmitter>();
        if (!triggerEmitter) {
            base::Log::Warning("[ScratchableItem] " + name() + " has a target but no TriggerEmitter");
            return;
        }
        triggerEmitter->OnTriggerEnter2d.AddListener(
            [this](Collider2D& other) {
                // Contacts with objects other than the target are ignored.
                if (target && other.gameObject() == target.get()) Touch(true);
            },
            mine);
        triggerEmitter->OnTriggerExit2d.AddListener(
            [this](Collider2D& other) {
                if (target && other.gameObject() == target.get()) Touch(false);
            },
            mine);
    } else {
        btn = GetComponent<ButtonExtended>();
        if (!btn) {
            base::Log::Warning("[ScratchableItem] " + name() + " has neither a target nor a ButtonExtended");
            return;
        }
        btn->onEnter.AddListener([this] { Touch(true); }, mine);
        btn->onExit.AddListener([this] { Touch(false); }, mine);
    }
}

void ScratchableItem::Update() {
    Vector3 m = Input::mousePosition();
    Vector2 p = ExtensionMethods::ScreenToCanvasPoint(canvas.get(), {m.x, m.y}, false);
    // Moves part of the way towards this frame's distance, which evens out jerky input. With an
    // amount of 0.25 and a steady 8 per frame, the value goes 0, 2, 3.5, so rubbing takes a few
    // frames to register and to fade.
    mousePosChange += (Vector2::Distance(lastMousePos, p) - mousePosChange) * Mathf::Clamp01(mousePosChangeAmount);
    lastMousePos = p;
    AudioSource* source = AS.get();
    if (isTouching && isTouching->value && mousePosChange > mousePosThreshold) {
        timer += Time::deltaTime();
        // Started only when silent, so the clip is not restarted every frame.
        if (source && !source->isPlaying()) source->Play();
    } else if (source && source->isPlaying()) {
        source->Stop();
    }
    if (timer >= timerMax) {
        onComplete.Invoke();
        // Starts the count over, so further rubbing can complete again.
        timer = 0.0f;
        // Read afresh, since a listener of onComplete may have destroyed the audio source.
        if (AudioSource* s = AS.get()) s->Stop();
    }
}

}  // namespace game
