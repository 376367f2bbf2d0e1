/*
 * Sends Smith down to the road and makes his arrival the win, through the completion callback of
 * his move. OnSmith kills that move when he touches the tent or the hay, so the player has to
 * clear both first. Update checks in each frame whether the horse has been brought to the hay,
 * until over is set.
 */
#include "stories/Eddie/Eddie18.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Eddie18::Start() {
    ExtensionMethods::Play(yereInme, 1.2f);
    Transform* t = smith->transform();
    Tweens::Rotate(t, {0.0f, 0.0f, 80.0f}, 1.0f).SetDelay(1.0f);
    // With the delay, he arrives 1 + 8 = 9 s after Start.
    Tweens::Move(t, road->position(), 8.0f).SetEase(Ease::Linear).SetDelay(1.0f).OnComplete([this] {
        smokeAnimation->SetActive(true);
        ExtensionMethods::Play(dogsFight, false);
        Win(transform(), 1.5f);
    });
    tent->onPress.AddListener([this] {
        tent->gameObject()->SetActive(false);
        ExtensionMethods::Play(kaybolma, false);
    });
    smith->OnTriggerEnter2d.AddListener(this, &Eddie18::OnSmith);
}

void Eddie18::OnSmith(Collider2D& other) {
    if (other.name() != "tent" && other.name() != "hay") return;
    // Stopped, he never reaches the road and its win.
    Tweens::Kill(smith->transform());
    Res(0.0f);
}

void Eddie18::Update() {
    if (over) return;
    const Vector3 d = hay->transform()->position() - horse->transform()->position();
    // Depth is ignored, and the limit itself is still too far: 90 across and 120 down gives
    // exactly 150 and returns.
    if (std::sqrt(d.x * d.x + d.y * d.y) >= 150.0f) return;
    over = true;
    ExtensionMethods::Play(otYerken, false);
    horse->dragging = false;
    horse->Disable();
    Tweens::Move(hay->transform(), horse->transform()->position(), 1.0f);
    Tweens::Scale(hay->transform(), 0.0f, 1.0f);
}

}  // namespace game
