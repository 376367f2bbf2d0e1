/*
 * Checks the kit's buttons and animation emitter by recording the events they raise, in order.
 * Listeners append to a local list, and the two tests on event order also note whether the button
 * counted as pressed at that moment. The canvas button and the collider button change that flag at
 * different points, so each has its own expected sequence. The tests that use input build their
 * objects, run a frame and then send taps or drags through the scene's simulated input.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/ButtonTrigger.h"
#include "tests/game/kit/KitScene.h"

using namespace engine;
using game::ButtonExtended;
using testing::ElementsAre;

namespace {

using ButtonTest = kittest::KitScene;

TEST_F(ButtonTest, APressRaisesThePlainEventBeforeTheExtendedOneAndThenMarksThePress) {
    auto* button = Box("Joe", {0, 0}, {200, 200})->AddComponent<ButtonExtended>();
    std::vector<std::string> seen;
    // Adds "+" when the button counts as pressed while the listener runs and "-" when it does not,
    // so one list shows both the order of events and when the flag changes.
    auto note = [&](const std::string& what) { seen.push_back(what + (button->isPressing() ? "+" : "-")); };
    button->onPress.AddListener([&] { note("press"); });
    button->onPressExtended.AddListener([&](PointerEventData* d) { note(d ? "pressData" : "pressNoData"); });
    button->onRelease.AddListener([&] { note("release"); });
    button->onReleaseExtended.AddListener([&](PointerEventData*) { note("releaseData"); });
    button->onEnter.AddListener([&] { note("enter"); });
    button->onExit.AddListener([&] { note("exit"); });
    h.Step();

    input().Tap("Joe");
    // The flag is still down during both press events and still up during both release events, so
    // it changes after the listeners have run. A press listener that asks isPressing() gets false.
    EXPECT_THAT(seen, ElementsAre("enter-", "press-", "pressData-", "release+", "releaseData+", "exit-"));
    EXPECT_FALSE(button->isPressing());

    seen.clear();
    // With interactable off, even the enter and exit events are held back, not just the press.
    button->interactable = false;
    input().Tap("Joe");
    EXPECT_THAT(seen, ElementsAre()) << "nothing while not interactable";
}

TEST_F(ButtonTest, WasDraggedTellsASwipeFromATapAndTheNextPressClearsIt) {
    auto* button = Box("Card", {0, 0}, {400, 400})->AddComponent<ButtonExtended>();
    std::vector<bool> draggedAtRelease;
    // The flag is read inside the release event, where a listener would use it to tell a tap from
    // a swipe. The third input is a plain tap right after a swipe and must read false again.
    button->onRelease.AddListener([&] { draggedAtRelease.push_back(button->wasDragged()); });
    h.Step();

    input().Tap("Card");
    input().Drag(Screen({0, 0}), Screen({150, 0}));
    input().Tap("Card");
    EXPECT_THAT(draggedAtRelease, ElementsAre(false, true, false));
}

TEST_F(ButtonTest, DragsAcrossAButtonScrollTheListAroundItUnlessTheButtonIsTheList) {
    auto* list = Box("List", {0, 0}, {600, 600});
    auto* scroll = list->AddComponent<ScrollRect>();
    auto* content = GameObject::CreateUI("Content", list->transform());
    content->rectTransform()->SetSizeDelta({600, 2000});
    scroll->content = content->rectTransform();
    scroll->horizontal = false;
    // Without limits on the movement the content stays where the drag leaves it, so its position
    // can be compared with the distance the finger travelled.
    scroll->movementType = MovementType::Unrestricted;
    auto* button = Box("Item", {0, 0}, {300, 150}, content->transform())->AddComponent<ButtonExtended>();
    // The list object carries both a scroll area and a button, while the item lies below it in the
    // content. The two buttons show that the search for a scroll area starts above the button's
    // own object.
    auto* own = list->AddComponent<ButtonExtended>();
    h.Step();
    EXPECT_EQ(button->parentScrollRect.get(), scroll);
    EXPECT_EQ(own->parentScrollRect.get(), nullptr) << "a scroll area on the button's own object is not taken";

    int presses = 0;
    button->onPress.AddListener([&] { ++presses; });
    input().Drag(Screen({0, 0}), Screen({0, 250}));
    EXPECT_EQ(presses, 1);
    EXPECT_NEAR(Anchored(content).y, 250.0f, 15.0f) << "the list scrolled with the finger";

    button->interactable = false;
    // The second drag starts at 250 because the item has moved up with the content by about that
    // much. Another 200 would bring the content to about 450, and the check asks for more than
    // 350.
    input().Drag(Screen({0, 250}), Screen({0, 450}));
    EXPECT_EQ(presses, 1);
    EXPECT_GT(Anchored(content).y, 350.0f) << "a button that takes no presses still hands on its drags";
}

TEST_F(ButtonTest, AnAnimationEventKeepsItsName) {
    auto* emitter = GameObject::Create("Clip")->AddComponent<game::AnimationEventEmitter>();
    std::vector<std::string> names;
    int ended = 0;
    emitter->OnAnimationEvent.AddListener([&](std::string name) { names.push_back(std::move(name)); });
    emitter->OnAnimationEnd.AddListener([&] { ++ended; });
    // The two handlers are called directly, as a clip's events would call them. The first raises
    // the named event only and the second the end event only, so one name and one end are
    // expected.
    emitter->_AnimationEvent("doorOpen");
    emitter->_AnimationEnded();
    EXPECT_EQ(names, std::vector<std::string>{"doorOpen"});
    EXPECT_EQ(ended, 1);
}

TEST_F(ButtonTest, AColliderButtonMarksThePressBeforeRaisingIt) {
    auto* sprite = GameObject::Create("Lever");
    // The collider is centred on the point that kCentre taps.
    sprite->transform()->SetPosition({540, 960, 0});
    sprite->AddComponent<BoxCollider2D>()->SetSize({200, 200});
    auto* button = sprite->AddComponent<game::ButtonTrigger>();
    std::vector<std::string> seen;
    auto note = [&](const std::string& what) { seen.push_back(what + (button->isPressing() ? "+" : "-")); };
    button->onEnter.AddListener([&] { note("enter"); });
    button->onPress.AddListener([&] { note("press"); });
    button->onRelease.AddListener([&] { note("release"); });
    button->onExit.AddListener([&] { note("exit"); });
    h.Step();

    input().Tap(kCentre);
    // The flag is set before the press event and cleared before the release event, the reverse of
    // ButtonExtended. A listener moved from one kind of button to the other sees a different
    // isPressing().
    EXPECT_THAT(seen, ElementsAre("enter-", "press+", "release-", "exit-"));
    seen.clear();
    button->interactable = false;
    input().Tap(kCentre);
    EXPECT_THAT(seen, ElementsAre());
}

}  // namespace
