#pragma once
// The base of every story actor. It sits beside an InteractibleObjectActor, receives that
// object's nine events through the hooks below (a derived actor overrides the ones it needs and
// calls the base first), and gives the default reaction to a success: remember the task
// officer, end the running touch, and make the object non-interactable.
//
// A derived actor that overrides Start must call InteractableObjectsActorAbstract::Start, or its
// hooks stay unwired.
#include <cfloat>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class InteractibleObjectActor;
class LevelActor;
class LevelTaskOfficer;

class InteractableObjectsActorAbstract : public Behaviour {
public:
    InteractableObjectsActorAbstract() = default;
    InteractableObjectsActorAbstract(const InteractableObjectsActorAbstract&) = default;

    Ref<LevelActor> relatedLvlActor;
    Ref<LevelTaskOfficer> relatedLevelTaskOfficer;
    Ref<InteractibleObjectActor> relatedInteractableActor;

    // Wires the hooks to the object on this scene object (nothing without one).
    void Start() override;
    virtual void ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer);
    virtual void SlideProcess(Vector2 slideVector) { (void)slideVector; }
    virtual void RotateProcess(float angleAddition) { (void)angleAddition; }
    virtual void PinchProcess(float currentPinchSize) { (void)currentPinchSize; }
    virtual void MovingProcess() {}
    virtual void GetBackProcess() {}
    virtual void TouchEndProcess() {}
    virtual void TouchStartProcess() {}
    virtual void SwipeProcess(Vector2 swipeVector) { (void)swipeVector; }

    // Hides the first, then shows the second.
    static void SwitchStates(GameObject* objectToDisable, GameObject* objectToEnable);
    // The screen boxes around the two rectangles overlap (boxes that only touch do not).
    static bool AreRectsOverlapping(const RectTransform* rectTransform1, const RectTransform* rectTransform2);
    // The running touch ends at the input officer's next reading.
    static void TouchForceStop();
    // Into [-180, 180]: -180 stays -180.
    static float NormalizeSignedAngle(float angle);

    // The nearest transform to `searcher` among the elements' transforms (null ones skipped; the
    // first listed wins a tie), or null.
    template <class T, class GetTransform>
    static Transform* FindTheClosestTarget(const Transform* searcher, const std::vector<T>& listToSearch,
                                           GetTransform&& getTransform) {
        if (!searcher) return nullptr;
        Transform* best = nullptr;
        float bestDistance = FLT_MAX;
        for (const T& element : listToSearch) {
            Transform* t = getTransform(element);
            if (!t || t->IsDestroyed()) continue;
            float d = Vector3::Distance(searcher->position(), t->position());
            if (d < bestDistance) {
                bestDistance = d;
                best = t;
            }
        }
        return best;
    }
};

}  // namespace game
