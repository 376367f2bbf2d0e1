#pragma once
// The small steps the later levels of the story BubbaNeedsFriends share on top of the actor kit
// of the story AgentBubba.
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace engine {
class Image;
}

namespace game {
class InteractableObjectsActorAbstract;
class LevelActor;
}  // namespace game

namespace game::nfl {

// One axis of a move to the reference's world position (the actor kit's).
using agentbubba::MoveXTo;
using agentbubba::MoveYTo;
// A circle's (or any picture's) colour change; a missing picture keeps the step's time.
Tween Paint(const std::vector<Ref<Image>>& pictures, size_t index, const Color& color, float duration);
// To the reference's place with `out`, back to `home` with `back`, `half` seconds each, forever
// (an empty sequence without a reference).
Sequence BounceForever(Transform* t, const Transform* to, Vector3 home, float half, Ease out, Ease back);

// A slide item's step: up or down with the finger (the slide vector is the previous touch point
// minus the current one), kept between two heights; x and depth stay.
void SlideVertically(Transform* t, Vector2 slideVector, float coefficient, float limit1, float limit2);
// A dropped item goes under its object's target and slides to its middle in 0.2 s.
void SettleInTarget(InteractableObjectsActorAbstract& item);
// Shows the object and lets its touchable object take input (nothing without one).
void ShowTouchable(GameObject* go);
// The world transform of the actor's drag target, or null.
Transform* TargetOf(const InteractableObjectsActorAbstract& actor);
// The object's picture turns fully lit (white, opaque); nothing to light keeps the step's time.
Tween LightUp(const GameObject* go, float duration);
// The object's local scale x, at once (nothing without one).
void SetScaleX(Transform* t, float x);
// The level the actor belongs to has been lost (its task officer's level, or the actor's own).
bool LevelLost(const InteractableObjectsActorAbstract& actor);

}  // namespace game::nfl

namespace stories::nfl {

// The picture starts fully transparent, for what a level fades in.
engine::GameObject* Invisible(engine::GameObject* go);

}  // namespace stories::nfl
