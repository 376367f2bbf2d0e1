#pragma once
// What the levels of the story QuestForZorbelDragon share beyond the actor kit.
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace game::quest {

// Re-parents the item under the slot (keeping its world placement) and brings it to the slot's
// origin: local move and turn to zero and scale to one together, `duration` each; returns the
// scale tween.
Tween SnapInto(Transform* item, Transform* slot, float duration);

// One arc of a jump: appends the move to the reference's height and joins the turn to its
// rotation (both with `ease`) and the move to its x (default ease), `duration` each.
void AppendHop(Sequence& s, Transform* t, const Transform* ref, float duration, Ease ease);

// The faces of a fright and of the relief after it: the scared one swaps the calm brow and mouth
// for the scared ones; the glad one brings the calm brow back and swaps the scared mouth for a
// smile.
void ScaredFace(GameObject* calmBrow, GameObject* scaredBrow, GameObject* calmMouth, GameObject* scaredMouth);
void GladFace(GameObject* calmBrow, GameObject* scaredBrow, GameObject* scaredMouth, GameObject* smile);

// Getting into a boat: a move to the seat in `duration` (then `arrived`) and, meanwhile, the
// returned sequence, which waits `delay`, plays the sound and seats the passenger in the boat
// (world placement kept); more steps may be appended to it at once.
Sequence Board(Transform* passenger, Transform* seat, float duration, float delay, AudioSource* sound,
               std::function<void()> arrived);

// A face that turns glad: each first object hidden, each second one shown.
void SwapFace(GameObject* mouth1, GameObject* mouth2, GameObject* eyeBrow1, GameObject* eyeBrow2);

// Climbing into a seat: shrinks to the seat's world scale over `getInDuration` while moving to it
// over `moveDuration`; the returned sequence sits the figure in the seat (keeping its world
// placement) once the shrink is over and calls `seated` 0.2 s later.
Sequence ClimbIn(Transform* figure, Transform* seat, float moveDuration, float getInDuration,
                 std::function<void()> seated);

// The index of the place nearest to `from` (straight-line distance), or none: 5555 is the
// farthest a place may be, missing places are skipped, and a tie keeps the one listed first.
std::optional<size_t> NearestWithinReach(const Transform* from, const std::vector<const Transform*>& places);

// The reach of a swing or a roll over two figures, each hit once: the first figure inside the area
// and not yet hit is marked and returned (figure 1 before figure 2, at most one a frame), else null.
const RectTransform* FirstNewlyReached(const RectTransform* area, const RectTransform* figure1, bool& hit1,
                                       const RectTransform* figure2, bool& hit2);

}  // namespace game::quest
