/*
 * Wins when the crank has been kept turning for timerMax seconds with the gear free. The block's
 * trigger events set isBlocked, which chooses the sound of a press and holds back the winding
 * check in Update. LateUpdate keeps the block on the dragged block2, so moving that one is what
 * frees the gear.
 */
#include "stories/Family/Family5.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Family5::Start() {
    if (item)
        if (auto* btn = item->GetComponent<ButtonExtended>()) {
            btn->onPress.AddListener([this] {
                AudioSource* source = isBlocked ? audioShort.get() : audioLong.get();
                if (source) source->Play();
            });
            // The gear may have changed state since the press, so both sounds are stopped.
            btn->onRelease.AddListener([this] {
                if (audioShort) audioShort->Stop();
                if (audioLong) audioLong->Stop();
            });
        }
    if (block) {
        block->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (other.gameObject()->name() != "blockTrig") return;
            isBlocked = true;
            if (item) item->angleMin = 0.0f;
        });
        block->OnTriggerExit2d.AddListener([this](Collider2D& other) {
            if (other.gameObject()->name() != "blockTrig") return;
            isBlocked = false;
            if (item) item->angleMin = -8.0f;
        });
    }
}

void Family5::Update() {
    if (over || isBlocked || !item) return;
    const float turned = std::fabs(item->angle() - lastAngle);
    // Each frame closes a tenth of the gap at the default speedChange. After steady turning at 2
    // degrees a frame, a halt takes about 29 frames to fall to 0.1, so a brief hesitation does not
    // reset the timer.
    speed += (turned - speed) * std::clamp(speedChange, 0.0f, 1.0f);
    if (speed > 0.1f) {
        timer += Time::deltaTime();
        if (timer >= timerMax) {
            over = true;
            level::Win(transform(), 0.5f);
        }
    } else {
        timer = 0.0f;
    }
    lastAngle = item->angle();
}

void Family5::LateUpdate() {
    if (block && block2) block->transform()->SetPosition(block2->position());
}

}  // namespace game
