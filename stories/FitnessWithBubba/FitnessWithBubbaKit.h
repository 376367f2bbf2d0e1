#pragma once
// What the actors of the story FitnessWithBubba share beyond the actor kit of the story
// AgentBubba: reports, task-list questions and the local-pose tween steps of their loops.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class InteractibleObjectActor;
class LevelTaskOfficer;
}  // namespace game

namespace game::fitnesswithbubba {

// Scene wiring of an object that takes a tap after every success (a nudge, again and again): its
// touchable switch comes back on right after each one.
class TouchableAgain : public Behaviour {
public:
    void Start() override;
};

// Reports the object's task (nothing without one).
void Report(InteractibleObjectActor* object);
// The officer's task list holds the code (false without an officer).
bool HasTask(const LevelTaskOfficer* officer, const std::string& code);
// How many codes the officer's task list still holds (0 without an officer).
int OpenTasks(const LevelTaskOfficer* officer);
// The object takes input from now on, or stops (nothing without one).
void SetTouchable(InteractibleObjectActor* object, bool touchable);

// To the reference's local position or local turn; a missing target or reference keeps the step's
// time, so the rest of a sequence stays in step.
Tween LocalMoveTo(Transform* target, const Transform* reference, float duration);
Tween LocalRotateTo(Transform* target, const Transform* reference, float duration);
// The transform of an object (null without one).
Transform* Of(const Ref<GameObject>& go);
// A step that only takes its time.
Tween Idle(float duration);
// Tween steps that keep their time when the target is missing.
Tween ScaleStep(Transform* target, float to, float duration);
Tween MoveStep(Transform* target, Vector3 to, float duration);
Tween RotateStep(Transform* target, Vector3 euler, float duration);
Tween LocalRotateStep(Transform* target, Vector3 euler, float duration);
// Puts the target at once at the reference's local position and turn.
void SetLocalPose(Transform* target, const Transform* reference);
// Shows or hides every listed object that is there.
void SetAllShown(const std::vector<Ref<GameObject>>& objects, bool shown);
// A step of a sequence that shows or hides the object when the sequence gets there.
Sequence& AppendShown(Sequence& s, GameObject* go, bool shown);

}  // namespace game::fitnesswithbubba

namespace stories::fitnesswithbubba {

// A touch area that shows nothing itself: its looks are drawn by its children.
engine::GameObject* Clear(engine::GameObject* go);

}  // namespace stories::fitnesswithbubba
