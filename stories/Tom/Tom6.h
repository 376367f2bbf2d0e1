#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class ButtonExtended;

// Get the cheese out of the hat: turn the hat upside down by dragging around it, then shake it
// for two seconds.
class Tom6 : public Behaviour {
public:
    AudioClip cheeseFallAudio;
    Ref<RectTransform> canvas;
    Ref<ButtonExtended> hat;  // its object also carries a drag helper, off at first
    Ref<GameObject> cheese;
    Ref<Transform> cheeseFallPos;
    Ref<GameObject> mouseSad, mouseHappy;
    float shakeDurMax = 2.0f;
    float speedInc = 0.1f;

    Ref<RectTransform> hatRT;
    float speed = 0.0f;
    float shakeDur = 0.0f;

    // Canvas units from the canvas's anchored position, at its scale.
    Vector2 ScreenToCanvasPoint(Vector2 screenPoint) const;

protected:
    void Start() override;
    void Update() override;

private:
    Vector2 mousePosCanvas() const;
    void OnDragStarted();
    void OnDragEnded();
    bool hatPressing = false;
    Vector2 dragStartVec;
    Vector2 hatLastPos;
    bool isDragging = false;
    bool over = false;
};

}  // namespace game
