/*
 * A press on the button stores the vector from the element's centre to the finger and reads the
 * current angle. While the button is held, Update adds the signed angle between the stored vector
 * and the new one, writes the rotation and stores the new vector. Centre and finger are both taken
 * in canvas coordinates, so Start must have found the canvas and the element's rect.
 */
#include "game/kit/RotateableItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/IButton.h"

namespace game {

namespace {
// IButton is no component type itself, so each component is cast to it; the first live match wins,
// and null means there is none.
IButton* ButtonOn(const GameObject* go) {
    for (const auto& c : go->components())
        if (auto* b = dynamic_cast<IButton*>(c.get()); b && !c->IsDestroyed()) return b;
    return nullptr;
}
}  // namespace

IButton* RotateableItem::btn() const { return dynamic_cast<IButton*>(btn_.get()); }

// The button is held as its Behaviour side and cast back in btn(); one that is not a Behaviour is
// stored as null.
void RotateableItem::SetBtn(IButton* button) { btn_ = dynamic_cast<Behaviour*>(button); }

void RotateableItem::Reset() {
    if (!ButtonOn(gameObject())) gameObject()->AddComponent<ButtonExtended>();
}

float RotateableItem::RotationZ() const { return ExtensionMethods::ClampAngle0360(transform()->localEulerAngles().z); }

void RotateableItem::Init() { angle_ = RotationZ(); }

Vector2 RotateableItem::GetWorldAnchoredPos(RectTransform* rect) const {
    if (!rect) return Vector2::zero();
    Vector2 sum = rect->anchoredPosition();
    const Transform* stop = canvas ? canvas.get() : nullptr;
    // Stops below the canvas, whose own position is not added. An element at (10, 20) in a parent
    // at (100, 0) gives (110, 20).
    for (Transform* p = rect->parent(); p && p != stop; p = p->parent()) {
        if (auto* r = dynamic_cast<RectTransform*>(p)) {
            sum += r->anchoredPosition();
        } else {
            Vector3 l = p->localPosition();
            sum += Vector2(l.x, l.y);
        }
    }
    return sum;
}

Vector2 RotateableItem::FingerPoint() const {
    // The first touch; without one (a desktop), the mouse.
    Vector3 m = Input::mousePosition();
    Vector2 screen = Input::touchCount() > 0 ? Input::GetTouch(0).position : Vector2(m.x, m.y);
    return ExtensionMethods::ScreenToCanvasPoint(canvas.get(), screen, isScreenSpace);
}

void RotateableItem::Start() {
    rt = gameObject()->rectTransform();
    GameObject* c = GameObject::Find("Canvas");
    canvas = c ? c->rectTransform() : nullptr;
    SetBtn(ButtonOn(gameObject()));
    angle_ = RotationZ();
    if (IButton* b = btn())
        b->onPress.AddListener(
            [this] {
                dragStartVec = FingerPoint() - anchoredPos();
                angle_ = RotationZ();
            },
            {.owner = lifeToken()});
}

void RotateableItem::Update() {
    IButton* b = btn();
    if (!b || !b->isPressing()) return;
    Vector2 v = FingerPoint() - anchoredPos();
    angle_ += Vector2::SignedAngle(dragStartVec, v);
    if (clampAngle) {
        // With limits -45..45, a stored 350 becomes -10 and is kept; unconverted it would exceed
        // angleMax and snap to 45.
        if (angleMin < 0.0f) angle_ = ExtensionMethods::ClampAngle_180(angle_);
        if (angle_ < angleMin) angle_ = angleMin;
        else if (angle_ > angleMax) angle_ = angleMax;
    }
    transform()->SetLocalEulerAngles({0.0f, 0.0f, angle_});
    // The next frame measures from here; otherwise the same turn would be added again every frame.
    dragStartVec = v;
}

}  // namespace game
