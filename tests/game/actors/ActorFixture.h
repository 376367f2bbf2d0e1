/*
 * BuildLevel assembles the whole scene in code, and ActorLevelTest registers it under the level's
 * scene name and opens it through the harness. Tests then send touches to objects by name and read
 * back the hooks journaled by FixtureActor, the officer's remaining task list and the effects
 * counted by name. A success travels from the object to FixtureActor::ObjectProcess, which hands
 * it back to the object as a completed task. An object's name, its task code and its entry in
 * AllTasks have to be the same string for this to work.
 */
#pragma once
// A small actor level standing in for "FitnessWithBubba1": one object of each item kind, each
// with a fixture actor that reports its task code at its success, on an overlay canvas that maps
// world units one to one onto pixels (as actor levels do). Objects are named after their kind.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/actors/AccelerometerManager.h"
#include "game/actors/GetInputOfficer.h"
#include "game/actors/InputManager.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelItemAndInputManagementOfficer.h"
#include "game/actors/LevelPreperationOfficer.h"
#include "game/actors/LevelTaskOfficer.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/GameManager.h"
#include "testkit/GameHarness.h"

namespace actortest {

using engine::GameObject;
using engine::Vector2;
using game::InteractibleObjectActor;
using Kind = InteractibleObjectActor::ItemType;

// Journals its hooks and reports the object's task at a success. Slide and pinch objects have
// no success of their own: enough sliding, or a wide enough pinch, makes one. Rotation steps
// turn the object.
class FixtureActor : public game::InteractableObjectsActorAbstract {
public:
    std::vector<std::string> calls;
    // Sums the lengths of the slides, not the net offset, and is not reset: 150 up and then 60
    // back down make 210, which passes the limit of 200.
    float slid = 0.0f;
    bool reportOnSuccess = true;

    void ObjectProcess(game::LevelTaskOfficer* officer) override {
        InteractableObjectsActorAbstract::ObjectProcess(officer);
        calls.push_back("Object");
        if (reportOnSuccess) relatedInteractableActor->TaskIsCompleted();
    }
    void SlideProcess(Vector2 v) override {
        calls.push_back("Slide");
        slid += v.magnitude();
        // The sum stays above 200 from then on, so without the interactable check each later slide
        // would ask for another success.
        if (slid > 200.0f && relatedInteractableActor->interactable) relatedInteractableActor->TriggerInteractibleObjectProcess();
    }
    void RotateProcess(float a) override {
        calls.push_back("Rotate");
        transform()->Rotate({0, 0, a});
    }
    void PinchProcess(float size) override {
        calls.push_back("Pinch");
        // With pinchMaxDistance at 200, a pinch from 100 to 160 pixels gives 0.3 and triggers
        // nothing, while opening by more than 100 pixels passes 0.5.
        if (size > 0.5f && relatedInteractableActor->interactable) relatedInteractableActor->TriggerInteractibleObjectProcess();
    }
    void MovingProcess() override { Note("Moving"); }
    void GetBackProcess() override { calls.push_back("GetBack"); }
    void TouchEndProcess() override { calls.push_back("TouchEnd"); }
    void TouchStartProcess() override { calls.push_back("TouchStart"); }
    void SwipeProcess(Vector2) override { calls.push_back("Swipe"); }

    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }

private:
    // Consecutive moves are noted once.
    void Note(const std::string& call) {
        // How many frames a drag lasts depends on its speed, so two moves in a row leave one
        // entry. A move after another hook is entered again.
        if (calls.empty() || calls.back() != call) calls.push_back(call);
    }
};

inline GameObject* Element(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size) {
    auto* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->SetAnchoredPosition(at);
    go->rectTransform()->SetSizeDelta(size);
    go->AddComponent<engine::Image>();
    return go;
}

