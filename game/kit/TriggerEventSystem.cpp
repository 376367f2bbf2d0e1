/*
 * A press looks for a drag item under the mouse and remembers it in lastItem; the release goes to
 * that same item, wherever the pointer is by then.
 */
#include "game/kit/TriggerEventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"

namespace game {

void TriggerEventSystem::Start() { mainCam = Camera::main(); }

void TriggerEventSystem::Update() {
    // While an item holds a press, further presses are not forwarded.
    if (Input::GetMouseButtonDown(0) && !lastItem) {
        DraggableItem* item = RaycastWithTransparency();
        lastItem = item;
        if (item) item->OnPointerDown(nullptr);
    }
    if (Input::GetMouseButtonUp(0) && lastItem) {
        // lastItem is emptied before the call, so it no longer names the item while OnPointerUp
        // runs.
        Ref<DraggableItem> item = lastItem;
        lastItem = nullptr;
        item->OnPointerUp(nullptr);
    }
}

DraggableItem* TriggerEventSystem::RaycastWithTransparency() {
    if (!mainCam) mainCam = Camera::main();
    Vector3 mouse = Input::mousePosition();
    Vector3 world = mainCam ? mainCam->ScreenToWorldPoint(mouse) : mouse;
    // With a zero direction the ray tests just the point under the mouse.
    std::vector<RaycastHit2D> hits = Physics2D::RaycastAll({world.x, world.y}, Vector2::zero());
    // Nearest first; hits equally near keep the physics order (front-most first).
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    for (const RaycastHit2D& hit : hits) {
        Collider2D* collider = hit.collider.get();
        if (!collider) continue;
        GameObject* go = collider->gameObject();
        auto* item = go->GetComponent<DraggableItem>();
        auto* image = go->GetComponent<Image>();
        // An image that is a raycast target is skipped, since the UI event system can deliver that
        // press itself.
        if (item && image && !image->raycastTarget) return item;
    }
    return nullptr;
}

}  // namespace game
