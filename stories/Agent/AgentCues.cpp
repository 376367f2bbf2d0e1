#include "stories/Agent/AgentCues.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game::agent {

namespace {
void ShowIf(const Ref<GameObject>& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
}  // namespace

void MuzzleFlash::LateUpdate() {
    if (!shot || !muzzle) return;
    const bool leaving = Tweens::IsTweening(shot.get(), true) &&
                         (shot->position() - muzzle->position()).magnitude() <= reach;
    ShowIf(flash, leaving && shot->gameObject()->activeInHierarchy());
}

void ContactCue::LateUpdate() {
    bool touching = false;
    if (emitter && emitter->gameObject()->activeInHierarchy())
        for (GameObject* go : emitter->ObjectsInside())
            if (go && go->name() == other) touching = true;
    ShowIf(cue, touching);
}

bool PileLamp::Moving() const {
    for (const Ref<Rigidbody2D>& body : bodies) {
        if (!body) continue;
        const auto* drag = body->GetComponent<DraggableItem>();
        if (drag && drag->dragging) return true;
        if (!body->isKinematic() && body->velocity().magnitude() > 1.0f) return true;
    }
    return false;
}

void PileLamp::LateUpdate() {
    stillFor_ = Moving() ? 0.0f : stillFor_ + Time::deltaTime();
    ShowIf(lamp, stillFor_ >= settle);
}

}  // namespace game::agent
