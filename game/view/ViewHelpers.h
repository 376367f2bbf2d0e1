#pragma once
// Small components that keep a layout right or remove an object from an animation event.
#include <vector>

#include "game/Prelude.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Keeps `target` at the distance from `followTarget` it had when this was enabled.
class FollowRectTransform : public Behaviour {
public:
    Ref<RectTransform> target, followTarget;
    Vector2 offset;

protected:
    void OnEnable() override;
    void LateUpdate() override;
};

// Moves its own canvas element down 50 units on very tall screens (width / height below 0.5).
class NotchTopScript : public Behaviour {
protected:
    void Start() override;
};

// No behaviour (kept for the scenes that carry it).
class SetExactSize : public Behaviour {};
class CrossPromoBannerScript : public Behaviour {};

// Draw order by height: lower items draw over higher ones (reverse: the other way).
class CanvasDepthSorter : public Behaviour {
public:
    std::vector<Ref<RectTransform>> items;
    bool reverse = false;

    // Fills `items` with the children's canvas elements in child order (the editor's reset).
    void Reset();

protected:
    void Update() override;
};

// World z follows world y + offset; once only for objects marked static.
class Depth : public Behaviour {
public:
    float offset = 0.0f;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Apply();
};

// Removes its object; animation events call Destroy.
class DestroySelf : public Behaviour {
public:
    void Destroy();
};

}  // namespace game
