/*
 * Steers a ring by presses and settles the level by the name of whatever the ring touches. Presses
 * on the water retarget the ring's tween, the detector's trigger switches the warning sign, and
 * the ring's own trigger decides the outcome. Once over is set, further presses and ring contacts
 * are ignored.
 */
#include "stories/SmithJoe/SmithJoe2.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoeKit.h"

namespace game {

namespace {
// Matches case-sensitively anywhere in the name, so mine2 and seamine count but Mine does not.
bool IsMine(const Collider2D& other) { return other.name().find("mine") != std::string::npos; }
}  // namespace

void SmithJoe2::Start() {
    detector->OnTriggerEnter2d.AddListener(this, &SmithJoe2::OnDetectorEnter);
    detector->OnTriggerExit2d.AddListener(this, &SmithJoe2::OnDetectorExit);
    btn->onPressExtended.AddListener(this, &SmithJoe2::OnPressed);
    if (auto* ring = simit->GetComponent<TriggerEmitter>()) ring->OnTriggerEnter2d.AddListener(this, &SmithJoe2::OnRingEnter);
}

void SmithJoe2::OnDetectorEnter(Collider2D& other) {
    if (IsMine(other)) level::Show(sign, true);
}

void SmithJoe2::OnDetectorExit(Collider2D& other) {
    if (IsMine(other)) level::Show(sign, false);
}

void SmithJoe2::OnPressed(PointerEventData* data) {
    if (over || !data) return;
    // The earlier trip has to go first, or two tweens would pull at one position; the new one
    // starts from wherever the ring is.
    Tweens::Kill(simit);
    Vector2 target = ExtensionMethods::ScreenToCanvasPoint(canvas.get(), data->position, false);
    // Speed based, so simitSpeed is units per second: at 300, the 672 units from (0, -700) to
    // (400, -160) take about 2.2 seconds.
    Tweens::AnchorPos(simit.get(), target, simitSpeed).SetSpeedBased().SetEase(Ease::Linear);
}

void SmithJoe2::OnRingEnter(Collider2D& other) {
    if (over) return;
    if (IsMine(other)) {
        over = true;
        Tweens::Kill(simit);
        exp->transform()->SetPosition(other.transform()->position());
        exp->SetActive(true);
        ExtensionMethods::Play(expAudio, false);
        smithjoe::Hop(simit.get(), 150.0f);
        Tweens::Rotate(simit.get(), {0.0f, 0.0f, 90.0f}, 1.0f).OnComplete([this] { Res(1.0f); });
    } else if (other.name() == "enemy") {
        over = true;
        Tweens::Kill(simit);
        Win(nullptr, 1.5f);
    }
}

}  // namespace game
