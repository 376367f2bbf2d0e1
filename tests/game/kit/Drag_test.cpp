/*
 * Drags items with simulated fingers and checks where they end up and how many drag events they
 * raised. Positions are given in canvas units: Screen() turns them into finger points, and
 * ExpectAt() reads an object's anchored position back. Items made by the fixture's helper report
 * to shared counters, so the counts in a test add up over its items. Each test builds its objects,
 * runs at least one frame and then sends input, and time is advanced by hand wherever a glide or a
 * physics body has to move.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "game/core/AudioManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/DraggableItemResetter.h"
#include "game/kit/DraggableTrigger.h"
#include "game/kit/TriggerEmitter.h"
#include "game/kit/TriggerEventSystem.h"
#include "tests/game/kit/KitScene.h"

using namespace engine;
using game::DraggableItem;
using testing::ElementsAre;

namespace {

class DragTest : public kittest::KitScene {
protected:
    // A draggable box at a canvas position, counting its drag events.
    DraggableItem* Item(const std::string& name, Vector2 at, Vector2 size = {200, 200}) {
        auto* item = Box(name, at, size)->AddComponent<DraggableItem>();
        item->DragStartedEvent.AddListener([this] { ++started; });
        item->DragEndedEvent.AddListener([this] { ++ended; });
        return item;
    }
    // The default tolerance is half a canvas unit; tests whose result depends on frame timing or
    // physics pass a wider one. The object's name is added to a failure, and in the table test
    // that name is the case's description.
    static void ExpectAt(GameObject* go, Vector2 canvasPoint, float tolerance = 0.5f) {
        Vector2 p = Anchored(go);
        EXPECT_NEAR(p.x, canvasPoint.x, tolerance) << go->name();
        EXPECT_NEAR(p.y, canvasPoint.y, tolerance) << go->name();
    }
    // The test framework makes a new fixture for each test, so both counters start at zero there.
    int started = 0, ended = 0;
};

TEST_F(DragTest, TheItemFollowsTheFingerOnItsAxesWithOffsetAndClamping) {
    auto* area = Box("Area", {0, 0}, {400, 300});
    // The area serves only as a rectangle to clamp to. With its raycast target off it takes no
    // presses meant for an item.
    area->GetComponent<Image>()->raycastTarget = false;
    struct Case {
        const char* what;
        DraggableItem::DragType type;
        bool fingerOffset, clamp;
        Vector2 expected;
        Vector2 areaAt{};  // where the area stands once the item has started
    };
    // The finger moves by (300, 200) in each case. The 400 by 300 area reaches 200 and 150 from
    // its centre, so the clamped item stops at (200, 150), and with the area moved 50 to the right
    // at (250, 150). It is the item's position that is clamped and not its edges, or the 200-wide
    // box would stop at 100. The finger offset adds 1 to y, giving 201.
    const Case cases[] = {
        {"both axes", DraggableItem::DragType::Both, false, false, {300, 200}},
        {"horizontal keeps y", DraggableItem::DragType::Horizontal, false, false, {300, 0}},
        {"vertical keeps x", DraggableItem::DragType::Vertical, false, false, {0, 200}},
        {"finger offset added", DraggableItem::DragType::Both, true, false, {300, 201}},
        {"clamped into the area", DraggableItem::DragType::Both, false, true, {200, 150}},
        {"clamped into the area where it is now", DraggableItem::DragType::Both, false, true, {250, 150}, {50, 0}},
    };
    for (const Case& c : cases) {
        DraggableItem* item = Item(c.what, {0, 0});
        item->dragType = c.type;
        item->useFingerOffset = c.fingerOffset;
        item->constrainPosition = c.clamp;
        item->constaintsRect = area->rectTransform();
        // A starting depth of 5 makes the depth check meaningful, as the drag has to bring it to
        // 0.
        item->gameObject()->rectTransform()->SetAnchoredPosition3D({0, 0, 5});
        area->rectTransform()->SetAnchoredPosition({0, 0});
        h.Step();
        // The area moves after the item's first frame. Limits read once at the start would give
        // 200 here, while the last case expects 250.
        area->rectTransform()->SetAnchoredPosition(c.areaAt);
        input().Drag(Screen({0, 0}), Screen({300, 200}));
        ExpectAt(item->gameObject(), c.expected);
        EXPECT_EQ(item->transform()->position().z, 0.0f) << c.what << ": dragged to depth 0";
        // The old item is destroyed and a frame is run before the next one is made at the same
        // place, so that a press finds the new item alone.
        Object::Destroy(item->gameObject());
        h.Step();
    }
    EXPECT_EQ(started, 6);
    EXPECT_EQ(ended, 6);
}

TEST_F(DragTest, TheClampAreaGrowsWithTheCanvasScale) {
    // Two pixels per canvas unit: the area spans twice its size in pixels.
    canvas->SetScaleFactor(2.0f);
    auto* area = Box("Area", {0, 0}, {400, 300});
    area->GetComponent<Image>()->raycastTarget = false;
    DraggableItem* item = Item("Fish", {0, 0});
    item->constrainPosition = true;
    item->constaintsRect = area->rectTransform();
    h.Step();
    // These are raw pixels, not canvas units. At a scale of 2 the finger travels (300, 200) units
    // and the area reaches 400 by 300 pixels from its centre, which is (200, 150) units again.
    // Limits left unscaled would stop the item at half of that.
    input().Drag(kCentre, kCentre + Vector2{600, 400});
    ExpectAt(item->gameObject(), {200, 150});
}

TEST_F(DragTest, ADraggedItemEntersATriggerAndASwitchedOffEmitterStaysSilent) {
    auto* trapObject = Box("Trap", {-300, 0}, {100, 100});
    trapObject->AddComponent<DraggableItem>();
    auto* trap = trapObject->AddComponent<game::TriggerEmitter>();
    Collide(trapObject, false, true);
    Collide(Box("trapTrig", {300, 0}, {120, 120}), true, false);
    std::vector<std::string> entered;
    trap->OnTriggerEnter2d.AddListener([&](Collider2D& other) { entered.push_back(other.name()); });
    h.Steps(2);

    input().DragOnto("Trap", "trapTrig");
    EXPECT_THAT(entered, ElementsAre("trapTrig"));

    // The drag back out and in again makes a second contact while the emitter is off, so a list
    // that still holds one entry shows that the contact was dropped.
    trap->SetEnabled(false);
    input().Drag(Screen({300, 0}), Screen({-300, 0}));
    input().DragOnto("Trap", "trapTrig");
    EXPECT_THAT(entered, ElementsAre("trapTrig")) << "contacts while switched off are dropped";
}

TEST_F(DragTest, DisableFromItsOwnDragEndedListenerEndsOnceAndLeavesTheItemWhereItIs) {
    DraggableItem* item = Item("Fish", {0, 0});
    item->autoResetPosOnRelease = true;
    // Disable() raises the drag-ended event itself when a drag is on. Calling it from a listener
    // of that same event could therefore come round again, and the count of 1 shows that it does
    // not.
    item->DragEndedEvent.AddListener([item] { item->Disable(); });
    h.Step();

    input().Drag(Screen({0, 0}), Screen({300, 0}));
    EXPECT_EQ(ended, 1) << "the nested release is not repeated";
    EXPECT_FALSE(item->enabled());
    EXPECT_FALSE(item->dragging);
    // Longer than the glide home would need. The item stays at 300 although automatic reset is on,
    // because disabling it at release keeps the glide from starting.
    h.Advance(1.5f);
    ExpectAt(item->gameObject(), {300, 0});

    input().Drag(Screen({300, 0}), Screen({300, 300}));
    EXPECT_EQ(started, 1) << "a switched-off item takes no presses";
    ExpectAt(item->gameObject(), {300, 0});

    item->Enable();
    input().Drag(Screen({300, 0}), Screen({0, 0}));
    EXPECT_EQ(started, 2);
    ExpectAt(item->gameObject(), {0, 0});
}

TEST_F(DragTest, DisableDuringADragEndsItButTheEnabledFlagOnlyStopsFollowing) {
    DraggableItem* item = Item("Balloon", {0, 0});
    item->autoResetPosOnRelease = true;
    h.Step();
    auto& in = InputSystem::Current();

    int finger = input().Press(Screen({0, 0}));
    input().MoveTo(finger, Screen({100, 0}), 0.1f);
    // Disabling in the middle of a drag ends it at once, with its event, and leaves the item at
    // 100. The finger's later move and release have no effect, and no glide home follows.
    item->Disable();
    EXPECT_EQ(ended, 1);
    input().MoveTo(finger, Screen({250, 0}), 0.1f);
    input().Release(finger);
    h.Advance(1.5f);
    EXPECT_EQ(ended, 1) << "the finger's release no longer reaches it";
    ExpectAt(item->gameObject(), {100, 0}, 1.0f);

    item->Enable();
    // No glide has brought the item back, so it is put under the next press by hand.
    item->gameObject()->rectTransform()->SetAnchoredPosition({0, 0});
    finger = input().Press(Screen({0, 0}));
    input().MoveTo(finger, Screen({100, 0}), 0.1f);
    // Clearing the flag only stops the item from following. No drag-ended event is raised and
    // dragging stays true, so code that relies on the end event has to call Disable().
    item->SetEnabled(false);
    input().MoveTo(finger, Screen({250, 0}), 0.1f);
    EXPECT_EQ(ended, 1) << "the flag alone raises no release";
    EXPECT_TRUE(item->dragging);
    ExpectAt(item->gameObject(), {100, 0}, 1.0f);
    // Lifts the finger so that it isn't left pressed.
    in.ReleaseTouch(finger);
    h.Step();
}

TEST_F(DragTest, TheItemGlidesHomeAndAPressDuringTheGlideTakesItFromWhereItIs) {
    DraggableItem* item = Item("Hat", {0, 0});
    item->autoResetPosOnRelease = true;
    item->autoResetDur = 1.0f;
    h.Step();

    input().Drag(Screen({0, 0}), Screen({300, 0}));
    // The glide is set to one second, and the extra tenth lets it finish.
    h.Advance(1.1f);
    ExpectAt(item->gameObject(), {0, 0});

    input().Drag(Screen({0, 0}), Screen({300, 0}));
    h.Advance(0.5f);
    Vector2 midway = Anchored(item->gameObject());
    // Asserts that the item is really between both ends. If the glide had already finished or had
    // not begun, the press below would test nothing.
    ASSERT_GT(midway.x, 10.0f);
    ASSERT_LT(midway.x, 290.0f);
    int finger = input().Press(Screen(midway));
    input().MoveTo(finger, Screen(midway + Vector2(0, 200)), 0.3f);
    // The finger is held for as long as a whole glide takes, so an old glide still running would
    // have pulled the item home by now.
    h.Advance(1.0f);
    ExpectAt(item->gameObject(), midway + Vector2(0, 200), 1.0f);
    input().Release(finger);
    h.Advance(1.1f);
    // Home is still the first position and not the point where the item was caught during its
    // glide.
    ExpectAt(item->gameObject(), {0, 0});
}

TEST_F(DragTest, ACloneMadeDuringAGlideHasAGlideOfItsOwn) {
    DraggableItem* item = Item("Pawn", {-200, 0});
    item->autoResetPosOnRelease = true;
    h.Step();
    input().Drag(Screen({-200, 0}), Screen({200, 0}));
    h.Advance(0.2f);
    // The copy is made while the original is gliding, so it is cloned from an item with a glide
    // under way. It is moved clear of the original so that the tap hits the copy alone.
    GameObject* copy = Instantiate(*item->gameObject(), canvas->transform());
    copy->rectTransform()->SetAnchoredPosition({0, 600});
    h.Step();
    input().Tap(Screen({0, 600}));
    h.Advance(1.0f);
    ExpectAt(item->gameObject(), {-200, 0});  // pressing the clone did not stop the original's glide
}

TEST_F(DragTest, ACustomTargetIsDraggedWhileTheItemItselfComesToTheFront) {
    DraggableItem* item = Item("Handle", {0, 0});
    Box("Other", {400, 400}, {50, 50});
    auto* body = Box("Body", {-200, 0}, {100, 100});
    item->customTarget = body->transform();
    item->moveFrontOnDrag = true;
    // Checks that another object lies in front at the start, since otherwise the check for the
    // front place would pass without any move.
    ASSERT_NE(item->transform()->GetSiblingIndex(), canvas->transform()->childCount() - 1);
    h.Step();

    input().Drag(Screen({0, 0}), Screen({100, 50}));
    // The target moves by the finger's travel, from (-200, 0) by (100, 50) to (-100, 50), and does
    // not jump to the finger. The handle that was pressed stays in place, and it is the handle
    // that moves to the front.
    ExpectAt(body, {-100, 50});
    ExpectAt(item->gameObject(), {0, 0});
    EXPECT_EQ(item->transform()->GetSiblingIndex(), canvas->transform()->childCount() - 1);
}

TEST_F(DragTest, WithMultiTouchTheItemFollowsItsOwnFingerAfterAnEarlierOneLifts) {
    DraggableItem* item = Item("Ball", {0, 0});
    item->supportMultiTouch = true;
    h.Step();
    auto& in = InputSystem::Current();

    in.PressTouch(0, Screen({-400, -800}));  // the first finger rests elsewhere and is the mouse
    h.Step();
    in.PressTouch(1, Screen({0, 0}));
    h.Step();
    in.MoveTouch(1, Screen({100, 0}));
    h.Step();
    ExpectAt(item->gameObject(), {100, 0});

    // With the first finger gone, the item's finger is the only touch left, though its id is still
    // 1. An item that looked its finger up by position in the touch list, or followed the mouse,
    // would lose it here.
    in.ReleaseTouch(0);
    h.Step();
    h.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    in.MoveTouch(1, Screen({200, 100}));
    h.Step();
    ExpectAt(item->gameObject(), {200, 100});
    in.ReleaseTouch(1);
    h.Step();
    EXPECT_EQ(ended, 1);
}

TEST_F(DragTest, InPhysicsModeTheBodyIsMovedAndStopped) {
    DraggableItem* item = Item("Crate", {0, 0}, {100, 100});
    Collide(item->gameObject(), false, false);
    auto* rb = item->gameObject()->AddComponent<Rigidbody2D>();
    // Without gravity the body's fall comes only from the velocity set here, so a vertical speed
    // of zero at the end can be put down to the press.
    rb->SetGravityScale(0.0f);
    rb->SetVelocity({0, -500});
    item->useRb2d = true;
    h.Step();

    int finger = input().Press(Screen({0, 0}));
    // The body has already fallen a little by the time the press lands, so the expected end point
    // is counted from here and not from the starting position.
    Vector2 atPress = Anchored(item->gameObject());
    ASSERT_LT(atPress.y, -1.0f) << "the body was falling";
    input().MoveTo(finger, Screen({300, 100}), 0.3f);
    h.Steps(3);
    input().Release(finger);
    // Time runs on after the release, so a body that kept its old speed would drift away from the
    // expected point.
    h.Advance(0.2f);
    ExpectAt(item->gameObject(), atPress + Vector2(300, 100), 2.0f);
    EXPECT_EQ(rb->velocity().y, 0.0f) << "the press stopped the body";
}

TEST_F(DragTest, InScreenSpaceModePositionsGoThroughTheMainCamera) {
    // A camera canvas seen by a camera of 100 pixels a unit.
    camera->transform()->SetPosition({0, 0, -10});
    camera->SetOrthographicSize(9.6f);
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    DraggableItem* item = Item("Card", {0, 0});
    item->canvasScreenSpace = true;
    h.Step();

    input().Drag(Screen({0, 0}), Screen({300, -200}));
    ExpectAt(item->gameObject(), {300, -200}, 1.0f);
    // The anchored position is in canvas units and the world position in camera units: 300 pixels
    // at 100 a unit make 3.0.
    EXPECT_NEAR(item->transform()->position().x, 3.0f, 0.01f);
}

TEST_F(DragTest, TheTriggerEventSystemServesItemsTheEventSystemDoesNotHit) {
    auto* forwarder = GameObject::Create("Forwarder")->AddComponent<game::TriggerEventSystem>();
    DraggableItem* ghost = Item("Ghost", {0, 0});
    // With its raycast target off, the event system passes this item by, and its collider is what
    // the forwarder can still find. The solid item can be found both ways and must still be
    // pressed once.
    ghost->gameObject()->GetComponent<Image>()->raycastTarget = false;
    Collide(ghost->gameObject(), true, false);
    DraggableItem* solid = Item("Solid", {0, 500});
    Collide(solid->gameObject(), true, false);
    h.Step();

    input().Drag(Screen({0, 0}), Screen({-300, 0}));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1) << "the release is forwarded without pointer data";
    ExpectAt(ghost->gameObject(), {-300, 0});

    input().Drag(Screen({0, 500}), Screen({300, 500}));
    EXPECT_EQ(started, 2) << "the solid item is pressed once, by the event system only";
    ExpectAt(solid->gameObject(), {300, 500});

    // While it still holds an item a press is not forwarded; the release goes to the held one.
    forwarder->lastItem = solid;
    input().Tap(Screen({-300, 0}));
    EXPECT_EQ(started, 2);
    EXPECT_EQ(ended, 3);
    EXPECT_FALSE(forwarder->lastItem);

    // Disable() raises the end event even though no drag is on, which takes the count from 3 to 4.
    ghost->Disable();
    EXPECT_EQ(ended, 4);
    input().Drag(Screen({-300, 0}), Screen({0, -300}));
    EXPECT_EQ(started, 3) << "a switched-off item still gets the forwarded press";
    EXPECT_EQ(ended, 5);
    // The forwarded press and release are counted, but a switched-off item does not follow the
    // finger, so it stays where it was.
    ExpectAt(ghost->gameObject(), {-300, 0});
}

TEST_F(DragTest, TheResetterSendsAReleasedItemBackAndAPressStopsTheGlide) {
    DraggableItem* a = Item("A", {-200, 0});
    DraggableItem* b = Item("B", {200, 0});
    auto* resetter = GameObject::Create("Resetter")->AddComponent<game::DraggableItemResetter>();
    resetter->items = {a, b};
    resetter->dur = 0.5f;
    // The clip lasts two seconds, so it is still playing when the sources are checked 0.6 seconds
    // after the release.
    resetter->resetSound = AudioClip::Named("whoosh", 2.0f);
    h.Step();

    input().Drag(Screen({200, 0}), Screen({200, 400}));
    // Slightly longer than the resetter's half second, so the glide has finished.
    h.Advance(0.6f);
    ExpectAt(b->gameObject(), {200, 0});
    game::AudioManager* audio = game::AudioManager::instance();
    ASSERT_TRUE(audio);
    EXPECT_TRUE(std::ranges::any_of(audio->inUseSources, [&](const auto& s) {
        return s && s->clip == resetter->resetSound && s->isPlaying();
    })) << "the release plays the reset sound";

    input().Drag(Screen({-200, 0}), Screen({-200, 400}));
    h.Advance(0.2f);
    Vector2 midway = Anchored(a->gameObject());
    int finger = input().Press(Screen(midway));
    // The glide had about 0.3 seconds left at the press. Holding for 0.6 shows that it was stopped
    // and not merely delayed.
    h.Advance(0.6f);
    ExpectAt(a->gameObject(), midway, 1.0f);
    input().Release(finger);
    h.Advance(0.6f);
    // After the second release the item returns to its original place, not to the point where it
    // was caught.
    ExpectAt(a->gameObject(), {-200, 0});
}

TEST_F(DragTest, ADraggableTriggerMovesItsSpriteThroughTheMouseCallbacks) {
    auto* sprite = GameObject::Create("Stone");
    sprite->transform()->SetPosition({540, 960, 3});
    sprite->AddComponent<BoxCollider2D>()->SetSize({100, 100});
    auto* drag = sprite->AddComponent<game::DraggableTrigger>();
    drag->DragStartedEvent.AddListener([this] { ++started; });
    drag->DragEndedEvent.AddListener([this] { ++ended; });
    h.Step();

    // The sprite is taken 20 pixels right of its centre and the finger travels (200, 100). The
    // centre goes from (540, 960) to (740, 1060), so the grip is kept; a sprite that jumped to the
    // finger would end at 760.
    input().Drag(kCentre + Vector2(20, 0), kCentre + Vector2(220, 100));
    Vector3 p = sprite->transform()->position();
    EXPECT_NEAR(p.x, 740, 0.5f);
    EXPECT_NEAR(p.y, 1060, 0.5f);
    // Unlike a DraggableItem, which is brought to depth 0 while dragged, this sprite stays at its
    // depth of 3.
    EXPECT_NEAR(p.z, 3, 0.001f) << "the depth is kept";
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
}

}  // namespace
