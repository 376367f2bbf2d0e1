#pragma once
// The root of a tree of canvas elements. A root canvas places its own RectTransform each frame:
// - ScreenSpaceOverlay: world units are screen pixels; the canvas sits at the screen centre with
//   a local scale of scaleFactor(), so one canvas unit is scaleFactor() pixels and the canvas is
//   Screen / scaleFactor() units large. Drawn over everything.
// - ScreenSpaceCamera: the same rectangle placed planeDistance in front of worldCamera, scaled so
//   that it fills the camera's view (a canvas unit is scaleFactor() pixels on screen). Without a
//   camera it behaves as an overlay.
// - WorldSpace: placed by its transform like any object; hit through worldCamera (or the main
//   camera).
// Scripts convert world units to canvas units with the canvas's local scale (x).
//
// Scaling: ConstantPixelSize uses the scale factor as set; ScaleWithScreenSize derives it from a
// reference resolution, matching width (0) or height (1) or between, logarithmically.
//
// A canvas inside another draws and hits as part of it, unless it overrides the sorting; then it
// sorts with its own sortingOrder among the canvases of the same kind. Disabling a canvas hides
// its whole tree (nothing in it is drawn or hit).
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiKind.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Behaviour {
public:
    Canvas() { SetKindTag(ui_kind::kCanvas); }
    Canvas(const Canvas&) = default;

    RenderMode renderMode() const;
    void SetRenderMode(RenderMode mode);
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);

    // The effective factor (a nested canvas reports its root's).
    float scaleFactor() const;
    // Constant pixel size with this factor.
    void SetScaleFactor(float factor);
    // Scale with the screen size against a reference resolution; match 0 follows the width, 1 the height.
    void SetReferenceResolution(Vector2 resolution, float matchWidthOrHeight);
    CanvasScaleMode scaleMode() const { return scaleMode_; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    float matchWidthOrHeight() const { return match_; }

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value);

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;
    // The camera that sees this canvas for hits and conversions; null for an overlay.
    Camera* eventCamera() const;
    // Drawn over everything, in screen pixels (an overlay, or a camera canvas without camera).
    bool isOverlay() const;

    // Places every live root canvas now (otherwise done at each frame's start).
    static void ForceUpdateCanvases();
    // Places this root canvas's rectangle from the screen, the scale and the camera.
    void UpdatePlacement();

protected:
    void EngineActivated() override;
    void EngineDeactivated() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    CanvasScaleMode scaleMode_ = CanvasScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    float match_ = 0.0f;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    // What the last overlay placement was made for.
    bool overlayPlaced_ = false;
    float placedWidth_ = 0.0f, placedHeight_ = 0.0f, placedScale_ = 0.0f;
    std::uint64_t placedEpoch_ = 0;
};

}  // namespace engine
