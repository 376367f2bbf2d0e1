/*
 * Small helpers for movement and lookup, plus a component that refreshes the sight's marks each
 * frame.
 */
#include "stories/Joe/JoeKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/RectTransform.h"
#include "game/kit/TriggerEmitter.h"

namespace game::joe {

void Chase(engine::RectTransform& element, Vector2 target, float speed) {
    Vector2 from = element.anchoredPosition();
    Vector2 d = target - from;
    if (d.magnitude() < 0.00001f) return;
    element.SetAnchoredPosition(from + d.normalized() * (speed * Time::deltaTime()));
}

TriggerEmitter* EmitterOf(const Ref<RectTransform>& element) {
    return element ? element->gameObject()->GetComponent<TriggerEmitter>() : nullptr;
}

void SightMarks::LateUpdate() {
    // Without a sight every mark is hidden; the null and active tests come before Contains, so it
    // is asked only about an existing, active object.
    for (const Mark& m : marks)
        if (m.mark) m.mark->SetActive(sight && m.object && m.object->activeInHierarchy() && sight->Contains(m.object.get()));
}

}  // namespace game::joe
