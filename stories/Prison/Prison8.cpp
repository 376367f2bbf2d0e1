/*
 * Plays a digging race against two looping patrols. Update widens the tunnel while the button is
 * held, and the trigger listeners pause a patrol at a box or end the level when a guard's view
 * reaches Andy. Both endings set the shared over flag and kill the patrols, so whichever comes
 * first shuts out the other.
 */
#include "stories/Prison/Prison8.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tweens.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Prison8::Start() {
    patrol1_ = Patrol(cop1.get(), cop1Target.get(), cop1Speed);
    patrol2_ = Patrol(cop2.get(), cop2Target.get(), cop2Speed);
    Wire(cop1.get(), &patrol1_);
    Wire(cop2.get(), &patrol2_);
}

// Speed-based, so the third argument is units per second, not a duration: the first guard's 600
// units at 300 take 2 s a leg.
Tween Prison8::Patrol(RectTransform* cop, RectTransform* target, float speed) {
    // He looks ahead of him: at the end of every leg his view turns round.
    return Tweens::AnchorPos(cop, target->anchoredPosition(), speed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo)
        .OnStepComplete([cop] {
            if (auto* box = cop->gameObject()->GetComponent<BoxCollider2D>()) {
                const Vector2 o = box->offset();
                box->SetOffset({o.x, -o.y});
            }
        });
}

// The listeners keep the pointer, so it must point to a tween that outlives them, here a member of
// the level.
void Prison8::Wire(RectTransform* cop, Tween* patrol) {
    auto* emitter = cop->gameObject()->GetComponent<TriggerEmitter>();
    emitter->OnTriggerEnter2d.AddListener([this, patrol](Collider2D& other) {
        if (other.name() == "box") {
            patrol->Pause();
        } else if (other.name() == "andy") {
            // Once the tunnel is through nobody is caught any more.
            if (over) return;
            // Update returns early once over is set, so the digging loop has to be silenced here.
            AS->Stop();
            over = true;
            StopPatrols();
            Res(1.0f);
        }
    });
    emitter->OnTriggerExit2d.AddListener([patrol](Collider2D& other) {
        if (other.name() == "box") patrol->Play();
    });
}

void Prison8::StopPatrols() {
    patrol1_.Kill();
    patrol2_.Kill();
}

void Prison8::Update() {
    if (over) return;
    if (btn->isPressing()) {
        if (!AS->isPlaying()) AS->Play();
        const Vector2 size = tunnel->sizeDelta();
        // Letting go keeps the width reached: at 50 units a second, 500 takes 10 s of holding in
        // total.
        tunnel->SetSizeDelta({size.x + Time::deltaTime() * tunnelSpeed, size.y});
    } else if (AS->isPlaying()) {
        AS->Stop();
    }
    if (tunnel->sizeDelta().x >= tunnelMaxWidth) {
        AS->Stop();
        over = true;
        StopPatrols();
        Win(nullptr, 1.5f);
    }
}

}  // namespace game
