/*
 * Decides in each LateUpdate whether a sign is shown, from a shot's tween and distance or from the
 * colliders inside an emitter, and passes the answer to ShowIf.
 */
#include "stories/Agent/AgentCues.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/kit/TriggerEmitter.h"

namespace game::agent {

namespace {
// Acts only on a change, so it can be called in each frame.
void ShowIf(const Ref<GameObject>& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
}  // namespace

// The flash is hidden at once, so it must not be null.
MuzzleFlash* MuzzleFlash::Watch(GameObject* level, RectTransform* shot, RectTransform* muzzle, GameObject* flash,
                                float reach) {
    auto* cue = level->AddComponent<MuzzleFlash>();
    cue->shot = shot;
    cue->muzzle = muzzle;
    cue->flash = flash;
    cue->reach = reach;
    flash->SetActive(false);
    return cue;
}

void MuzzleFlash::LateUpdate() {
    if (!shot || !muzzle) return;
    const bool leaving = Tweens::IsTweening(shot.get(), true) &&
                         (shot->position() - muzzle->position()).magnitude() <= reach;
    ShowIf(flash, leaving && shot->gameObject()->activeInHierarchy());
}

void ContactCue::LateUpdate() {
    bool touching = false;
    // An inactive emitter counts as no contact, which hides the cue.
    if (emitter && emitter->gameObject()->activeInHierarchy())
        for (GameObject* go : emitter->ObjectsInside())
            if (go && go->name() == other) touching = true;
    ShowIf(cue, touching);
}

}  // namespace game::agent
