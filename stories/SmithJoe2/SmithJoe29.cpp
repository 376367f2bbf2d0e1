/*
 * Drives a sign towards the wagon roof and settles the level by whom it touches first. Start sets
 * the sign moving and listens for its contacts, Update plays a sound when its height crosses a
 * threshold, and OnSignEnter picks the loss or the win. The flag over is shared by the contact
 * handler and the end of the sign's run, so one outcome shuts out the other.
 */
#include "stories/SmithJoe2/SmithJoe29.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoe11.h"

namespace game {

void SmithJoe29::Start() {
    // Update reads signRT without a check, so it has to be set here.
    signRT = sign->transform()->asRect();
    // In the scene, from x 470 to -700 at 100 units a second, the run takes 11.7 s.
    Tweens::AnchorPosX(signRT.get(), signTarget->anchoredPosition().x, signSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .SetId(sign.get())
        .OnComplete([this] {
            if (!over) Res(0.0f);
        });
    sign->OnTriggerEnter2d.AddListener(this, &SmithJoe29::OnSignEnter);
}

void SmithJoe29::Update() {
    const float y = signRT->anchoredPosition().y;
    // At exactly -103 neither branch runs. The sign starts at -200 with the flag true, so no sound
    // plays until it is first raised past the threshold.
    if (isLevhaKisa && y > -103.0f) {
        isLevhaKisa = false;
        ExtensionMethods::Play(levHaUzaAudio, false);
    } else if (!isLevhaKisa && y < -103.0f) {
        isLevhaKisa = true;
        ExtensionMethods::Play(levHaKisalAudio, false);
    }
}

// The jump and the turn both last 1 s, so the returned turn also marks the end of the fall.
Tween SmithJoe29::KnockOff(RectTransform* who) {
    Tweens::AnchorJump(who, {who->anchoredPosition().x, -900.0f}, 150.0f, 1, 1.0f);
    return Tweens::Rotate(who, {0.0f, 0.0f, 360.0f}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
}

void SmithJoe29::OnSignEnter(Collider2D& other) {
    if (over) return;
    const std::string& name = other.name();
    Ref<RectTransform> who = other.transform()->asRect();
    if (name == "agent" || name == "Joe2") {
        ExtensionMethods::Play(hitHeadAudio, false);
        over = true;
        // Finds the run by the id given in Start. The vampire's branch leaves the sign moving, and
        // over keeps its arrival from causing a loss.
        Tweens::Kill(sign.get());
        if (sea) sea->SetEnabled(false);
        ExtensionMethods::WaitAndDo(this, 0.25f, [this, who] {
            ExtensionMethods::Play(fallAudio, false);
            if (who) KnockOff(who.get()).OnComplete([this] { Res(0.0f); });
        });
    } else if (name == "dracula") {
        ExtensionMethods::Play(hitHeadAudio, false);
        over = true;
        ExtensionMethods::WaitAndDo(this, 0.25f, [this, who] {
            if (who) KnockOff(who.get()).OnComplete([this] { Win(nullptr, 1.5f); });
            ExtensionMethods::Play(fallAudio, false);
        });
    }
}

}  // namespace game
