#pragma once
// An orthographic camera looking along its forward axis (+z unrotated). It sees a box
// 2 * orthographicSize high and that times the aspect wide, centred on its position; screen
// pixels run from (0, 0) at the bottom left to (Screen::width, Screen::height).
//
// A screen or viewport point's z is a distance along the camera's forward axis, so
// ScreenToWorldPoint((x, y, 10)) lies 10 units in front of the camera, and WorldToScreenPoint
// gives back that distance as z.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera : public Behaviour {
public:
    Camera() = default;
    Camera(const Camera&) = default;

    // The first live camera tagged "MainCamera", or null.
    static Camera* main();
    // Every live camera, in the order they went live.
    static std::vector<Camera*> allCameras();

    bool orthographic() const { return true; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // Width over height: the screen's unless set.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0.0f; }
    int pixelWidth() const;
    int pixelHeight() const;
    float depth = -1.0f;
    // What the main camera shows where nothing is drawn.
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;

protected:
    void EngineActivated() override;
    void EngineDeactivated() override;

private:
    float orthographicSize_ = 5.0f;
    float aspect_ = 0.0f;
};

}  // namespace engine
