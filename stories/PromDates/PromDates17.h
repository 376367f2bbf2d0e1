#pragma once
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class CanvasGroup;
class Collider2D;
class RectTransform;
}  // namespace engine

namespace game {

class SwipeableItem;
class TriggerEmitter;

// Six friends and one small car: swipe it into a long one, then bring the officer to drive.
class PromDates17 : public LevelBase {
public:
    Ref<SwipeableItem> carSwipeable;
    Ref<RectTransform> car;
    Ref<CanvasGroup> carExtras;
    Ref<GameObject> carOpenDoor;
    Ref<TriggerEmitter> carEmitter;
    Ref<Transform> officer, officerTarget;
    Ref<Transform> jack, jackTarget, tiffany, tiffanyTarget, megan, meganTarget;
    Ref<Transform> lee, leeTarget, regina, reginaTarget, derek, derekTarget;

protected:
    void Start() override;

private:
    void OnCarSwiped();
    void OnItemAddedOfficer(Collider2D& other);
    void MoveAndDisappear(Transform* moveable, Transform* target);
};

}  // namespace game
