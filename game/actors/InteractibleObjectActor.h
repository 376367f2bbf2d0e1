#pragma once
// The touchable object of actor levels. The scene gives it a kind, a task code and (for drags) a
// target; the level's input officer feeds it the finger; it moves, tests its target, judges
// swipes, turns and pinches, and raises its events for the object's story actor. On success it
// raises interactibleProcess with the level's task officer; the actor decides what follows
// (usually an animation and TaskIsCompleted).
//
// Touch positions are screen pixels, and actor levels map world units one to one onto pixels,
// so positions here are world positions.
#include <functional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class RectTransform;
}  // namespace engine

namespace game {

class AccelerometerManager;
class LevelTaskOfficer;
class LevelItemAndInputManagementOfficer;

class InteractibleObjectActor : public Behaviour {
public:
    enum class ItemType { Touch = 0, DragAndDrop = 1, DragAndTouch = 2, SwipeOver = 3, Slide = 4, Accelerometer = 5,
                          Rotate = 6, Pinch = 7 };

    using InteractibleProcess = std::function<void(LevelTaskOfficer*)>;
    using SlideProcess = std::function<void(Vector2)>;
    using MovingProcess = std::function<void()>;
    using RotateProcess = std::function<void(float)>;
    using GetBackProcess = std::function<void()>;
    using TouchEndProcess = std::function<void()>;
    using TouchStartProcess = std::function<void()>;
    using SwipeProcess = std::function<void(Vector2)>;
    using PinchProcess = std::function<void(float)>;

    InteractibleObjectActor() = default;
    InteractibleObjectActor(const InteractibleObjectActor&) = default;

    // On success, with the level's task officer (null when the scene has none).
    Event<LevelTaskOfficer*> interactibleProcess;
    // Every move of a Slide object: previous minus current touch position.
    Event<Vector2> slideProcess;
    // Every drag step.
    Event<> movingProcess;
    // Every rotate step: the degrees to add to the object's rotation (the listener turns it).
    Event<float> rotateProcess;
    Event<> getBackProcess;
    Event<> touchEndProcess;
    Event<> touchStartProcess;
    // After an accepted swipe: end minus start.
    Event<Vector2> swipeProcess;
    // At pinch start (0) and every pinch move.
    Event<float> pinchProcess;

    Ref<LevelTaskOfficer> relatedLevelTaskOfficer;
    Ref<AccelerometerManager> relatedAccelerometer;
    std::string taskCode;
    Ref<GameObject> targetObject;
    std::vector<Ref<GameObject>> multipleTargetObjects;
    Ref<GameObject> getBackPosObject;
    bool getBackToStartPoint = false;
    bool taskIsCompleted = false;
    bool interactable = false;
    float targetPointAcceptableDistance = 100.0f;
    ItemType selectedItemType = ItemType::Touch;
    float movementOffsetYScreenRatio = 0.05f;
    float moveBorderOffset = 25.0f;
    float swipeAcceptMinDistance = 0.0f;
    bool verticalSwipeCheck = false;
    bool horizontalSwipeCheck = false;
    float verticalSwipeThreshold = 0.0f;
    float horizontalSwipeThreshold = 0.0f;
    Ref<Transform> leftBorder;
    Ref<Transform> rightBorder;
    Ref<Transform> topBorder;
    Ref<Transform> bottomBorder;
    bool dragAwayMode = false;
    Ref<RectTransform> objectRect;
    Ref<RectTransform> targetObjectRect;
    float distanceToTarget = 0.0f;
    Vector3 startPos;
    Vector3 startEuler;
    Ref<Transform> parentAtBeginning;
    float movementYOffSet = 0.0f;
    Ref<AudioSource> pickAudio;
    Ref<AudioSource> getBackAudio;
    Ref<AudioSource> objectProcessAudio;
    bool pickAudioPlayed = false;
    bool useRotationLimits = false;
    float minRotationAngle = 0.0f;
    float maxRotationAngle = 360.0f;
    float rotationMultiplier = 1.0f;
    float prevTouchAngle = 0.0f;
    bool rotationInitialized = false;
    bool useRotationSnap = false;
    float snapTolerance = 3.0f;
    bool snapToMin = true;
    bool snapToMax = true;
    bool snapTriggeredThisTouch = false;
    float pinchStartDistance = 0.0f;
    float pinchCurrentDistance = 0.0f;
    float pinchMaxDistance = 0.0f;
    float pinchSize = 0.0f;

    // The success step: the task officer (looked up in the scene when missing), then
    // interactibleProcess, then the success sound. It does not test `interactable`.
    void TriggerInteractibleObjectProcess();
    void TouchStart();
    void TouchObject() { TriggerInteractibleObjectProcess(); }
    void AccelerometerRelatedProcess() { TriggerInteractibleObjectProcess(); }
    void MoveTheObject(Vector2 touchPos);
    // Near its target (or one of its targets) while interactable: success, and true.
    bool IsReachedTheTargetProcess();
    void SwipeObject(Vector2 swipeVector);
    void SlideObject(Vector2 slideVector);
    void RotateObject(bool touchStart, bool touchMoved, bool touchEnded, Vector2 touchPos);
    // The two positions are not read: the first two touches are.
    void PinchObject(bool touchStart, bool touchMoved, bool touchEnded, Vector3 touch1Pos, Vector3 touch2Pos);
    void TouchEnd();
    void GetBackStartPoint();
    void SetTheParentAtTheBeginning();
    // Reports the task code to the task officer, once per object.
    void TaskIsCompleted();
    void AssignTheRectTransforms();
    void BecomeInteractable();

    // Into (-180, 180]: -180 becomes 180.
    static float NormalizeSignedAngle(float angle);
    // For limits that wrap through 180 (min > max): an angle outside [min, 180] and [-180, max]
    // goes to the nearer limit, the maximum on a tie.
    static float ClampAngleWrap(float angle, float min, float max);

    void Start() override;

private:
    // The task officer to report to: the one set at focus, else the scene's first.
    LevelTaskOfficer* ResolveTaskOfficer();
    LevelItemAndInputManagementOfficer* LevelInputOfficer();
    bool SingleTargetTest();
    bool SwipeAccepted(Vector2 v) const;
};

}  // namespace game
