#pragma once
// Turns a canvas element about its own centre while its button (an IButton on the same object)
// is held: each frame the element turns by the finger's angle around the centre since the last
// frame. The angle accumulates (a full turn changes it by 360) unless clamped; with a negative
// angleMin it is first brought into -180..180 and then clamped.
#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace game {

class IButton;

class RotateableItem : public Behaviour {
public:
    RotateableItem() = default;
    RotateableItem(const RotateableItem&) = default;

    bool clampAngle = false;
    bool isScreenSpace = false;
    float angleMin = 0.0f;
    float angleMax = 0.0f;
    Ref<RectTransform> canvas;
    Ref<RectTransform> rt;
    Vector2 dragStartVec;

    // The current rotation in degrees; levels judge the answer by it.
    float angle() const { return angle_; }
    void SetAngle(float a) { angle_ = a; }
    // The press button on this object (found at the first frame).
    IButton* btn() const;
    void SetBtn(IButton* button);

    // Takes the angle afresh from the element's rotation (after a level turned it by code).
    void Init();
    // The element's position summed up to the canvas, canvas units.
    Vector2 anchoredPos() const { return GetWorldAnchoredPos(rt.get()); }
    Vector2 GetWorldAnchoredPos(RectTransform* rect) const;

    // What the editor does when the component is first added: a ButtonExtended where the object
    // has no button.
    void Reset();

    void Start() override;
    void Update() override;

private:
    Vector2 FingerPoint() const;
    float RotationZ() const;

    float angle_ = 0.0f;
    Ref<Behaviour> btn_;
};

}  // namespace game
