#pragma once
// What several levels of the story SmithJoe share (what every level shares is in game/core/Level.h).
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace game {
class DraggableItem;
}

namespace game::smithjoe {

// Moves an element towards a target anchored position by speed × frame time (not when closer
// than 0.00001).
void Chase(RectTransform& element, Vector2 target, float speed);

// Hides every object of `from`, then shows every object of `to`.
void Swap(const std::vector<Ref<GameObject>>& from, const std::vector<Ref<GameObject>>& to);

// A hop of `height` up from where the element is and back, 0.5 s each way.
Tween Hop(RectTransform* element, float height);

// A brick let go above the floor falls to it and can then be picked up again; at or below the
// floor it stays where it was let go.
void DropToFloor(DraggableItem& drag, RectTransform& brick, float floorY);

// Flies `mover` onto `target` in `seconds`, following it as it moves: each frame the move starts
// again from where the mover is towards where the target is now, with the time that is left.
// `arrived` runs when the time is up, the mover then on the target.
Tween HomeOn(Transform* mover, Transform* target, float seconds, std::function<void()> arrived);

// Shows its mark while a condition of the level holds (a lamp, a light), so the player sees when.
class ShownWhile : public Behaviour {
public:
    Ref<GameObject> mark;
    std::function<bool()> condition;

protected:
    void LateUpdate() override;
};

// Lights the marks of the spots an object has come to: each mark is shown while the object's
// anchored position lies within `radius` of its spot, so the player sees where the object stands.
class ArrivalMarks : public Behaviour {
public:
    struct Mark {
        Ref<RectTransform> spot;
        Ref<GameObject> mark;
    };
    Ref<RectTransform> mover;
    std::vector<Mark> marks;
    float radius = 4.0f;

protected:
    void LateUpdate() override;
};

}  // namespace game::smithjoe
