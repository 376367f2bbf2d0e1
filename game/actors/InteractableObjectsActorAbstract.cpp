/*
 * Start subscribes the virtual hooks to the events of the neighbouring object, and ObjectProcess
 * gives the shared answer to its success. The static helpers keep no state of their own;
 * TouchForceStop reaches the input officer through the current InputManager.
 */
#include "game/actors/InteractableObjectsActorAbstract.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/actors/GetInputOfficer.h"
#include "game/actors/InputManager.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelTaskOfficer.h"

namespace game {

void InteractableObjectsActorAbstract::Start() {
    auto* object = GetComponent<InteractibleObjectActor>();
    if (!object) return;
    // Each hook is called virtually, so the most derived actor's version runs.
    base::ListenerOptions mine{.owner = lifeToken()};
    // The lambdas hold a bare `this`, so each is registered with this actor's life token as its
    // owner.
    object->interactibleProcess.AddListener([this](LevelTaskOfficer* o) { ObjectProcess(o); }, mine);
    object->slideProcess.AddListener([this](Vector2 v) { SlideProcess(v); }, mine);
    object->rotateProcess.AddListener([this](float a) { RotateProcess(a); }, mine);
    object->movingProcess.AddListener([this] { MovingProcess(); }, mine);
    object->getBackProcess.AddListener([this] { GetBackProcess(); }, mine);
    object->touchEndProcess.AddListener([this] { TouchEndProcess(); }, mine);
    object->touchStartProcess.AddListener([this] { TouchStartProcess(); }, mine);
    object->swipeProcess.AddListener([this](Vector2 v) { SwipeProcess(v); }, mine);
    object->pinchProcess.AddListener([this](float s) { PinchProcess(s); }, mine);
    relatedInteractableActor = object;
}

void InteractableObjectsActorAbstract::ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) {
    relatedLevelTaskOfficer = _relatedLevelTaskOfficer;
    TouchForceStop();
    // A touch or an accepted swipe succeeds without clearing this flag itself, so it is cleared
    // here; the target test and the rotation snap have already done so.
    if (InteractibleObjectActor* object = relatedInteractableActor.get()) object->interactable = false;
}

void InteractableObjectsActorAbstract::SwitchStates(GameObject* objectToDisable, GameObject* objectToEnable) {
    if (objectToDisable) objectToDisable->SetActive(false);
    if (objectToEnable) objectToEnable->SetActive(true);
}

namespace {
struct Box {
    float left, right, bottom, top;
};
// Folds the four corners into an upright box, so a turned rectangle counts with all the space
// around it: a square of side 100 turned by 45 degrees gives a box about 141 wide.
Box ScreenBox(const RectTransform& rect) {
    auto corners = rect.GetWorldCorners();
    Box b{corners[0].x, corners[0].x, corners[0].y, corners[0].y};
    for (const Vector3& c : corners) {
        b.left = std::fmin(b.left, c.x);
        b.right = std::fmax(b.right, c.x);
        b.bottom = std::fmin(b.bottom, c.y);
        b.top = std::fmax(b.top, c.y);
    }
    return b;
}
}  // namespace

bool InteractableObjectsActorAbstract::AreRectsOverlapping(const RectTransform* rectTransform1,
                                                           const RectTransform* rectTransform2) {
    if (!rectTransform1 || !rectTransform2) return false;
    Box a = ScreenBox(*rectTransform1), b = ScreenBox(*rectTransform2);
    return b.right > a.left && b.left < a.right && b.top > a.bottom && b.bottom < a.top;
}

void InteractableObjectsActorAbstract::TouchForceStop() {
    InputManager* manager = InputManager::instance();
    if (GetInputOfficer* input = manager ? manager->getInputOfficer.get() : nullptr) input->forceEndTouch = true;
}

float InteractableObjectsActorAbstract::NormalizeSignedAngle(float angle) {
    // fmod keeps the sign of its input and leaves less than a full turn, so one correction is
    // enough: 270 becomes -90, -270 becomes 90, and 540 becomes 180 and stays.
    float a = std::fmod(angle, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a < -180.0f) a += 360.0f;
    return a;
}

}  // namespace game
