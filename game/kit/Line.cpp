/*
 * LateUpdate refreshes each end from its target, if set, then derives position, width and
 * direction from the two ends; a target therefore overrides an end set by SetEndPosToMouse.
 */
#include "game/kit/Line.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace game {

Line* Line::Init(RectTransform* canvasRect) {
    canvas = canvasRect;
    rt = gameObject()->rectTransform();
    return this;
}

void Line::SetEndPosToMouse() {
    Vector3 mouse = Input::mousePosition();
    Camera* cam = Camera::main();
    Vector3 world = cam ? cam->ScreenToWorldPoint(mouse) : mouse;
    endPos = {world.x, world.y};
}

void Line::LateUpdate() {
    if (startTarget) {
        Vector3 p = startTarget->position();
        startPos = {p.x, p.y};
    }
    if (endTarget) {
        Vector3 p = endTarget->position();
        endPos = {p.x, p.y};
    }
    transform()->SetPosition({startPos.x, startPos.y, 0.0f});
    RectTransform* rect = rt ? rt.get() : gameObject()->rectTransform();
    float s = canvas ? canvas->localScale().x : 1.0f;
    if (s == 0.0f) s = 1.0f;
    // Ends 3 world units apart at canvas scale 0.01 give a width of 300; the height is kept.
    if (rect) rect->SetSizeDelta({Vector2::Distance(endPos / s, startPos / s), rect->sizeDelta().y});
    Vector2 along = endPos - startPos;
    // Coinciding ends have no direction, so the last rotation stays.
    if (along.sqrMagnitude() > 0.0f) transform()->SetRight({along.x, along.y, 0.0f});
}

}  // namespace game
