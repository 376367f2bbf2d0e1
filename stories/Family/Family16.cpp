/*
 * Rolls socks into a growing ball and hands it to the kid. Every sock reports its contacts to the
 * same OnSock, which turns the touched sock into the ball, hides the other and raises count. Once
 * count is 3, contact with the kid's zone starts the animation, and its end wins the level.
 */
#include "stories/Family/Family16.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Family16::Start() {
    for (const auto& sock : socks) {
        if (!sock) continue;
        TriggerEmitter* s = sock.get();
        // The event passes only the other collider, so the sock that owns the emitter is captured
        // here.
        sock->OnTriggerEnter2d.AddListener([this, s](Collider2D& other) { OnSock(*s, other); });
    }
}

void Family16::OnSock(TriggerEmitter& sock, Collider2D& other) {
    const std::string& name = other.name();
    if (name.find("sock") != std::string::npos) {
        auto* otherImage = other.GetComponent<Image>();
        // A ball is never absorbed. If both socks report one contact, the first becomes the ball
        // and the second report stops here.
        if (!otherImage || otherImage->sprite() == ballSprite) return;
        ExtensionMethods::Play(snapAudio, false);
        other.gameObject()->SetActive(false);
        if (auto* image = sock.GetComponent<Image>()) {
            image->SetSprite(ballSprite);
            image->SetNativeSize();
        }
        ++count;
        Tweens::Kill(this, true);
        // The scale grows with count: 0.6, 0.95, then 1.3. Any earlier growth is first completed,
        // so two tweens do not pull at the size together.
        Tweens::Scale(sock.transform(), static_cast<float>(count) * 0.35f + 0.25f, 0.2f).SetEase(Ease::OutBack).SetId(this);
    } else if (name == "kidTrig" && count == 3) {
        sock.gameObject()->SetActive(false);
        ExtensionMethods::Play(boyHoldAudio, false);
        if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(true);
        if (auto* emitter = GetComponent<AnimationEventEmitter>()) {
            emitter->OnAnimationEvent.AddListener([this](std::string) { ExtensionMethods::Play(siseAudio, false); });
            emitter->OnAnimationEnd.AddListener([this] { level::Win(transform(), 1.0f); });
        }
    }
}

}  // namespace game
