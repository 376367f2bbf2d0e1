/*
 * Flies the helicopter to the right until it touches the tank and turns the two leg buttons into a
 * win or a loss. The trigger listeners keep isTouching current; Update uses it to hold the
 * helicopter still, and OnLeft to tell a winning kick from an early one. The flag over is shared
 * by Update and both legs, so the first outcome stands.
 */
#include "stories/Agent/Agent18.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Agent18::Start() {
    if (copter) {
        copterRT = copter->gameObject()->rectTransform();
        copter->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (other.name() == "tank") isTouching = true;
        });
        copter->OnTriggerExit2d.AddListener([this](Collider2D& other) {
            if (other.name() == "tank") isTouching = false;
        });
    }
    if (legLeft) legLeft->onPress.AddListener(this, &Agent18::OnLeft);
    if (legRight) legRight->onPress.AddListener(this, &Agent18::OnRight);
}

void Agent18::Update() {
    if (over || !copterRT) return;
    if (!isTouching) {
        Vector2 p = copterRT->anchoredPosition();
        p.x += copterSpeed * Time::deltaTime();
        copterRT->SetAnchoredPosition(p);
    }
    // Starting at x = -600 with 150 units a second, an unhindered flight passes 200 after about
    // 5.3 s.
    if (copterRT->anchoredPosition().x > 200.0f) {
        over = true;
        Res(0.0f);
    }
}

// Once the level has ended the legs do nothing: a kick after the win must not kill the agent,
// and one after the loss must not bring the helicopter down.
void Agent18::OnLeft() {
    if (over) return;
    if (isTouching && copterRT) {
        ExtensionMethods::Play(hitAudio, false);
        Tweens::AnchorPosY(copterRT.get(), -5000.0f, 200.0f).SetSpeedBased();
        Tweens::Rotate(copterRT.get(), {0.0f, 0.0f, 360.0f}, 1.0f, RotateMode::WorldAxisAdd)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Restart);
        level::Show(exp, true);
        // Also halts Update, which would otherwise resume the flight to the right once the falling
        // helicopter leaves the tank's trigger.
        over = true;
        Win(nullptr, 1.5f);
    }
    // Runs for an early kick too. That hides the tank together with its trigger zone, so the
    // helicopter finds nothing to stop at and flies on to the loss in Update.
    ExtensionMethods::ReplaceWith(tank.get(), tankLeft.get());
}

void Agent18::OnRight() {
    if (over) return;
    over = true;
    ExtensionMethods::ReplaceWith(tank.get(), tankRight.get());
    ExtensionMethods::ReplaceWith(agent.get(), agentDead.get());
    Res(0.0f);
}

}  // namespace game
