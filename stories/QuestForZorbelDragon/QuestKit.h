#pragma once
// What the levels of the story QuestForZorbelDragon share beyond the actor kit.
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class Transform;
}

namespace game::quest {

// Re-parents the item under the slot (keeping its world placement) and brings it to the slot's
// origin: local move and turn to zero and scale to one together, `duration` each; returns the
// scale tween.
Tween SnapInto(Transform* item, Transform* slot, float duration);

// One arc of a jump: appends the move to the reference's height and joins the turn to its
// rotation (both with `ease`) and the move to its x (default ease), `duration` each.
void AppendHop(Sequence& s, Transform* t, const Transform* ref, float duration, Ease ease);

}  // namespace game::quest
