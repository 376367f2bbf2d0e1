#pragma once
// What the levels of the story AlienInvasion share beyond the actor kit of the story AgentBubba.
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::alien {

// One axis of a move to the reference's world position (the actor kit's).
using agentbubba::MoveXTo;
using agentbubba::MoveYTo;

// A flash: scales up to `size` on all axes in `duration`, then back to nothing in `duration`.
Tween Flash(Transform* target, float size, float duration);

// The actor's touchable object takes input, or stops taking it (nothing without one).
void SetInteractable(const InteractableObjectsActorAbstract* actor, bool interactable);

// One swinging limb: its pivot, the pose it swings to, the angles it swings back to and the
// seconds of each half swing.
struct Swing {
    Ref<Transform> pivot;
    Ref<Transform> to;
    Vector3 back;
    float halfSwing = 0.5f;
};

// Every limb swings to its pose and back, together, without end.
Sequence SwingForever(const std::vector<Swing>& limbs);

// The listed object nearest to `from` (straight-line distance), or null: 5555 is the farthest an
// object may be, missing objects are skipped, and a tie keeps the one listed first.
GameObject* NearestWithinReach(const Transform* from, const std::vector<Ref<GameObject>>& objects);

}  // namespace game::alien

namespace stories::alien {

// A picture that starts invisible (alpha 0), for what a level fades in.
engine::GameObject* SeeThrough(engine::GameObject* go);

}  // namespace stories::alien