// Sets what the kinds share; the caller adds the fields its kind needs, such as a target or
// limits. interactable must be on, or the slide and pinch hooks refuse to trigger.
inline InteractibleObjectActor* Actor(const std::string& name, engine::Transform* parent, Vector2 at, Kind kind,
                                      Vector2 size = {160, 160}) {
    GameObject* go = Element(name, parent, at, size);
    auto* object = go->AddComponent<InteractibleObjectActor>();
    object->selectedItemType = kind;
    object->taskCode = name;
    object->interactable = true;
    go->AddComponent<FixtureActor>();
    return object;
}

// BuildLevel copies this list into the officer, so tasks removed during a test are back when the
// level is built again.
inline const std::vector<std::string>& AllTasks() {
    static const std::vector<std::string> tasks{"Touch", "Drop", "Toucher", "Swipe", "Slide", "Tilt", "Dial", "Pinch"};
    return tasks;
}

// Runs at each load of the scene, also at the reload after a loss, so it has to build everything
// anew and keep nothing between runs.
inline void BuildLevel() {
    auto* canvasObject = GameObject::CreateUI("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    engine::Transform* canvas = canvasObject->transform();
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

    auto* levelObject = GameObject::Create("Level");
    auto* level = levelObject->AddComponent<game::LevelActor>();
    auto* tasks = levelObject->AddComponent<game::LevelTaskOfficer>();
    auto* dispatch = levelObject->AddComponent<game::LevelItemAndInputManagementOfficer>();
    auto* preparation = levelObject->AddComponent<game::LevelPreperationOfficer>();
    level->levelTaskOfficer = tasks;
    level->levelItemAndInputManagementOfficer = dispatch;
    level->levelPreperationOfficer = preparation;
    tasks->relatedLevelActor = level;
    tasks->taskList = AllTasks();
    dispatch->levelActor = level;
    preparation->levelActor = level;
    preparation->question = "question_FitnessWithBubba1";
    preparation->taskBalloonText = GameObject::CreateUI("Balloon", canvas)->AddComponent<engine::Text>();

    auto* inputObject = GameObject::Create("Input");
    auto* input = inputObject->AddComponent<game::GetInputOfficer>();
    input->touchable = true;
    inputObject->AddComponent<game::InputManager>()->getInputOfficer = input;

    // The drag area: the screen, its borders on the canvas itself.
    dispatch->leftBorder = Element("Left", canvas, {-540, 0}, {1, 1})->transform();
    // Positions count from the canvas centre, so 540 to each side and 960 up and down enclose 1080
    // by 1920 pixels, the same half sizes that Screen adds.
    dispatch->rightBorder = Element("Right", canvas, {540, 0}, {1, 1})->transform();
    dispatch->topBorder = Element("Top", canvas, {0, 960}, {1, 1})->transform();
    dispatch->bottomBorder = Element("Bottom", canvas, {0, -960}, {1, 1})->transform();
    for (auto* b : {dispatch->leftBorder.get(), dispatch->rightBorder.get(), dispatch->topBorder.get(),
                    dispatch->bottomBorder.get()})
        b->gameObject()->GetComponent<engine::Image>()->raycastTarget = false;

    // A parent other than Canvas lets tests see whether a drag has moved an object to a new
    // parent. No offset is set on it, so positions under either parent agree.
    engine::Transform* items = GameObject::CreateUI("Items", canvas)->transform();
    auto target = [&](const std::string& name, Vector2 at) {
        GameObject* t = Element(name, items, at, {160, 160});
        t->GetComponent<engine::Image>()->raycastTarget = false;
        return t;
    };
    // The objects are spaced so that they do not overlap: Touch spans 620 to 780 in height and
    // Drop 320 to 480. One placed over another would take its touches.
    Actor("Touch", items, {-350, 700}, Kind::Touch);
    auto* drop = Actor("Drop", items, {-350, 400}, Kind::DragAndDrop);
    drop->targetObject = target("DropTarget", {350, 400});
    // The target is 700 to the right. A drag of 250 straight down ends about 743 away from it, far
    // outside 150, and goes back to the start.
    drop->targetPointAcceptableDistance = 150.0f;
    drop->getBackToStartPoint = true;
    // A right border of its own, under another parent: a drag still goes under the level's.
    drop->rightBorder = Element("DropRight", items, {540, 0}, {1, 1})->transform();
    drop->rightBorder->gameObject()->GetComponent<engine::Image>()->raycastTarget = false;
    auto* toucher = Actor("Toucher", items, {-350, 100}, Kind::DragAndTouch);
    toucher->targetObject = target("TouchTarget", {350, 100});
    toucher->targetPointAcceptableDistance = 150.0f;
    auto* swipe = Actor("Swipe", items, {-350, -200}, Kind::SwipeOver);
    swipe->swipeAcceptMinDistance = 100.0f;
    swipe->horizontalSwipeCheck = true;
    swipe->horizontalSwipeThreshold = 150.0f;
    Actor("Slide", items, {350, -200}, Kind::Slide);
    auto* tilt = Actor("Tilt", items, {0, -450}, Kind::Accelerometer);
    auto* sensor = tilt->gameObject()->AddComponent<game::AccelerometerManager>();
    sensor->rotation = true;
    sensor->right = true;
    sensor->intensity = 0.5f;
    auto* dial = Actor("Dial", items, {-300, -700}, Kind::Rotate, {300, 300});
    // A turn of 100 degrees from 0 is held at 90, which lies on a limit, so the snap reports a
    // success.
    dial->useRotationLimits = true;
    dial->minRotationAngle = -90.0f;
    dial->maxRotationAngle = 90.0f;
    dial->useRotationSnap = true;
    dial->snapTolerance = 5.0f;
    auto* pinch = Actor("Pinch", items, {300, -700}, Kind::Pinch, {300, 300});
    pinch->pinchMaxDistance = 200.0f;
}

class ActorLevelTest : public testing::Test {
protected:
    void SetUp() override {
        h.scenes().Register("FitnessWithBubba1", [] { BuildLevel(); });
        h.Boot();
        // A fatal failure here skips the test body, which can therefore count on an opened level.
        ASSERT_TRUE(h.OpenLevel(game::Story::FitnessWithBubba, 1));
        h.Step();  // the level's first frame
    }

    testkit::InputDriver& input() { return h.input(); }
    // Looks the object up on each call, because a reload replaces the objects and a kept reference
    // would dangle. An unknown name throws with that name in the message.
    static InteractibleObjectActor& Object(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        if (!go) throw std::runtime_error("no object " + name);
        return *go->GetComponent<InteractibleObjectActor>();
    }
    static FixtureActor& ActorOf(const std::string& name) { return *Object(name).GetComponent<FixtureActor>(); }
    // Needs a loaded level, as the result is dereferenced at once; code that waits through a
    // reload has to call FindObjectOfType itself and check for null.
    static game::LevelActor& Level() { return *engine::FindObjectOfType<game::LevelActor>(); }
    static game::LevelTaskOfficer& Tasks() { return *engine::FindObjectOfType<game::LevelTaskOfficer>(); }
    // The tick ("Correct") and cross ("Wrong") effects alive now.
    static int EffectsNamed(const std::string& part) {
        int n = 0;
        for (auto* fx : engine::FindObjectsOfType<game::AutoDestroySelf>())
            n += fx->gameObject()->name().find(part) != std::string::npos;
        return n;
    }
    static int Ticks() { return EffectsNamed("Correct"); }
    static int Crosses() { return EffectsNamed("Wrong"); }
    static Vector2 Anchored(const std::string& name) { return GameObject::Find(name)->rectTransform()->anchoredPosition(); }
    // Moves the origin from the canvas centre to the screen corner: {-350, 400} becomes {190,
    // 1360}.
    static Vector2 Screen(Vector2 canvasPoint) { return Vector2(540, 960) + canvasPoint; }

    testkit::GameHarness h;
};

}  // namespace actortest
