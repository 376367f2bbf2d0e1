/*
 * Builds tween steps, asks and reports tasks, and switches objects on or off, with missing objects
 * mostly tolerated. The tween builders fall back on Idle, so a sequence keeps its length when a
 * picture is absent. Work that runs later holds a Ref and tests it at that moment, not when it was
 * set up.
 */
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelTaskOfficer.h"

namespace game::fitnesswithbubba {

void TouchableAgain::Start() {
    auto* object = GetComponent<InteractibleObjectActor>();
    if (!object) return;
    Ref<InteractibleObjectActor> ref = object;
    // After the actor's own reaction, which switches the object off.
    object->interactibleProcess.AddListener(
        [ref](LevelTaskOfficer*) {
            // Even with no delay the switch is set from a tween callback, not inside the listener,
            // so the actor can finish its own handling first. The Ref is tested again because the
            // object may be gone by then.
            Tweens::DelayedCall(0.0f, [ref] {
                if (ref) ref->interactable = true;
            });
        },
        {.owner = lifeToken()});
}

// The empty callback does nothing; the delay before it is what fills the time in a sequence.
Tween Idle(float duration) {
    return Tweens::DelayedCall(duration, [] {});
}

void Report(InteractibleObjectActor* object) {
    if (object) object->TaskIsCompleted();
}

bool HasTask(const LevelTaskOfficer* officer, const std::string& code) {
    if (!officer) return false;
    return std::find(officer->taskList.begin(), officer->taskList.end(), code) != officer->taskList.end();
}

int OpenTasks(const LevelTaskOfficer* officer) { return officer ? static_cast<int>(officer->taskList.size()) : 0; }

void SetTouchable(InteractibleObjectActor* object, bool touchable) {
    if (object) object->interactable = touchable;
}

Tween LocalMoveTo(Transform* target, const Transform* reference, float duration) {
    if (!target || !reference) return Idle(duration);
    // The reference is read while the step is built, so moving it later does not change the goal.
    // Its local position is used unconverted, so both transforms should share a parent or an equal
    // frame.
    return Tweens::LocalMove(target, reference->localPosition(), duration);
}

Tween LocalRotateTo(Transform* target, const Transform* reference, float duration) {
    if (!target || !reference) return Idle(duration);
    return Tweens::LocalRotate(target, reference->localEulerAngles(), duration);
}

Transform* Of(const Ref<GameObject>& go) { return go ? go->transform() : nullptr; }

Tween ScaleStep(Transform* target, float to, float duration) {
    return target ? Tweens::Scale(target, to, duration) : Idle(duration);
}

Tween MoveStep(Transform* target, Vector3 to, float duration) {
    return target ? Tweens::Move(target, to, duration) : Idle(duration);
}

Tween RotateStep(Transform* target, Vector3 euler, float duration) {
    return target ? Tweens::Rotate(target, euler, duration) : Idle(duration);
}

Tween LocalRotateStep(Transform* target, Vector3 euler, float duration) {
    return target ? Tweens::LocalRotate(target, euler, duration) : Idle(duration);
}

void SetLocalPose(Transform* target, const Transform* reference) {
    if (!target || !reference) return;
    target->SetLocalPosition(reference->localPosition());
    target->SetLocalEulerAngles(reference->localEulerAngles());
}

void SetAllShown(const std::vector<Ref<GameObject>>& objects, bool shown) {
    for (const Ref<GameObject>& go : objects)
        if (go) go->SetActive(shown);
}

Sequence& AppendShown(Sequence& s, GameObject* go, bool shown) {
    // The callback may run long after this call, so it holds a Ref and skips an object destroyed
    // meanwhile.
    Ref<GameObject> ref = go;
    return s.AppendCallback([ref, shown] {
        if (ref) ref->SetActive(shown);
    });
}

}  // namespace game::fitnesswithbubba

namespace stories::fitnesswithbubba {

engine::GameObject* Clear(engine::GameObject* go) {
    // Only the alpha goes to zero; the image and the object stay active. The object itself must
    // not be null.
    if (auto* image = go->GetComponent<engine::Image>()) image->SetColor({1, 1, 1, 0});
    return go;
}

}  // namespace stories::fitnesswithbubba
