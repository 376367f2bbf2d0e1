/*
 * Turns touch positions into the drag, target test, swipe, turn or pinch of one object and raises
 * the matching events. Start records the position, rotation and parent that a return goes back to,
 * so it has to run before the first return. Successes meet in TriggerInteractibleObjectProcess;
 * the target test and the rotation snap clear `interactable` before calling it, so neither
 * succeeds again until the flag is set once more.
 */
#include "game/actors/InteractibleObjectActor.h"

#include <cmath>

#include "base/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/actors/AccelerometerManager.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelItemAndInputManagementOfficer.h"
#include "game/actors/LevelTaskOfficer.h"

namespace game {

namespace {

float AngleOf(Vector2 v) { return std::atan2(v.y, v.x) * Mathf::Rad2Deg; }

// The shortest signed turn from one angle to another, in (-180, 180].
float ShortestDelta(float from, float to) {
    // From 170 to -170 the difference of -340 becomes 20, so crossing the seam at 180 counts as a
    // small turn and not as almost a full one.
    float d = std::fmod(to - from, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d > 180.0f) d -= 360.0f;
    return d;
}

Vector3 CentreOf(const RectTransform* rect, const Transform* fallback) {
    // The middle of the rect is used because a pivot away from the centre would put the
    // transform's position elsewhere.
    if (rect) return rect->TransformPoint(Vector3(rect->rect().center()));
    return fallback ? fallback->position() : Vector3::zero();
}

float FirstTwoTouchesDistance() {
    if (Input::touchCount() < 2) return 0.0f;
    return Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
}

}  // namespace

float InteractibleObjectActor::NormalizeSignedAngle(float angle) {
    float a = std::fmod(angle, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

float InteractibleObjectActor::ClampAngleWrap(float angle, float min, float max) {
    float a = NormalizeSignedAngle(angle);
    // With min 150 and max -150, an angle of 170 is inside and stays. 100 lies 50 from min and 110
    // from max, so it becomes 150.
    if ((a >= min && a <= 180.0f) || (a >= -180.0f && a <= max)) return a;
    float toMin = std::fabs(ShortestDelta(a, min));
    float toMax = std::fabs(ShortestDelta(a, max));
    return toMin < toMax ? min : max;
}

void InteractibleObjectActor::Start() {
    parentAtBeginning = transform()->parent();
    startPos = transform()->position();
    startEuler = transform()->eulerAngles();
    // Worked out once, in pixels: at a ratio of 0.05, a screen 2000 high adds 100 to the finger's
    // y.
    movementYOffSet = movementOffsetYScreenRatio * static_cast<float>(Screen::height());
    AssignTheRectTransforms();
    if (selectedItemType == ItemType::Accelerometer) {
        relatedAccelerometer = GetComponent<AccelerometerManager>();
        if (interactable && relatedAccelerometer) relatedAccelerometer->accelerometerON = true;
    }
}

LevelTaskOfficer* InteractibleObjectActor::ResolveTaskOfficer() {
    // A found officer is kept, so the scene is searched again only while the reference is empty.
    if (!relatedLevelTaskOfficer) relatedLevelTaskOfficer = FindObjectOfType<LevelTaskOfficer>();
    return relatedLevelTaskOfficer.get();
}

LevelItemAndInputManagementOfficer* InteractibleObjectActor::LevelInputOfficer() {
    LevelTaskOfficer* officer = ResolveTaskOfficer();
    LevelActor* level = officer ? officer->relatedLevelActor.get() : nullptr;
    return level ? level->levelItemAndInputManagementOfficer.get() : nullptr;
}

void InteractibleObjectActor::TriggerInteractibleObjectProcess() {
    LevelTaskOfficer* officer = ResolveTaskOfficer();
    interactibleProcess.Invoke(officer);
    if (objectProcessAudio) LevelActor::CheckIfSoundOnAndPlay(objectProcessAudio.get());
}

void InteractibleObjectActor::TouchStart() { touchStartProcess.Invoke(); }

void InteractibleObjectActor::MoveTheObject(Vector2 touchPos) {
    // Played once per pick-up: only a return to the start clears the flag, so an object left where
    // it was dropped stays silent on the next drag.
    if (!pickAudioPlayed && pickAudio) {
        pickAudioPlayed = true;
        LevelActor::CheckIfSoundOnAndPlay(pickAudio.get());
    }
    LevelItemAndInputManagementOfficer* level = LevelInputOfficer();
    // Borders set on the object itself win; the level's borders fill only the empty ones and are
    // then kept.
    if (level && (!leftBorder || !rightBorder || !topBorder || !bottomBorder)) {
        if (!leftBorder) leftBorder = level->leftBorder;
        if (!rightBorder) rightBorder = level->rightBorder;
        if (!topBorder) topBorder = level->topBorder;
        if (!bottomBorder) bottomBorder = level->bottomBorder;
    }
    // Under the parent of the level's own right border (whatever borders the object has), so the
    // dragged object is drawn over the level's pictures.
    if (level && level->rightBorder && transform()->parent() != level->rightBorder->parent())
        transform()->SetParent(level->rightBorder->parent(), true);
    Vector3 p{touchPos.x, touchPos.y + movementYOffSet, 0.0f};
    // An axis without both borders is not clamped.
    if (leftBorder && rightBorder)
        p.x = Mathf::Clamp(p.x, leftBorder->position().x + moveBorderOffset, rightBorder->position().x - moveBorderOffset);
    // The offset is already part of p.y, so the lower limit includes it too. With borders at 0 and
    // 1000, a margin of 25 and an offset of 50, y stays between 75 and 925.
    if (bottomBorder && topBorder)
        p.y = Mathf::Clamp(p.y, bottomBorder->position().y + moveBorderOffset + movementYOffSet,
                       topBorder->position().y - movementYOffSet - moveBorderOffset);
    transform()->SetPosition(p);
    // Raised after the move, so listeners read the new position.
    movingProcess.Invoke();
}

bool InteractibleObjectActor::SingleTargetTest() {
    GameObject* target = targetObject.get();
    if (!target) return false;
    const RectTransform* targetRect = targetObjectRect ? targetObjectRect.get() : target->rectTransform();
    Vector3 mine = CentreOf(objectRect.get(), transform());
    Vector3 theirs = CentreOf(targetRect, target->transform());
    distanceToTarget = Vector3::Distance(mine, theirs);
    // Both comparisons are strict: with a distance of 100, an ordinary drag succeeds at 99 and a
    // drag away at 101, but neither does at exactly 100.
    bool near = dragAwayMode ? distanceToTarget > targetPointAcceptableDistance
                             : distanceToTarget < targetPointAcceptableDistance;
    if (!near || !interactable) return false;
    // Cleared before the event, so a target test run from inside a listener does not find the
    // object still interactable and succeed a second time.
    interactable = false;
    TriggerInteractibleObjectProcess();
    return true;
}

bool InteractibleObjectActor::IsReachedTheTargetProcess() {
    if (multipleTargetObjects.empty()) return SingleTargetTest();
    // By index: a success may run actor code that edits the list.
    for (size_t i = 0; i < multipleTargetObjects.size(); ++i) {
        GameObject* candidate = multipleTargetObjects[i].get();
        if (!candidate) continue;
        // SingleTargetTest reads these two fields. After a success they still name the target that
        // was reached; after a miss they name the last candidate tried.
        targetObject = candidate;
        targetObjectRect = candidate->rectTransform();
        if (SingleTargetTest()) return true;
    }
    return false;
}

bool InteractibleObjectActor::SwipeAccepted(Vector2 v) const {
    // The vertical check wins when both are on. Only the size counts: with a threshold of 50, both
    // 60 and -60 pass. A negative threshold refuses every swipe, and with neither check on every
    // swipe passes.
    if (verticalSwipeCheck) return verticalSwipeThreshold >= 0.0f && std::fabs(v.y) >= verticalSwipeThreshold;
    if (horizontalSwipeCheck) return horizontalSwipeThreshold >= 0.0f && std::fabs(v.x) >= horizontalSwipeThreshold;
    return true;
}

void InteractibleObjectActor::SwipeObject(Vector2 swipeVector) {
    if (!SwipeAccepted(swipeVector)) return;
    // The success listeners finish before swipeProcess runs, so its listeners may find the object
    // already non-interactable.
    TriggerInteractibleObjectProcess();
    swipeProcess.Invoke(swipeVector);
}

void InteractibleObjectActor::SlideObject(Vector2 slideVector) { slideProcess.Invoke(slideVector); }

void InteractibleObjectActor::RotateObject(bool touchStart, bool touchMoved, bool touchEnded, Vector2 touchPos) {
    // The listener does the turning, so without one the whole step is skipped, the snap and its
    // success included.
    if (!rotateProcess.HasListeners()) return;
    Vector3 here = transform()->position();
    Vector2 rel = touchPos - Vector2(here.x, here.y);
    auto begin = [&] {
        rotationInitialized = true;
        prevTouchAngle = AngleOf(rel);
        snapTriggeredThisTouch = false;
        rotateProcess.Invoke(0.0f);
    };
    if (touchStart) {
        begin();
        return;
    }
    if (touchMoved) {
        float cur = AngleOf(rel);
        // A move with no start before it only records the angle; measuring from an old
        // prevTouchAngle would make the object jump.
        if (!rotationInitialized) {
            begin();
            return;
        }
        float prev = prevTouchAngle;
        prevTouchAngle = cur;
        float a = NormalizeSignedAngle(transform()->eulerAngles().z);
        // `a` is the present rotation and `angle` the wanted one; listeners get the difference.
        // With a at 30, a multiplier of 1 and a finger going from 170 to -170, angle is 50 and the
        // event carries 20.
        float angle = rotationMultiplier * ShortestDelta(prev, cur) + a;
        if (useRotationLimits) {
            float min = NormalizeSignedAngle(minRotationAngle);
            float max = NormalizeSignedAngle(maxRotationAngle);
            // Limits of 150 and 210 normalise to 150 and -150, so min > max marks a range that
            // passes through 180 and needs the wrapping clamp.
            angle = min <= max ? Mathf::Clamp(angle, min, max) : ClampAngleWrap(angle, min, max);
            if (useRotationSnap && !snapTriggeredThisTouch) {
                bool snap = false;
                float target = 0.0f;
                if (snapToMin && std::fabs(ShortestDelta(angle, min)) <= snapTolerance) {
                    snap = true;
                    target = min;
                } else if (snapToMax && std::fabs(ShortestDelta(angle, max)) <= snapTolerance) {
                    snap = true;
                    target = max;
                }
                if (snap) {
                    // Holds until the touch ends or a new one starts, so further moves of this
                    // touch turn the object freely instead of catching it at the limit again.
                    snapTriggeredThisTouch = true;
                    // The last turn goes out before the success, and also for an object that is
                    // not interactable; only the success depends on that flag.
                    rotateProcess.Invoke(target - a);
                    if (interactable) {
                        interactable = false;
                        TriggerInteractibleObjectProcess();
                    }
                    return;
                }
            }
        }
        rotateProcess.Invoke(angle - a);
        return;
    }
    if (touchEnded) {
        rotationInitialized = false;
        snapTriggeredThisTouch = false;
        rotateProcess.Invoke(0.0f);
    }
}

void InteractibleObjectActor::PinchObject(bool touchStart, bool touchMoved, bool, Vector3, Vector3) {
    if (touchStart) {
        pinchStartDistance = FirstTwoTouchesDistance();
        pinchProcess.Invoke(0.0f);
    } else if (touchMoved) {
        // The size is signed and not clamped: from a start of 200 with a maximum of 300, fingers
        // 350 apart give 0.5 and fingers 50 apart give -0.5.
        pinchCurrentDistance = FirstTwoTouchesDistance();
        // A zero pinchMaxDistance is a scene fault; report no pinch rather than infinity.
        pinchSize = pinchMaxDistance != 0.0f ? (pinchCurrentDistance - pinchStartDistance) / pinchMaxDistance : 0.0f;
        pinchProcess.Invoke(pinchSize);
    }
}

void InteractibleObjectActor::TouchEnd() {
    // The return comes first, so touchEndProcess listeners run after those of getBackProcess, with
    // the first parent already restored.
    if (getBackToStartPoint) GetBackStartPoint();
    touchEndProcess.Invoke();
}

void InteractibleObjectActor::GetBackStartPoint() {
    pickAudioPlayed = false;
    SetTheParentAtTheBeginning();
    Vector3 toPos = startPos, toEuler = startEuler;
    // Read at each return, so a return object that has moved since the last one is followed.
    if (GameObject* back = getBackPosObject.get()) {
        toPos = back->transform()->position();
        toEuler = back->transform()->eulerAngles();
    }
    Tweens::Move(transform(), toPos, 0.15f);
    Tweens::Rotate(transform(), toEuler, 0.15f);
    // Raised right after the tweens are set up, without waiting for them to finish.
    getBackProcess.Invoke();
}

void InteractibleObjectActor::SetTheParentAtTheBeginning() {
    // A null parent at the beginning was the scene root.
    if (transform()->parent() != parentAtBeginning.get()) transform()->SetParent(parentAtBeginning.get(), true);
}

void InteractibleObjectActor::TaskIsCompleted() {
    if (taskIsCompleted) return;
    LevelTaskOfficer* officer = ResolveTaskOfficer();
    if (!officer) {
        base::Log::Warning("[InteractibleObjectActor] " + name() + " has no LevelTaskOfficer to report '" + taskCode +
                           "' to");
        return;
    }
    // Set only once an officer is found, so a call that failed for lack of one can be repeated. It
    // is set before the report, so a report that leads back here stops at the first test.
    taskIsCompleted = true;
    officer->TaskIsCompleted(taskCode);
}

void InteractibleObjectActor::AssignTheRectTransforms() {
    objectRect = gameObject()->rectTransform();
    // With several targets this rect is replaced for each candidate during the target test.
    if (GameObject* target = targetObject.get()) targetObjectRect = target->rectTransform();
}

void InteractibleObjectActor::BecomeInteractable() {
    interactable = true;
    // Start looks the sensor up only for the Accelerometer kind, so for other kinds this is
    // usually empty.
    if (relatedAccelerometer) relatedAccelerometer->accelerometerON = true;
}

}  // namespace game
