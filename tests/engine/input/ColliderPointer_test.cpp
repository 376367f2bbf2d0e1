/*
 * Checks how a touch on the screen reaches 2D colliders: as mouse callbacks, as pointer events
 * once the camera has a raycaster, and as a trigger contact when a canvas element is dragged onto
 * another. Helper behaviours write what they hear into one journal owned by the fixture, and the
 * tests compare its contents in order. Each test builds its objects, runs one step and only then
 * drives input.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "testkit/core/InputDriver.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Writes each callback as "object.Event", for example "Rock.MouseDown". The journal pointer has to
// be set before the first callback arrives, because Note uses it without a check.
class MouseJournal : public Behaviour {
public:
    uitest::Journal* journal = nullptr;
    void OnMouseEnter() override { Note("MouseEnter"); }
    void OnMouseExit() override { Note("MouseExit"); }
    void OnMouseDown() override { Note("MouseDown"); }
    void OnMouseDrag() override { Note("MouseDrag"); }
    void OnMouseUp() override { Note("MouseUp"); }
    void OnMouseUpAsButton() override { Note("MouseUpAsButton"); }
    void OnTriggerEnter2D(Collider2D& other) override { Note("TriggerEnter:" + other.name()); }

private:
    void Note(const std::string& e) { journal->push_back(name() + "." + e); }
};

// Journals the press under its number; may do something then.
class NumberedPress : public Behaviour {
public:
    uitest::Journal* journal = nullptr;
    int number = 0;
    // Runs inside the press callback, after the number is journaled, so whatever it changes takes
    // effect in the middle of the dispatch.
    std::function<void()> then;
    void OnMouseDown() override {
        journal->push_back(std::to_string(number));
        if (then) then();
    }
};

// Follows the mouse from press to release.
class PointerFollower : public EventTrigger {
public:
    bool dragging = false;
    void OnPointerDown(PointerEventData*) override { dragging = true; }
    void OnPointerUp(PointerEventData*) override { dragging = false; }
    void Update() override {
        // Screen pixels are used directly as a world position. That suits an element on the
        // canvas, but not a sprite seen by the camera at 100 pixels a unit.
        if (dragging) transform()->SetPosition(Input::mousePosition());
    }
};

class ColliderPointerTest : public uitest::UiTest {
protected:
    Camera* camera = nullptr;
    testkit::InputDriver drive{h};

    void SetUp() override {
        UiTest::SetUp();
        auto* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        // The orthographic size is half the view height: 2 * 9.6 = 19.2 units over 1920 pixels.
        camera->SetOrthographicSize(9.6f);  // 100 pixels a unit on the 1080 x 1920 screen
    }
    GameObject* Sprite(const std::string& name, Vector2 at) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition({at.x, at.y, 0});
        go->AddComponent<BoxCollider2D>();
        auto* j = go->AddComponent<MouseJournal>();
        j->journal = &journal;
        return go;
    }
};

TEST_F(ColliderPointerTest, MouseCallbacksReachTheColliderUnderTheFirstTouch) {
    Sprite("Rock", {0, 0});
    Sprite("Tree", {3, 0});
    h.Step();
    drive.Tap(kCentre);
    EXPECT_THAT(journal, ElementsAre("Rock.MouseEnter", "Rock.MouseDown", "Rock.MouseUp", "Rock.MouseUpAsButton",
                                     "Rock.MouseExit"));

    journal.clear();
    // 300 pixels are 3 units, so the drag ends on Tree. Rock keeps hearing MouseDrag after its
    // MouseExit, while Tree gets an enter and an exit but neither a down nor an up.
    drive.Drag(kCentre, kCentre + Vector2(300, 0), 2 * testkit::kFrame);
    EXPECT_THAT(journal, ElementsAre("Rock.MouseEnter", "Rock.MouseDown", "Rock.MouseExit", "Rock.MouseDrag",
                                     "Tree.MouseEnter", "Rock.MouseDrag", "Rock.MouseDrag", "Rock.MouseDrag",
                                     "Rock.MouseDrag", "Rock.MouseUp", "Tree.MouseExit"))
        << "the press stays with the rock; no click where it was not released";

    journal.clear();
    // Only the behaviour is switched off; the collider stays under the touch.
    GameObject::Find("Rock")->GetComponent<MouseJournal>()->SetEnabled(false);
    drive.Tap(kCentre);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(ColliderPointerTest, ARaycasterOnTheCameraLetsCollidersTakePointerEventsBehindTheCanvas) {
    auto* rock = Sprite("Rock", {0, 0});
    Watch(rock);
    h.Step();
    drive.Tap(kCentre);
    // The rock carries a MouseJournal as well, which writes to the same journal, so the check
    // filters for clicks.
    EXPECT_THAT(Only({"Click"}), IsEmpty()) << "without a raycaster colliders take no pointer events";

    camera->gameObject()->AddComponent<Physics2DRaycaster>();
    drive.Tap(kCentre);
    EXPECT_THAT(Only({"Click"}), ElementsAre("Rock.Click"));
    auto hits = EventSystem::current()->RaycastAll(kCentre);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].eventCamera.get(), camera);

    journal.clear();
    Box("Panel", {0, 0}, {200, 200});
    drive.Tap(kCentre);
    EXPECT_THAT(Only({"Click"}), IsEmpty()) << "the canvas is in front";
    // Both the panel and the rock are hit; being in front decides who gets the click, not who is
    // listed.
    EXPECT_EQ(EventSystem::current()->RaycastAll(kCentre).size(), 2u);
}

TEST_F(ColliderPointerTest, DraggingACanvasElementOntoATriggerRaisesTheContact) {
    auto* piece = Box("Trap", {-300, -500}, {100, 100});
    piece->AddComponent<PointerFollower>();
    piece->AddComponent<BoxCollider2D>()->SetSizeToRect(true);
    // Kinematic, so the position comes from PointerFollower and not from forces in the simulation.
    piece->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* target = GameObject::CreateUI("trapTrig", canvas->transform());
    target->rectTransform()->SetAnchoredPosition({250, 400});
    target->rectTransform()->SetSizeDelta({80, 80});
    auto* trigger = target->AddComponent<BoxCollider2D>();
    trigger->SetSizeToRect(true);
    trigger->SetIsTrigger(true);
    target->AddComponent<MouseJournal>()->journal = &journal;
    h.Step();

    // Trap has no MouseJournal, so the list holds the target's side of the contact alone, and a
    // second enter during the drag would fail the check.
    drive.DragOnto("Trap", "trapTrig");
    EXPECT_THAT(journal, ElementsAre("trapTrig.TriggerEnter:Trap"));
}

// Every behaviour on the collider's object hears the press, in component order, however many
// there are; one switched off by an earlier one in the same dispatch hears nothing.
TEST_F(ColliderPointerTest, EveryBehaviourOnTheObjectHearsThePressInComponentOrder) {
    auto* rock = GameObject::Create("Rock");
    rock->AddComponent<BoxCollider2D>();
    std::vector<NumberedPress*> presses;
    for (int i = 0; i < 11; ++i) {
        auto* p = rock->AddComponent<NumberedPress>();
        p->journal = &journal;
        p->number = i;
        presses.push_back(p);
    }
    // Press 2 disables press 9 before the dispatch gets there, so 9 is missing below while 10
    // still follows. The vector is captured by reference and is read only during the tap, when all
    // eleven entries are in it.
    presses[2]->then = [&] { presses[9]->SetEnabled(false); };
    h.Step();
    drive.Tap(kCentre);
    EXPECT_THAT(journal, ElementsAre("0", "1", "2", "3", "4", "5", "6", "7", "8", "10"));
}

}  // namespace
