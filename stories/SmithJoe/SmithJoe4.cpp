/*
 * Flies a plane to the left and lets the player drop a ring from it, then open the ring's
 * parachute. The press handlers show objects, and LateUpdate reads what is shown to choose the
 * ring's motion in each frame. The trigger handler judges the landing by parachute and x position.
 * All but Start share over: once it is set, presses, falling and landings no longer count.
 */
#include "stories/SmithJoe/SmithJoe4.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoe4::Start() {
    planeRT = plane->transform()->asRect();
    Tweens::AnchorPosX(planeRT.get(), -5000.0f, planeSpeed).SetSpeedBased().SetEase(Ease::Linear);
    plane->onPress.AddListener(this, &SmithJoe4::OnPlanePressed);
    if (auto* button = simit->GetComponent<ButtonExtended>()) button->onPress.AddListener(this, &SmithJoe4::OnRingPressed);
    if (auto* emitter = simit->GetComponent<TriggerEmitter>()) emitter->OnTriggerEnter2d.AddListener(this, &SmithJoe4::OnRingEnter);
}

void SmithJoe4::OnPlanePressed() {
    if (over) return;
    plane->interactable = false;
    simit->SetAnchoredPosition(planeRT->anchoredPosition());
    simit->gameObject()->SetActive(true);
    dropped_ = true;
    ExtensionMethods::Play(fallAudio, false);
}

void SmithJoe4::OnRingPressed() {
    if (over) return;
    if (auto* button = simit->GetComponent<ButtonExtended>()) button->interactable = false;
    level::Show(parashute, true);
    ExtensionMethods::Play(parashuteAudio, false);
}

void SmithJoe4::LateUpdate() {
    if (over) return;
    if (level::Shown(simit)) {
        const float dt = Time::deltaTime();
        Vector2 p = simit->anchoredPosition();
        // With the default speeds the open parachute moves the ring 50 left for each 100 down, so
        // 1000 units of descent carry it 500 to the left.
        if (level::Shown(parashute))
            p += Vector2(-sideSpeed, -fallSpeed2) * dt;
        else
            p.y -= fallSpeed * dt;
        simit->SetAnchoredPosition(p);
    }
    // Passing -510 loses only while the ring is still on board. The scene starts the plane at 400,
    // so at 200 a second there are 910 / 200 = 4.55 seconds to press it.
    if (planeRT->anchoredPosition().x <= -510.0f && !dropped_) {
        over = true;
        Res(0.0f);
    }
}

void SmithJoe4::OnRingEnter(Collider2D& other) {
    if (over || other.name() != "floorTrig") return;
    // This also stops LateUpdate, which would otherwise write the ring's position against the
    // tweens below.
    over = true;
    const float x = simit->anchoredPosition().x;
    const bool onZone = x >= xMin && x <= xMax;
    if (level::Shown(parashute) && onZone) {
        AudioManager::PlaySnap();
        Win(nullptr, 1.5f);
        return;
    }
    ExtensionMethods::Play(hitAudio, false);
    if (onZone) {
        Tweens::AnchorPosY(simit.get(), 50.0f, 0.5f).SetLoops(2, LoopType::Yoyo);
        Tweens::Rotate(simit.get(), {0.0f, 0.0f, 90.0f}, 1.0f).SetEase(Ease::Linear);
    } else {
        // With the pivot on the bottom edge the ring shrinks towards its foot, not its middle.
        simit->SetPivot({0.5f, 0.0f});
        Tweens::Scale(simit.get(), 0.0f, 1.0f);
    }
    Res(2.0f);
}

}  // namespace game
