/*
 * Turns the 2D colliders under a screen point into raycast results, using the camera on the same
 * object. It is registered with the UISystem while active.
 */
#include "engine/ui/Physics2DRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Physics2DRaycaster::EngineActivated() { UISystem::Current().Register(this); }

void Physics2DRaycaster::EngineDeactivated() {
    if (auto* ui = Engine::Current().FindSystem<UISystem>()) ui->Unregister(this);
}

void Physics2DRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    Camera* cam = GetComponent<Camera>();
    // Without a live camera nothing is appended and earlier results stay.
    if (!cam || !cam->isLive()) return;
    Vector3 world = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    const Transform* ct = cam->transform();
    for (Collider2D* c : Physics2D::OverlapPointAll(Vector2(world))) {
        RaycastResult r;
        r.gameObject = c->gameObject();
        r.eventCamera = cam;
        // Depth along the view axis, not straight-line distance: a camera at z -10 facing +z sees
        // a collider at z 2 at distance 12.
        r.distance = Vector3::Dot(c->transform()->position() - ct->position(), ct->forward());
        // Numbering goes on from what the vector already holds: after three earlier results, the
        // first collider gets 3.
        r.depth = static_cast<int>(results.size());
        r.worldPosition = {world.x, world.y, c->transform()->position().z};
        r.screenPosition = screenPoint;
        results.push_back(std::move(r));
    }
}

}  // namespace engine
