#pragma once
// What the actors of the story's later levels share beyond the story's kit: reporting and failing
// through the actor's own object and officer, sounds, look swaps and the loops their pictures run.
#include <optional>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class InteractableObjectsActorAbstract;
}  // namespace game

namespace game::fitnesswithbubba::acts {

// The actor's own object reports its task (once per object; nothing without one).
void Report(const InteractableObjectsActorAbstract* actor);
// The level is lost through the actor's task officer, the cross after `delay` (nothing without one).
void Fail(const InteractableObjectsActorAbstract* actor, float delay);
// Plays while sound is on.
void Play(AudioSource* source);
// Hides the first, then shows the second (either may be missing).
void Swap(GameObject* hide, GameObject* show);
void Swap(Transform* hide, Transform* show);
// The children of `container` shown one after another, then hidden one after another, `step`
// seconds each, without end (none without the container).
std::optional<Sequence> ShowHideLoop(Transform* container, float step);
// The target scales to `low` and back to `high`, `count` times, `step` seconds each half.
void AppendChews(Sequence& s, Transform* target, float low, float high, int count, float step);
// Put at `low`, then up to `high` and down again (0.1 s each) and a rest of 0.1 s, without end.
void JumpForever(Transform* t, const Transform* low, const Transform* high);

}  // namespace game::fitnesswithbubba::acts
