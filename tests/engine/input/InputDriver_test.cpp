/*
 * Exercises the input driver itself: the gestures it plays and the list it gives of texts and
 * buttons on the screen. Gesture tests put a probe on an object, make a driver call and check
 * where the object ended or what the probe noted. Read-out tests build a small layout and compare
 * what the driver reports with what a player could see. The probes read input in Update, so a
 * gesture has to run frames to be noticed.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/bidi/Bidi.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "testkit/core/InputDriver.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Follows the mouse (the first touch) from press to release, as the game's drag helpers do.
class DriverFollower : public EventTrigger {
public:
    bool dragging = false;
    Vector3 offset;
    void OnPointerDown(PointerEventData*) override {
        dragging = true;
        // Keeps the gap between the pointer and the element's origin, so an off-centre grab does
        // not make the element jump. With the element at (240, 460) and a press at (250, 470) the
        // offset is (-10, -10), and a pointer at (500, 800) puts the element at (490, 790).
        offset = transform()->position() - Input::mousePosition();
    }
    void OnPointerUp(PointerEventData*) override { dragging = false; }
    void Update() override {
        if (dragging) transform()->SetPosition(Input::mousePosition() + offset);
    }
};

// Notes what the device reports each frame.
class Sensor : public Behaviour {
public:
    int backPresses = 0, mostTouches = 0;
    // The pinch distances start at -1, which no real distance can be, to mark that two touches
    // have not been seen yet.
    float largestJolt = 0.0f, pinchStart = -1.0f, pinchEnd = -1.0f;
    std::vector<DeviceOrientation> orientations;
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape)) ++backPresses;
        // Measured from the upright rest reading, so a device at rest counts as 0 and a reading of
        // (3, -1, 0) as 3.
        largestJolt = std::max(largestJolt, (Input::acceleration() - Vector3(0, -1, 0)).magnitude());
        mostTouches = std::max(mostTouches, Input::touchCount());
        if (Input::touchCount() == 2) {
            float d = Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
            // The first frame with exactly two touches fixes the start; the end is overwritten in
            // each such frame and so keeps the last one.
            if (pinchStart < 0) pinchStart = d;
            pinchEnd = d;
        }
        // Notes changes only. Going back to an earlier orientation would add it again.
        if (orientations.empty() || orientations.back() != Input::deviceOrientation())
            orientations.push_back(Input::deviceOrientation());
    }
};

class InputDriverTest : public uitest::UiTest {
protected:
    testkit::InputDriver drive{h};
};

TEST_F(InputDriverTest, DragsACanvasElementOntoAnother) {
    auto* piece = Box("Piece", {-300, -500}, {100, 100});
    piece->AddComponent<DriverFollower>();
    auto* slot = Box("Slot", {250, 400}, {120, 120});
    // Slot is made after Piece and is drawn over it. As a raycast target it would take the press
    // of the second drag, which starts where both lie on the same spot.
    slot->GetComponent<Image>()->raycastTarget = false;
    h.Step();

    drive.DragOnto("Piece", "Slot");
    EXPECT_FALSE(piece->GetComponent<DriverFollower>()->dragging);
    EXPECT_EQ(drive.ScreenPositionOf("Piece"), drive.ScreenPositionOf("Slot"));
    EXPECT_EQ(drive.ScreenPositionOf("Slot"), Screen({250, 400}));

    drive.DragAlong("Piece", {Screen({250, 0}), Screen({0, 0})});
    EXPECT_EQ(drive.ScreenPositionOf("Piece"), Screen({0, 0}));
    EXPECT_THROW(drive.DragOnto("Piece", "Nowhere"), std::runtime_error);
}

TEST_F(InputDriverTest, TapsSwipesAndRotatesThroughTheEventSystem) {
    auto* button = Box("Play", {0, 0}, {300, 120})->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    drive.Tap("Play");
    // A press held for a second and released on the button still counts as a click, hence two
    // clicks in all.
    drive.Hold("Play", 1.0f);
    EXPECT_EQ(clicks, 2);

    auto* pad = Watch<uitest::DragProbe>(Box("Pad", {0, -500}, {400, 400}));
    // Overwritten by each EndDrag, so it has to be read before the next gesture.
    Vector2 end;
    pad->onEvent = [&](const std::string& e, PointerEventData* d) {
        if (e == "EndDrag") end = d->position;
    };
    drive.Swipe("Pad", testkit::SwipeDirection::Up, 300.0f, 2000.0f);
    // The swipe starts at the pad's centre, y = -500, and goes up 300. The pad reaches only to y =
    // -300, so the drag ends outside it and is still reported to it.
    EXPECT_EQ(end, Screen({0, -200}));
    // A circle of radius 150 about the pad's centre: the finger starts at (150, -500) and a
    // quarter turn takes it to (0, -350). The checks allow a little for rounding in the sine and
    // cosine.
    drive.Rotate(Screen({0, -500}), 90.0f, 150.0f);
    EXPECT_NEAR(end.x, Screen({0, -350}).x, 1e-3f) << "a quarter turn counter-clockwise from the right";
    EXPECT_NEAR(end.y, Screen({0, -350}).y, 1e-3f);
}

TEST_F(InputDriverTest, PinchesTiltsShakesTurnsAndPressesBack) {
    auto* sensor = GameObject::Create("Sensor")->AddComponent<Sensor>();
    h.Step();
    drive.PinchOut(kCentre);
    EXPECT_EQ(sensor->mostTouches, 2);
    EXPECT_LT(sensor->pinchStart, sensor->pinchEnd);
    EXPECT_NEAR(sensor->pinchEnd, 400.0f, 1e-3f);

    drive.Shake();
    EXPECT_GE(sensor->largestJolt, 4.0f);
    EXPECT_EQ(Input::acceleration(), Vector3(0, -1, 0)) << "back at rest after the burst";
    // Unlike the shake, a tilt stays as the reading after the call.
    drive.Tilt({0.5f, -0.5f, 0});
    EXPECT_EQ(Input::acceleration(), Vector3(0.5f, -0.5f, 0));

    drive.SetOrientation(DeviceOrientation::PortraitUpsideDown);
    drive.SetOrientation(DeviceOrientation::FaceDown);
    // Two changes made without a frame between them would leave just the last for Sensor to see,
    // so this also shows that SetOrientation runs at least one.
    EXPECT_THAT(sensor->orientations,
                ElementsAre(DeviceOrientation::Portrait, DeviceOrientation::PortraitUpsideDown, DeviceOrientation::FaceDown));
    drive.PressBack();
    EXPECT_EQ(sensor->backPresses, 1);
}

TEST_F(InputDriverTest, ReadsTheTextsAndButtonsShown) {
    auto* play = Box("Play", {0, 0}, {300, 120});
    play->AddComponent<Button>();
    auto* label = GameObject::CreateUI("Label", play->transform())->AddComponent<Text>();
    label->SetText("<b>PLAY</b>");
    label->raycastTarget = false;
    auto* faded = GameObject::CreateUI("Faded", canvas->transform());
    faded->AddComponent<CanvasGroup>()->SetAlpha(0);
    faded->AddComponent<Text>()->SetText("hidden by its group");
    auto* away = GameObject::CreateUI("Away", canvas->transform());
    // Offsets are measured from the centre of a screen 1080 wide, so x = 2000 is far beyond the
    // right edge at 540.
    away->rectTransform()->SetAnchoredPosition({2000, 0});
    away->AddComponent<Text>()->SetText("off the screen");
    auto* locked = Box("Locked", {0, 300}, {100, 100})->AddComponent<Button>();
    locked->SetInteractable(false);

    auto texts = drive.VisibleTexts();
    // Of the three texts Label alone remains, and its rich text tags are gone from what is read.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].object, "Label");
    EXPECT_EQ(texts[0].text, "PLAY");
    // Part of a text is enough: "PLA" is found in "PLAY".
    EXPECT_TRUE(drive.IsTextShown("PLA"));
    EXPECT_FALSE(drive.IsTextShown("hidden"));

    auto buttons = drive.VisibleButtons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].object, "Play");
    // The button's label comes from the text on its child object.
    EXPECT_EQ(buttons[0].label, "PLAY");
    EXPECT_TRUE(buttons[0].interactable);
    EXPECT_EQ(buttons[1].object, "Locked");
    // A button that cannot be pressed is still listed, just marked so.
    EXPECT_FALSE(buttons[1].interactable);
}

// An open pop-up's dimmed background hides what lies under it: only the pop-up is read. What lies
// inside an element (a label that takes taps itself) does not hide it.
TEST_F(InputDriverTest, WhatAPopUpCoversIsNotShown) {
    auto* play = Box("Play", {0, -400}, {300, 120});
    play->AddComponent<Button>();
    auto* label = GameObject::CreateUI("Label", play->transform())->AddComponent<Text>();
    label->SetText("PLAY");
    // Moves the label's centre to x = -100, away from the icon, which spans -30 to 30 and is drawn
    // later.
    label->rectTransform()->SetAnchoredPosition({-100, 0});
    Box("PlayIcon", {0, 0}, {60, 60}, play->transform());  // the button's own picture hides nothing of it
    auto* note = GameObject::CreateUI("Note", canvas->transform());
    note->rectTransform()->SetAnchoredPosition({0, 400});
    note->AddComponent<Text>()->SetText("coins");
    // Asks the driver afresh at each call, so it can be reused after every change to the layout.
    // Texts come before buttons in the result, whatever their order on the canvas.
    auto names = [&] {
        std::vector<std::string> out;
        for (const auto& t : drive.VisibleTexts()) out.push_back("text " + t.object);
        for (const auto& b : drive.VisibleButtons()) out.push_back("button " + b.object);
        return out;
    };
    EXPECT_THAT(names(), ElementsAre("text Label", "text Note", "button Play"));

    auto* popUp = GameObject::CreateUI("PopUp", canvas->transform());
    popUp->rectTransform()->SetSizeDelta({1080, 1920});
    Box("PopUpBg", {0, 0}, {1080, 1920}, popUp->transform());
    auto* panel = Box("PopUpPanel", {0, 400}, {600, 400}, popUp->transform());
    auto* ok = Box("Ok", {0, -100}, {200, 100}, panel->transform());
    ok->AddComponent<Button>();
    auto* question = GameObject::CreateUI("Question", panel->transform())->AddComponent<Text>();
    question->SetText("Sure?");
    // Play at y = -400 lies under the background alone, Note at y = 400 under the panel as well;
    // both are gone from the list.
    EXPECT_THAT(names(), ElementsAre("text Question", "button Ok"));

    // A pop-up faded out hides nothing, though it still takes taps.
    auto* fade = popUp->AddComponent<CanvasGroup>();
    // The group sits on the pop-up's root, so one alpha value fades the background, the panel and
    // everything in them.
    fade->SetAlpha(0);
    EXPECT_THAT(names(), ElementsAre("text Label", "text Note", "button Play"));
    fade->SetAlpha(1);
    // A background that does not take taps covers nothing.
    h.Find("PopUpBg")->GetComponent<Image>()->raycastTarget = false;
    // The panel has to let taps through too: it spans y = 200 to 600 and would go on covering Note
    // at 400.
    panel->GetComponent<Image>()->raycastTarget = false;
    EXPECT_THAT(names(), ElementsAre("text Label", "text Note", "text Question", "button Play", "button Ok"));
}

// Right-to-left text is kept shaped in visual order; it is read back in the order it is written,
// with its plain letters.
TEST_F(InputDriverTest, RightToLeftTextsAreReadInLogicalOrder) {
    // The 7 between right-to-left words mixes directions, so turning the whole string round would
    // not be enough to restore it.
    const std::string logical = "\u0627\u0644\u0645\u0633\u062a\u0648\u0649 7 \u0633\u0644\u0627\u0645";
    auto* go = Box("Start", {0, 0}, {600, 120});
    go->AddComponent<Button>();
    GameObject::CreateUI("Label", go->transform())->AddComponent<Text>()->SetText(text::ShapeRightToLeft(logical));
    ASSERT_EQ(drive.VisibleTexts().size(), 1u);
    EXPECT_EQ(drive.VisibleTexts()[0].text, logical);
    EXPECT_EQ(drive.VisibleButtons()[0].label, logical);
    // The search takes a word as it is written, not in its shaped form.
    EXPECT_TRUE(drive.IsTextShown("\u0633\u0644\u0627\u0645"));
}

}  // namespace
