#pragma once
// What several levels of the story Joe share (what every level shares is in game/core/Level.h).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {
class TriggerEmitter;
}

namespace game::joe {

// Moves an element towards a target anchored position by speed × frame time (not when closer
// than 0.00001).
void Chase(engine::RectTransform& element, Vector2 target, float speed);

// The element's trigger emitter, or null (no element, or no emitter on it).
TriggerEmitter* EmitterOf(const Ref<RectTransform>& element);

// Lights up what a sight covers: each mark is shown while its object is inside the sight's
// trigger, so the player sees when to shoot.
class SightMarks : public Behaviour {
public:
    struct Mark {
        Ref<GameObject> object, mark;
    };
    Ref<TriggerEmitter> sight;
    std::vector<Mark> marks;

protected:
    void LateUpdate() override;
};

}  // namespace game::joe
