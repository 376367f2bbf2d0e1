#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Collider2D;
class Image;
}  // namespace engine

namespace game {

class DraggableItem;
class SwipeableItem;
class TriggerEmitter;

// Open the window and a fly comes in; once it hovers, the teacher swats it with the newspaper
// right onto the principal, who storms off and leaves the door open for Jack.
class PromDates2 : public LevelBase {
public:
    AudioClip principal, pickUp, kayma, pencere_kapama, ari_ucma, birlesme, principal_shout;
    std::vector<Ref<DraggableItem>> draggables;
    Ref<SwipeableItem> swippableWindow;
    Ref<Image> glassClosed, glassOpened;
    Ref<Image> fly;
    std::vector<Vector3> flyTargets;
    Ref<Transform> flyTarget;
    Ref<TriggerEmitter> teacher;
    Ref<Transform> teacherTargetPosition;
    Ref<Transform> upperArm;
    Ref<GameObject> idleArm, armWithPaper;
    Ref<Image> teacherFaceIdle, teacherFaceFly, teacherFaceEnd;
    Ref<RectTransform> principleHead;
    Ref<RectTransform> principleHand;
    Ref<Image> principleAngryTeeth;
    Ref<Transform> jack;
    Ref<Transform> jackTarget;
    Ref<RectTransform> jackHead;
    Ref<Image> jackFaceSad, jackFaceHappy;
    Ref<Image> doorClosed, doorOpen;

protected:
    void Start() override;

private:
    void OpenWindow();
    void FlyIn();
    void OnTeacher(Collider2D& other);
    void Swat();
};

}  // namespace game
