/*
 * Registers event systems with the UISystem while they are active and passes pointer and hit
 * queries on to it. The component holds no pointer state of its own.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UISystem.h"

namespace engine {

EventSystem* EventSystem::current() {
    auto* ui = Engine::Current().FindSystem<UISystem>();
    return ui ? ui->currentEventSystem() : nullptr;
}

void EventSystem::EngineActivated() { UISystem::Current().Register(this); }

void EventSystem::EngineDeactivated() {
    if (auto* ui = Engine::Current().FindSystem<UISystem>()) ui->Unregister(this);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = UISystem::Current().FindPointer(pointerId);
    // A pointer id the UISystem does not know counts as not over anything.
    return data && data->pointerEnter;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    // Replaces what the vector held, unlike Physics2DRaycaster::Raycast, which appends.
    results = UISystem::Current().RaycastAll(eventData.position);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    return UISystem::Current().RaycastAll(screenPoint);
}

}  // namespace engine
