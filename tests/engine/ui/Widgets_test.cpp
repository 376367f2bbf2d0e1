/*
 * Drives toggles, sliders, buttons, event triggers, images and text fields as a player or game
 * code would, and checks their values, their reports to listeners and the size or text they end up
 * with. Touches go through the fixture's Down, MoveTo and Up, which step the engine once per call,
 * so a result can be read on the next line. Setters are called directly and read back without a
 * step. Points are canvas units from the screen's centre, which is also where a box at {0, 0} has
 * its middle. Listeners write into locals or the fixture's journal, captured by reference.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class WidgetsTest : public uitest::UiTest {
protected:
    // Finger 0 goes down and up with no move between, over two engine steps, so the control under
    // it gets a click and no drag.
    void Tap(Vector2 canvasPoint) {
        Down(0, canvasPoint);
        Up(0);
    }
};

TEST_F(WidgetsTest, ToggleReportsOnlyRealChanges) {
    auto* toggle = Box("Toggle", {0, 0}, {100, 100})->AddComponent<Toggle>();
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    toggle->SetIsOn(true);  // already on
    toggle->SetIsOn(false);
    // Silently back on, so that the tap turns the toggle off and reports false; without this line
    // the tap would turn it on and report true.
    toggle->SetIsOnWithoutNotify(true);
    Tap({0, 0});
    toggle->SetInteractable(false);
    Tap({0, 0});
    EXPECT_THAT(seen, ElementsAre(false, false));
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(WidgetsTest, SliderClampsNotifiesOnChangeAndFollowsThePointer) {
    auto* slider = Box("Slider", {0, 0}, {400, 40})->AddComponent<Slider>();
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // 2 is clamped to 1 and reported; setting 1 again changes nothing, so the list holds a single
    // value.
    slider->SetValue(2.0f);
    slider->SetValue(1.0f);
    slider->SetValueWithoutNotify(0.25f);
    EXPECT_THAT(seen, ElementsAre(1.0f));

    // The slider spans x -200..200, so x = 100 gives (100 + 200) / 400 = 0.75, and the move to
    // -100 gives 0.25.
    Down(0, {100, 0});  // three quarters along
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    MoveTo(0, {-100, 0});
    EXPECT_FLOAT_EQ(slider->value(), 0.25f) << "a slider drags without a threshold";
    Up(0);

    slider->SetRange(0.0f, 10.0f);
    slider->wholeNumbers = true;
    // Rounded to the nearest whole number, 7, whose share of the range 0..10 is 0.7.
    slider->SetValue(6.6f);
    EXPECT_FLOAT_EQ(slider->value(), 7.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.7f);
}

// A control switched off takes the press and ignores it, dragged too; a held control that is
// switched off or hidden reads as no longer pressed.
TEST_F(WidgetsTest, ASwitchedOffControlIgnoresThePressAndAHiddenOneIsNoLongerHeld) {
    auto* slider = Box("Slider", {0, 0}, {400, 40})->AddComponent<Slider>();
    slider->SetValue(0.5f);
    slider->SetInteractable(false);
    Down(0, {100, 0});
    // Were they taken, the press would set 0.75 and this move 0.125, so a value still at 0.5 shows
    // that both were ignored.
    MoveTo(0, {-150, 0});
    Up(0);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_FALSE(slider->isPressed());

    slider->SetInteractable(true);
    Down(0, {100, 0});
    // The control must be held first, or the check after switching it off would pass without
    // proving anything.
    ASSERT_TRUE(slider->isPressed());
    slider->SetEnabled(false);
    EXPECT_FALSE(slider->isPressed()) << "switched off while held";
    // The finger is lifted before the next Down, which uses the same finger for a new press.
    Up(0);
    slider->SetEnabled(true);
    Down(0, {100, 0});
    ASSERT_TRUE(slider->isPressed());
    slider->gameObject()->SetActive(false);
    EXPECT_FALSE(slider->isPressed()) << "hidden while held";
    Up(0);
}

// A trigger whose press and release are its own; its other entries stay.
class OwnPress : public EventTrigger {
public:
    int presses = 0, releases = 0;
    // Neither override calls the base class, so the listeners added for press and release are not
    // run.
    void OnPointerDown(PointerEventData*) override { ++presses; }
    void OnPointerUp(PointerEventData*) override { ++releases; }
};

TEST_F(WidgetsTest, ATriggerSubclassReplacesPressAndReleaseAndKeepsTheOtherEntries) {
    auto* trigger = Box("Item", {0, 0}, {300, 300})->AddComponent<OwnPress>();
    std::vector<std::string> entries;
    for (auto type : {EventTriggerType::PointerDown, EventTriggerType::PointerUp, EventTriggerType::PointerEnter,
                      EventTriggerType::BeginDrag, EventTriggerType::Drag, EventTriggerType::EndDrag})
        trigger->AddListener(type, [&entries, type](PointerEventData* d) {
            // Records the entry's number, with a "?" if it came without event data, which would
            // fail the comparison below. The type is captured by value because the loop variable
            // changes.
            entries.push_back(std::to_string(static_cast<int>(type)) + (d ? "" : "?"));
        });
    Down(0, {0, 0});
    // One move of 50 units is enough to start a drag, and the same step yields both BeginDrag and
    // Drag; the release then yields EndDrag.
    MoveTo(0, {50, 0});
    Up(0);
    EXPECT_EQ(trigger->presses, 1);
    EXPECT_EQ(trigger->releases, 1);
    auto id = [](EventTriggerType t) { return std::to_string(static_cast<int>(t)); };
    EXPECT_THAT(entries, ElementsAre(id(EventTriggerType::PointerEnter), id(EventTriggerType::BeginDrag),
                                     id(EventTriggerType::Drag), id(EventTriggerType::EndDrag)));
    // The override doesn't read its argument, so null is fine here.
    trigger->OnPointerUp(nullptr);  // a forced release from code
    EXPECT_EQ(trigger->releases, 2);
}

// Buttons, toggles and sliders take the press themselves: a parent that handles presses (a
// pointer-event trigger, a drag or swipe helper) never swallows it, so their click still comes.
TEST_F(WidgetsTest, ControlsInsideAPressHandlingParentStillClick) {
    struct Parent {
        const char* name;
        std::function<void(GameObject&, uitest::Journal&)> make;
    };
    const std::vector<Parent> parents = {
        {"a pointer-event trigger",
         [](GameObject& go, uitest::Journal& j) {
             // The line is written by hand in the form a Probe gives, "<object>.<Event>", and the
             // panel is named "Parent", so one check at the end fits both kinds of parent.
             go.AddComponent<EventTrigger>()->AddListener(EventTriggerType::PointerDown,
                                                          [&j](PointerEventData*) { j.push_back("Parent.Down"); });
         }},
        {"a drag helper",
         [](GameObject& go, uitest::Journal& j) { go.AddComponent<uitest::DragProbe>()->journal = &j; }},
    };
    for (const Parent& p : parents) {
        SCOPED_TRACE(p.name);
        // The journal belongs to the fixture and outlives a turn of this loop; lines left from the
        // first parent would spoil the second's check.
        journal.clear();
        GameObject* panel = Box("Parent", {0, 0}, {600, 600});
        p.make(*panel, journal);
        auto* button = Box("Button", {-150, 0}, {100, 100}, panel->transform())->AddComponent<Button>();
        auto* toggle = Box("Toggle", {0, 0}, {100, 100}, panel->transform())->AddComponent<Toggle>();
        auto* slider = Box("Slider", {150, 0}, {100, 100}, panel->transform())->AddComponent<Slider>();
        int clicks = 0;
        button->onClick.AddListener([&] { ++clicks; });
        Down(0, {-150, 0});
        EXPECT_TRUE(button->isPressed());
        Up(0);
        EXPECT_FALSE(button->isPressed());
        Tap({0, 0});
        // The slider is 100 wide around x = 150, so it spans 100..200 and 175 gives 0.75.
        Tap({175, 0});  // three quarters along
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(toggle->isOn());
        EXPECT_FLOAT_EQ(slider->value(), 0.75f);
        // A control switched off still takes the press, and ignores it.
        button->SetInteractable(false);
        Down(0, {-150, 0});
        EXPECT_FALSE(button->isPressed());
        Up(0);
        EXPECT_EQ(clicks, 1);
        // Inside the panel, which reaches 300 from the centre, but above the controls, which end
        // at y = 50.
        Tap({250, 250});  // the panel itself
        // Of the five presses in this turn just the last reaches the parent. The filter drops the
        // other events a DragProbe journals.
        EXPECT_THAT(Only({"Down"}), ElementsAre("Parent.Down"));
        // The panel goes, with the step below, before the next turn puts another in the same
        // place.
        Object::Destroy(panel);
        h.Step();
    }
}

TEST_F(WidgetsTest, ImagesTakeTheirNativeSize) {
    auto* box = Box("Pic", {0, 0}, {10, 10});
    auto* image = box->GetComponent<Image>();
    image->SetNativeSize();
    EXPECT_EQ(box->rectTransform()->sizeDelta(), Vector2(10, 10)) << "no sprite, no change";
    image->SetSprite(Sprite::Named("widgets_test_pic", 256, 128));
    image->SetNativeSize();
    EXPECT_EQ(box->rectTransform()->rect().size(), Vector2(256, 128));
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);

    auto* raw = Box("Raw", {0, 0}, {10, 10})->AddComponent<RawImage>();
    raw->SetTexture(Texture::Create("video", 640, 360));
    // The native size counts just the part of the texture shown: the full 640 across and half of
    // 360, which is 180, in height.
    raw->SetUvRect({0, 0, 1, 0.5f});
    raw->SetNativeSize();
    EXPECT_EQ(raw->rectTransform()->sizeDelta(), Vector2(640, 180));
}

TEST_F(WidgetsTest, RichTextReadsWithoutTags) {
    struct Case {
        const char* written;
        const char* read;
    };
    // Known tags are dropped, except that br becomes a line break. An unknown tag, or a lone < or
    // >, stays as written.
    const Case cases[] = {
        {"<sprite=0>+20", "+20"},
        {"<size=50%>+</size>25", "+25"},
        {"<b>Bold</b> <color=#FF0000>red</color><br>next", "Bold red\nnext"},
        {"a < b and c > d", "a < b and c > d"},
        {"<unknown>x", "<unknown>x"},
        {"<link=\"id\">here</link>", "here"},
    };
    auto* text = GameObject::CreateUI("T", canvas->transform())->AddComponent<Text>();
    for (const Case& c : cases) {
        text->SetText(c.written);
        EXPECT_EQ(text->plainText(), c.read) << c.written;
    }
    // The text is not set again, so this reads the last case's source; a case added after it would
    // change the expected string.
    text->richText = false;
    EXPECT_EQ(text->plainText(), "<link=\"id\">here</link>");
}

// The text files are checked with this list, so it must name exactly what the field hides.
TEST(RichTextTags, AreTheTagsTheFieldHidesAsWritten) {
    struct Case {
        const char* written;
        std::vector<std::string> tags;
    };
    // Tags come back in order and as written, capitals included. In "<<b>x" the first < opens no
    // tag, and the search still finds the one after it.
    const Case cases[] = {
        {"<sprite=0>+20", {"<sprite=0>"}},
        {"<size=50%>+</size>25", {"<size=50%>", "</size>"}},
        {"<B>Bold</B> <color=#FF0000>red</color><br>", {"<B>", "</B>", "<color=#FF0000>", "</color>", "<br>"}},
        {"<link=\"id\">here</link>", {"<link=\"id\">", "</link>"}},
        {"<sprite name=\"bulb\">", {"<sprite name=\"bulb\">"}},
        {"a < b and c > d", {}},
        {"<unknown>x</unknown> 3<4", {}},
        {"<<b>x", {"<b>"}},
    };
    for (const Case& c : cases) EXPECT_EQ(RichTextTags(c.written), c.tags) << c.written;
}

TEST_F(WidgetsTest, TheLinkUnderAPointComesFromTheCharacterBoxes) {
    auto* go = GameObject::CreateUI("T", canvas->transform());
    go->rectTransform()->SetSizeDelta({400, 200});  // x -200..200, y -100..100
    auto* text = go->AddComponent<Text>();
    text->SetFontSize(40);  // characters 20 wide, lines 40 high
    // From the left edge at -200, "Go " takes 60 units, "here" 80, " or " 80, and "there" at half
    // size 5 * 10 = 50, which puts it at 20..70. The first line covers y 60..100, so the points at
    // 80 lie in its middle.
    text->SetText("Go <link=\"a\">here</link> or <size=50%><link=b>there</link></size>");
    EXPECT_THAT(text->linkIds(), ElementsAre("a", "b"));
    struct Case {
        Vector2 local;
        std::string link;
    };
    const Case cases[] = {
        {{-100, 80}, "a"},  // "here" spans x -140..-60
        {{-20, 80}, ""},    // " or "
        {{45, 80}, "b"},    // "there", half size: x 20..70
        {{-100, 0}, ""},    // below the line
    };
    for (const Case& c : cases) EXPECT_EQ(text->FindLinkIdAt(Screen(c.local), nullptr), c.link) << c.local.ToString();

    // At 100 wide a line holds five characters: "aaa " takes 80 and "bbb" needs 60 more, so it
    // wraps to y 20..60, starting at x = -50.
    go->rectTransform()->SetSizeDelta({100, 200});  // now "aaa " fills most of a line
    text->SetText("aaa <link=x>bbb</link>");
    EXPECT_EQ(text->FindLinkIdAt(Screen({-40, 40}), nullptr), "x") << "wrapped to the second line";
    EXPECT_EQ(text->FindLinkIdAt(Screen({-40, 80}), nullptr), "");

    // "ok" is 40 wide and now sits in the lower right corner, at x 10..50 and y -100..-60.
    text->SetAlignment(TextAnchor::LowerRight);
    text->SetText("<link=z>ok</link>");
    EXPECT_EQ(text->FindLinkIdAt(Screen({40, -80}), nullptr), "z");
}

}  // namespace
