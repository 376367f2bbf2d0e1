#pragma once
// Finding a touch by the pointer id the event system hands out (the touch's finger id). Finger
// ids are not touch indexes: once an earlier finger lifts, the touch of finger 1 is at index 0.
#include <optional>

#include "engine/input/Input.h"

namespace game {

inline std::optional<engine::Vector2> TouchPositionOf(int fingerId) {
    for (const engine::Touch& t : engine::Input::touches())
        if (t.fingerId == fingerId) return t.position;
    return std::nullopt;
}

}  // namespace game
