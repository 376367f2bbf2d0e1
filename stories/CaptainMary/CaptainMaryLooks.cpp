/*
 * Shared helpers that change how scene objects look: two act once when called, while the aim cue
 * is worked out afresh in every LateUpdate.
 */
#include "stories/CaptainMary/CaptainMaryLooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"

namespace game::mary {

void Swap(const std::vector<Ref<GameObject>>& from, const std::vector<Ref<GameObject>>& to) {
    // Hiding comes first, so an object in both lists ends up shown.
    for (const Ref<GameObject>& go : from)
        if (go) go->SetActive(false);
    for (const Ref<GameObject>& go : to)
        if (go) go->SetActive(true);
}

void Topple(RectTransform* man) {
    if (!man) return;
    Tweens::AnchorPosY(man, -50.0f, 0.5f).SetRelative();
    Tweens::Rotate(man, {0.0f, 0.0f, 90.0f}, 0.5f);
}

void AimCue::LateUpdate() {
    if (!cue) return;
    bool on = muzzle && target && trigger && trigger->interactable && target->isActiveAndEnabled();
    if (on) {
        const Vector3 aim = muzzle->right();
        const Vector3 to = target->transform()->position() - muzzle->position();
        // Depth is left out of the angle; at the default tolerance, 2 degrees off shows the cue
        // and exactly 2.5 does not.
        on = Vector2::Angle({aim.x, aim.y}, {to.x, to.y}) < tolerance;
    }
    if (cue->activeSelf() != on) cue->SetActive(on);
}

}  // namespace game::mary
