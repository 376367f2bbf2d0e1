/*
 * Keeps a canvas registered with the UISystem while it is active, and sizes and places the root
 * canvas from the screen, the scale and the camera. Render mode, scale and camera are read from
 * the topmost canvas, so nested ones follow it. Setters that affect placement call UpdatePlacement
 * at once on a live root, and those that affect draw order call World::TouchStructure.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Canvas::EngineActivated() {
    UISystem::Current().Register(this);
    if (isRootCanvas()) UpdatePlacement();
}

void Canvas::EngineDeactivated() {
    if (auto* ui = Engine::Current().FindSystem<UISystem>()) ui->Unregister(this);
}

RenderMode Canvas::renderMode() const {
    const Canvas* root = rootCanvas();
    return root ? root->renderMode_ : renderMode_;
}

// The event system keeps the draw order until the hierarchy changes; these change it too.
void Canvas::SetSortingOrder(int order) {
    sortingOrder_ = order;
    World::TouchStructure();
}

void Canvas::SetOverrideSorting(bool value) {
    overrideSorting_ = value;
    World::TouchStructure();
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    // Forces the next overlay placement to write the rectangle, even if the screen and the scale
    // are as they were.
    overlayPlaced_ = false;
    World::TouchStructure();
    if (isLive() && isRootCanvas()) UpdatePlacement();
}

Camera* Canvas::worldCamera() const { return worldCamera_.get(); }

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    World::TouchStructure();
    if (isLive() && isRootCanvas()) UpdatePlacement();
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance_ = distance;
    if (isLive() && isRootCanvas()) UpdatePlacement();
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    // The root is its own root, so this forwards at most once.
    if (root && root != this) return root->scaleFactor();
    if (scaleMode_ == CanvasScaleMode::ConstantPixelSize) return scaleFactor_;
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // A zero or negative size would make the logarithms below infinite or undefined, so the scale
    // falls back to 1.
    if (w <= 0 || h <= 0 || referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1.0f;
    // Averaging logarithms makes doubling and halving cancel out. With an 800x600 reference on a
    // 1600x600 screen, logW is 1 and logH is 0; a match of 0.5 gives 2^0.5, about 1.41.
    float logW = std::log2(w / referenceResolution_.x);
    float logH = std::log2(h / referenceResolution_.y);
    return std::exp2(Mathf::LerpUnclamped(logW, logH, Mathf::Clamp01(match_)));
}

void Canvas::SetScaleFactor(float factor) {
    scaleMode_ = CanvasScaleMode::ConstantPixelSize;
    // Kept above zero because UpdatePlacement divides the screen size by it.
    scaleFactor_ = factor > 0.0f ? factor : 0.0001f;
    if (isLive() && isRootCanvas()) UpdatePlacement();
}

void Canvas::SetReferenceResolution(Vector2 resolution, float matchWidthOrHeight) {
    scaleMode_ = CanvasScaleMode::ScaleWithScreenSize;
    referenceResolution_ = resolution;
    match_ = matchWidthOrHeight;
    if (isLive() && isRootCanvas()) UpdatePlacement();
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    // Goes on to the top without stopping, so the outermost canvas wins, not the nearest.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return const_cast<Canvas*>(root);
}

RectTransform* Canvas::rectTransform() const { return gameObject()->rectTransform(); }

bool Canvas::isOverlay() const {
    const Canvas* root = rootCanvas();
    return root->renderMode_ == RenderMode::ScreenSpaceOverlay ||
           (root->renderMode_ == RenderMode::ScreenSpaceCamera && !root->worldCamera_);
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->isOverlay()) return nullptr;
    // Only a world-space canvas falls back to the main camera; a camera canvas without one counts
    // as an overlay and has already returned null.
    if (root->renderMode_ == RenderMode::WorldSpace && !root->worldCamera_) return Camera::main();
    return root->worldCamera_.get();
}

void Canvas::ForceUpdateCanvases() {
    if (auto* ui = Engine::Current().FindSystem<UISystem>()) ui->PlaceCanvases();
}

void Canvas::UpdatePlacement() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const float s = scaleFactor();
    rt->SetPivot({0.5f, 0.5f});
    // Size and scale cancel out: a 1920x1080 screen at scale 2 gives 960x540 units, which the
    // local scale of 2 brings back to 1920x1080 pixels.
    rt->SetSizeDelta({w / s, h / s});
    Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;
    if (!cam) {
        // Placed every frame: nothing to do while the screen, the scale and the rectangle stay.
        if (overlayPlaced_ && w == placedWidth_ && h == placedHeight_ && s == placedScale_ &&
            !rt->PlacedSince(placedEpoch_))
            return;
        rt->SetPosition({w / 2.0f, h / 2.0f, 0.0f});
        rt->SetRotation(Quaternion::identity());
        rt->SetLocalScale({s, s, 1.0f});
        overlayPlaced_ = true;
        placedWidth_ = w;
        placedHeight_ = h;
        placedScale_ = s;
        // Read after the setters above, so the next call compares against the state this placement
        // left.
        placedEpoch_ = Transform::placementEpoch();
        return;
    }
    // If the camera goes away later, the overlay branch must write the rectangle again instead of
    // trusting its old record.
    overlayPlaced_ = false;
    const Transform* ct = cam->transform();
    // The view is twice orthographicSize high: a size of 5 on a 1000 pixel high screen gives 0.01
    // units per pixel, so a scale factor of 2 becomes a local scale of 0.02.
    float unitsPerPixel = h > 0 ? 2.0f * cam->orthographicSize() / h : 1.0f;
    rt->SetPosition(ct->position() + ct->forward() * planeDistance_);
    rt->SetRotation(ct->rotation());
    rt->SetLocalScale({s * unitsPerPixel, s * unitsPerPixel, s * unitsPerPixel});
}

}  // namespace engine
