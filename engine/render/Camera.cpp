/*
 * Keeps the list of active cameras and converts points between screen, viewport and world space.
 * Activation appends a camera and deactivation removes it, and main and allCameras search that
 * shared list in order. Screen and world conversions both pass through viewport space, where (0.5,
 * 0.5) is the centre of the view.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Cameras in the order they went live; handles, so a camera freed without going dark first
// (or an engine that ended) reads as gone.
std::vector<Ref<Camera>>& Registry() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}
}  // namespace

void Camera::EngineActivated() { Registry().push_back(this); }

void Camera::EngineDeactivated() {
    auto& r = Registry();
    // Also sweeps out handles whose camera is already gone.
    std::erase_if(r, [this](const Ref<Camera>& c) { return !c || c.get() == this; });
}

Camera* Camera::main() {
    for (const Ref<Camera>& c : Registry())
        if (Camera* cam = c.get(); cam && cam->isLive() && cam->CompareTag("MainCamera")) return cam;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (const Ref<Camera>& c : Registry())
        if (Camera* cam = c.get(); cam && cam->isLive()) out.push_back(cam);
    return out;
}

float Camera::aspect() const {
    // Zero or less means unset. A screen without height falls back to 1, avoiding a division by
    // zero.
    if (aspect_ > 0.0f) return aspect_;
    int h = Screen::height();
    return h > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(h) : 1.0f;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    return {w > 0 ? s.x / w : 0.0f, h > 0 ? s.y / h : 0.0f, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
    // With size 5 and aspect 2, viewport (1, 0.5) becomes local (10, 0), the middle of the right
    // edge. Only position and rotation are applied, not the transform's scale.
    Vector3 local((v.x - 0.5f) * 2.0f * halfW, (v.y - 0.5f) * 2.0f * halfH, v.z);
    const Transform* t = transform();
    return t->position() + t->rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* t = transform();
    Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
    float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
    // Undoes ViewportToWorldPoint; a view with no extent on an axis reports its centre, 0.5.
    return {halfW != 0.0f ? local.x / (2.0f * halfW) + 0.5f : 0.5f,
            halfH != 0.0f ? local.y / (2.0f * halfH) + 0.5f : 0.5f, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

}  // namespace engine
