#pragma once
// What the levels of the story BubbaNeedsFriends share beyond the actor kit of the story AgentBubba.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {
class InteractibleObjectActor;
class InteractableObjectsActorAbstract;
}  // namespace game

namespace game::nf {

// The world-space centre of an interface object's rectangle (its position without one).
Vector3 RectCentre(const Transform* t);

// The listed object nearest to `from` by `distance`; `farthest` is the distance to beat, missing
// objects are skipped and a tie keeps the one listed first.
GameObject* NearestOf(const Transform* from, const std::vector<Ref<GameObject>>& objects, float farthest,
                      Vector3 (*where)(const Transform*));
// An object's world position (the measure of NearestByPosition).
Vector3 WorldPosition(const Transform* t);
// World positions, from 5555: the pick of the levels' drops on one of several things.
GameObject* NearestByPosition(const Transform* from, const std::vector<Ref<GameObject>>& objects);

// Hides the first object, then shows the second (either may be missing).
void Swap(GameObject* hide, GameObject* show);

// The object takes input (or stops taking it); nothing without one.
void SetInteractable(InteractibleObjectActor* object, bool interactable);
void SetInteractable(const InteractableObjectsActorAbstract* actor, bool interactable);

// The object's drop target is cleared and `target` taken off its list of targets.
void ForgetTarget(InteractibleObjectActor* object, const GameObject* target);

// x cut to at most `right`, then to at least `left` (the left end wins when the two cross).
float ClampSlide(float x, float right, float left);

// A slide of the finger (previous minus current point) moves `moved` along x by `coefficient`
// world units a pixel, between `leftEnd` and the x of the actor's drop target.
void SlideAlong(Transform* moved, const InteractableObjectsActorAbstract& actor, Vector2 slide, float coefficient,
                float leftEnd);

// A running rat (its child 0 the body, the body's child 0 the tail): the body and tail take their
// first poses, then the body squashes and both swing to their second poses and back, 0.07 s a
// step, without end. Nothing without the rat's body, tail or poses.
std::optional<Sequence> RatRunLoop(Transform* rat, Transform* bodyRef1, Transform* bodyRef2, Transform* tailRef1,
                                   Transform* tailRef2);

// A dance: the object faces the other way, then back, a second each, without end (x is its
// local scale x when the dance starts).
Sequence FaceAboutLoop(Transform* t);

// The children of an object (none without it).
std::vector<Ref<GameObject>> ChildrenOf(const Transform* parent);
// Steps that show the objects one after the other, then hide them one after the other, with a
// pause of `step` after each.
void AppendShowThenHide(Sequence& s, const std::vector<Ref<GameObject>>& objects, float step);

// Two limbs swinging in turn without end: the first to its `out` pose, the second to its, the
// first back, the second back, `step` seconds each.
Sequence AlternateSwings(Transform* first, Transform* firstOut, Transform* firstBack, Transform* second,
                         Transform* secondOut, Transform* secondBack, float step);

// A turn to the reference's local rotation; a missing one keeps the step's time.
Tween LocalTurnTo(Transform* t, const Transform* reference, float duration);
// Child `index` of an object, or null.
Transform* ChildAt(const Transform* parent, int index);
// The object takes the reference's world position and rotation at once.
void PlaceAt(Transform* t, const Transform* reference);

}  // namespace game::nf

namespace stories::nf {

// Puts the actor on the object and links it, and the object's touchable part, to the level's
// officers, as the scenes of this story do for every actor.
// A clear picture that takes taps: a part of something drawn elsewhere.
engine::GameObject* HitArea(engine::Transform* parent, const std::string& name, engine::Vector2 at,
                            engine::Vector2 size);

// A limb hanging from its top, about which it turns.
engine::GameObject* Limb(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size);
// A running rat: its body (child 0) with its tail (the body's child 0), turning about its root.
engine::GameObject* Rat(engine::Transform* parent, engine::Vector2 at);
// A group of hidden drops, `count` of them, for a loop to show in turn.
engine::Transform* Drops(engine::Transform* parent, const std::string& name, engine::Vector2 at, int count,
                         engine::Vector2 size);

template <class T>
T* AddActor(engine::GameObject* go, const agentbubba::ActorScreen& a) {
    T* actor = go->AddComponent<T>();
    actor->relatedLvlActor = a.level;
    actor->relatedLevelTaskOfficer = a.tasks;
    if (auto* object = go->GetComponent<game::InteractibleObjectActor>()) object->relatedLevelTaskOfficer = a.tasks;
    return actor;
}

}  // namespace stories::nf
