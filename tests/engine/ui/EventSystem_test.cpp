/*
 * Checks how touches on a canvas become hits and pointer events. A test places named boxes, then
 * either asks HitNames for the raw raycast result at a canvas point or plays touches with Down,
 * MoveTo, Up and Tap. Watched boxes write "Name.Event" lines to a shared journal, so an expected
 * journal fixes both the receiver and the order of events. Pointer state carries over from one
 * call to the next within a test, and the journal and log keep growing, so tests clear the journal
 * before a phase that must be judged alone.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using uitest::DragProbe;
using uitest::Journal;
using uitest::Probe;

namespace {

class EventSystemTest : public uitest::UiTest {
protected:
    // Goes straight to the raycast with no touch involved, so no press or hover state changes. The
    // names keep the order of the results, which the tests read as front-most first.
    std::vector<std::string> HitNames(Vector2 canvasPoint) {
        std::vector<std::string> names;
        for (const RaycastResult& r : EventSystem::current()->RaycastAll(Screen(canvasPoint)))
            names.push_back(r.gameObject->name());
        return names;
    }
    // The release gives no point of its own: it happens where the finger last was, so a tap cannot
    // turn into a drag.
    void Tap(Vector2 canvasPoint) {
        Down(0, canvasPoint);
        Up(0);
    }
};

// Back covers x from -200 to 200, Front from -100 to 300 and Child from -50 to 50, so each point
// in the table picks out a different overlap.
TEST_F(EventSystemTest, HitsFollowDrawOrderFrontMostFirst) {
    auto* back = Box("Back", {0, 0}, {400, 400});
    Box("Child", {0, 0}, {100, 100}, back->transform());
    Box("Front", {100, 0}, {400, 400});
    // Makes a nested canvas that leaves its place among its siblings and sorts by number instead:
    // -1 puts Low behind even Back, although it is created later, and 1 puts High before
    // everything drawn at order 0.
    auto makeNested = [&](const char* name, int order) {
        auto* nested = GameObject::CreateUI(name, canvas->transform());
        auto* c = nested->AddComponent<Canvas>();
        c->SetOverrideSorting(true);
        c->SetSortingOrder(order);
        return nested;
    };
    Box("Low", {0, 0}, {50, 50}, makeNested("LowCanvas", -1)->transform());
    Box("High", {0, 0}, {50, 50}, makeNested("HighCanvas", 1)->transform());
    auto* inner = GameObject::CreateUI("Inner", canvas->transform());
    inner->AddComponent<Canvas>();  // no override: drawn in place, after Front
    Box("InPlace", {0, 0}, {20, 20}, inner->transform());

    struct Case {
        Vector2 at;
        std::vector<std::string> hits;
    };
    // At x = 40 the three small boxes are out of reach, since High and Low end at 25 and InPlace
    // at 10. At x = 250 Back has ended at 200, and y = 300 is above everything.
    const Case cases[] = {
        {{0, 0}, {"High", "InPlace", "Front", "Child", "Back", "Low"}},
        {{40, 0}, {"Front", "Child", "Back"}},
        {{-150, 0}, {"Back"}},
        {{250, 150}, {"Front"}},
        {{0, 300}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(HitNames(c.at), c.hits) << c.at.ToString();

    // Moving Back to the end carries Child with it, so the whole subtree now comes before Front in
    // the hits, with Child still ahead of its parent.
    back->transform()->SetAsLastSibling();
    EXPECT_EQ(HitNames({40, 0}), (std::vector<std::string>{"Child", "Back", "Front"}));
    canvas->SetEnabled(false);
    EXPECT_EQ(HitNames({40, 0}), (std::vector<std::string>{})) << "a disabled canvas hides its tree";
}

// The event system keeps the draw order and each element's hit mapping between frames; every
// change to what is where must show in the next hit test, within the same frame too.
TEST_F(EventSystemTest, HitsFollowEveryChangeOfPlaceShapeAndOrder) {
    // A hangs under Group so that a change to the parent alone must move A's hits, while B sits
    // directly on the canvas as a neighbour to be ordered against.
    auto* group = GameObject::CreateUI("Group", canvas->transform());
    auto* a = Box("A", {0, 0}, {100, 100}, group->transform());
    auto* b = Box("B", {300, 0}, {100, 100});
    struct Step {
        const char* change;
        std::function<void()> make;
        std::vector<std::string> atOrigin, at300;
    };
    // The steps build on each other, so the order of rows matters: each expectation holds only for
    // the state left by the rows before it. For example, with Group at 300 and A at -300 inside
    // it, A is back around 0, and widening it to 800 makes it span -400 to 400 and reach B at 300.
    const std::vector<Step> steps = {
        {"nothing yet", [] {}, {"A"}, {"B"}},
        {"the parent moves", [&] { group->rectTransform()->SetAnchoredPosition({300, 0}); }, {}, {"B", "A"}},
        {"the element moves back under it",
         [&] { a->rectTransform()->SetAnchoredPosition({-300, 0}); }, {"A"}, {"B"}},
        {"the element grows", [&] { a->rectTransform()->SetSizeDelta({800, 100}); }, {"A"}, {"B", "A"}},
        {"B goes behind", [&] { b->transform()->SetAsFirstSibling(); }, {"A"}, {"A", "B"}},
        {"the parent shrinks to nothing", [&] { group->transform()->SetLocalScale({0, 1, 1}); }, {}, {"B"}},
        {"the parent turns its back", [&] {
             // The scale has to come back first, or the zero width from the row before would still
             // hide A and the turn would prove nothing.
             group->transform()->SetLocalScale({1, 1, 1});
             group->transform()->SetLocalEulerAngles({0, 180, 0});
         }, {}, {"A", "B"}},  // mirrored about x = 300: A spans 200 .. 1000
        {"A takes no hits", [&] { a->GetComponent<Image>()->raycastTarget = false; }, {}, {"B"}},
        {"A takes hits in a new parent", [&] {
             a->GetComponent<Image>()->raycastTarget = true;
             // Passing false keeps A's local offset of -300, so under B at 300 its centre lands on
             // 0 and it spans -400 to 400, covering both test points.
             a->transform()->SetParent(b->transform(), false);
         }, {"A"}, {"A", "B"}},  // A 300 left of B, 800 wide, drawn after its parent
        {"a canvas group stops them", [&] { b->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, {}, {}},
        {"the group lets them through again", [&] { b->GetComponent<CanvasGroup>()->blocksRaycasts = true; },
         {"A"}, {"A", "B"}},
        {"B is hidden", [&] { b->SetActive(false); }, {}, {}},
        {"a new element is made", [&] { Box("C", {0, 0}, {10, 10}); }, {"C"}, {}},
        {"the canvas moves behind a new one", [&] {
             // Created without a parent, so this is a second root canvas, and its hits are ordered
             // against the first one by sorting order alone.
             auto* front = GameObject::CreateUI("FrontCanvas")->AddComponent<Canvas>();
             front->SetSortingOrder(5);
             Box("Cover", {0, 0}, {2000, 2000}, front->transform());
         }, {"Cover", "C"}, {"Cover"}},
        {"the new canvas sorts behind", [&] { GameObject::Find("FrontCanvas")->GetComponent<Canvas>()->SetSortingOrder(-5); },
         {"C", "Cover"}, {"Cover"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        // The same two points are asked before and after a frame step: the first pair catches a
        // kept value that was not dropped at once, the second one that the frame update itself
        // gets wrong.
        step.make();
        EXPECT_EQ(HitNames({0, 0}), step.atOrigin);
        EXPECT_EQ(HitNames({300, 0}), step.at300);
        h.Step();
        EXPECT_EQ(HitNames({0, 0}), step.atOrigin) << "next frame";
    }
}

// Only the front-most element takes the press; what it reports sits where the finger is.
TEST_F(EventSystemTest, ThePressGoesToTheFrontMostHitWithItsWorldPoint) {
    Watch(Box("Back", {0, 0}, {400, 400}));
    auto* front = Watch(Box("Front", {50, 0}, {100, 100}));
    Vector3 pressedAt;
    // The point is copied out during the Down event. Back also lies under (60, 10), so the journal
    // below shows that it gets neither the press nor the click.
    front->onEvent = [&](const std::string& event, PointerEventData* d) {
        if (event == "Down" && d) pressedAt = d->pointerPressRaycast.worldPosition;
    };
    Down(0, {60, 10});
    Up(0);
    EXPECT_THAT(Only({"Down", "Click"}), ElementsAre("Front.Down", "Front.Click"));
    EXPECT_FLOAT_EQ(pressedAt.x, Screen({60, 10}).x);
    EXPECT_FLOAT_EQ(pressedAt.y, Screen({60, 10}).y);
}

TEST_F(EventSystemTest, AGraphicThatIsNoRaycastTargetNeitherBlocksNorReceives) {
    Watch(Box("Below", {0, 0}, {300, 300}));
    auto* cover = Box("Cover", {0, 0}, {300, 300});
    Watch(cover);
    // Cover keeps its probe and stays drawn in front; just its image stops taking hits, so the tap
    // reaches Below as if Cover were absent.
    cover->GetComponent<Image>()->raycastTarget = false;

    Tap({0, 0});
    EXPECT_THAT(journal, ElementsAre("Below.Enter", "Below.Down", "Below.Up", "Below.Click", "Below.Exit"));

    journal.clear();
    cover->GetComponent<Image>()->raycastTarget = true;
    Tap({0, 0});
    EXPECT_THAT(journal, ElementsAre("Cover.Enter", "Cover.Down", "Cover.Up", "Cover.Click", "Cover.Exit"));
}

TEST_F(EventSystemTest, CanvasGroupsStopHitsAndInteraction) {
    struct Case {
        const char* what;
        bool blocks, interactable, childIgnoresParent;
        int clicks;
        bool behindPressed;
    };
    // In the last row the outer group is not interactable, yet the click counts, because the
    // holder's own group cuts itself off from it. In the third row the button is still hit, which
    // is why Behind stays unpressed.
    const Case cases[] = {
        {"plain", true, true, false, 1, false},
        {"not blocking: the tap falls through", false, true, false, 0, true},
        {"not interactable: the button takes the tap but does nothing", true, false, false, 0, false},
        {"a child group that ignores its parent", true, false, true, 1, false},
    };
    Watch(Box("Behind", {0, 0}, {600, 600}));
    auto* panel = GameObject::CreateUI("Panel", canvas->transform());
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* holder = GameObject::CreateUI("Holder", panel->transform());
    auto* own = holder->AddComponent<CanvasGroup>();
    auto* button = Box("Button", {0, 0}, {200, 200}, holder->transform())->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    for (const Case& c : cases) {
        group->blocksRaycasts = c.blocks;
        group->interactable = c.interactable;
        own->ignoreParentGroups = c.childIgnoresParent;
        clicks = 0;
        journal.clear();
        Tap({0, 0});
        EXPECT_EQ(clicks, c.clicks) << c.what;
        // The button has no probe, so a Down in the journal can come from Behind alone.
        EXPECT_EQ(!Only({"Down"}).empty(), c.behindPressed) << c.what;
    }
}

TEST_F(EventSystemTest, ClickOnlyWhenReleasedOverThePressedElementAndEnterExitGoOnWhileHeld) {
    Watch(Box("A", {-200, 0}, {200, 200}));
    Watch(Box("B", {200, 0}, {200, 200}));

    // The release over B still sends Up to A, which took the press, but no click goes to either.
    // Hover is separate from the press: A.Exit and B.Enter arrive while the finger is still down.
    Down(0, {-200, 0});
    MoveTo(0, {200, 0});
    Up(0);
    EXPECT_THAT(journal, ElementsAre("A.Enter", "A.Down", "A.Exit", "B.Enter", "A.Up", "B.Exit"));

    journal.clear();
    Down(0, {-200, 0});
    MoveTo(0, {200, 0});
    // Coming back to -190 lands inside A, which spans -300 to -100, so leaving the element for a
    // while does not lose the click.
    MoveTo(0, {-190, 0});
    Up(0);
    EXPECT_THAT(Only({"Down", "Up", "Click"}), ElementsAre("A.Down", "A.Up", "A.Click"));
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndRunsInOrder) {
    auto* probe = Watch<DragProbe>(Box("Item", {0, 0}, {300, 300}));
    Vector2 pressAtBegin, positionAtBegin;
    // The positions are copied at BeginDrag: the press position must still be where the finger
    // came down, while the current position is where it was when the threshold was passed, 12
    // along.
    probe->onEvent = [&](const std::string& e, PointerEventData* d) {
        if (e != "BeginDrag") return;
        pressAtBegin = d->pressPosition;
        positionAtBegin = d->position;
    };
    Down(0, {0, 0});
    MoveTo(0, {6, 0});
    EXPECT_THAT(journal, ElementsAre("Item.Enter", "Item.Down", "Item.InitDrag")) << "6 px is under the threshold";
    MoveTo(0, {12, 0});
    MoveTo(0, {12, 0});  // resting: no drag event
    MoveTo(0, {40, 0});
    Up(0);
    // The move to 12 yields both BeginDrag and the first Drag, and the move to 40 the second. The
    // click survives the drag here because the same element takes both press and drag, and EndDrag
    // follows it.
    EXPECT_THAT(journal, ElementsAre("Item.Enter", "Item.Down", "Item.InitDrag", "Item.BeginDrag", "Item.Drag",
                                     "Item.Drag", "Item.Up", "Item.Click", "Item.EndDrag", "Item.Exit"));
    EXPECT_EQ(pressAtBegin, Screen({0, 0}));
    EXPECT_EQ(positionAtBegin, Screen({12, 0}));
}

TEST_F(EventSystemTest, SeveralTouchesPressAndDragApart) {
    auto* a = Watch<DragProbe>(Box("A", {-300, 0}, {200, 200}));
    auto* b = Watch<DragProbe>(Box("B", {300, 0}, {200, 200}));
    // Adds the pointer id to the journal lines, as in "A.Down#0", so a mixed-up touch would show
    // even if the right element got the event.
    a->withPointerIds = b->withPointerIds = true;

    // Touches are set through the input directly, so that both change before a single step and are
    // handled in the same frame.
    in().PressTouch(0, Screen({-300, 0}));
    in().PressTouch(1, Screen({300, 0}));
    h.Step();
    in().MoveTouch(0, Screen({-270, 0}));
    in().MoveTouch(1, Screen({330, 0}));
    h.Step();
    // One touch ends in the very frame in which the other moves on, so ending A's drag must leave
    // B's running.
    in().ReleaseTouch(0);
    in().MoveTouch(1, Screen({360, 0}));
    h.Step();
    in().ReleaseTouch(1);
    h.Step();
    EXPECT_THAT(Only({"Down", "BeginDrag", "Drag", "Up", "EndDrag"}),
                ElementsAre("A.Down#0", "B.Down#1", "A.BeginDrag#0", "A.Drag#0", "B.BeginDrag#1", "B.Drag#1",
                            "A.Up#0", "A.EndDrag#0", "B.Drag#1", "B.Up#1", "B.EndDrag#1"));
}

TEST_F(EventSystemTest, ADragStartedOnAButtonScrollsTheEnclosingListAndClicksNothing) {
    auto* list = Box("List", {0, 0}, {400, 400});
    auto* scroll = list->AddComponent<ScrollRect>();
    auto* content = GameObject::CreateUI("Content", list->transform());
    RectTransform* crt = content->rectTransform();
    // Anchors and pivot at the top centre make the content's anchored y the distance scrolled: 0
    // at the top, and 800 at the end, from 1200 of content less 400 of view.
    crt->SetAnchorMin({0.5f, 1.0f});
    crt->SetAnchorMax({0.5f, 1.0f});
    crt->SetPivot({0.5f, 1.0f});
    crt->SetSizeDelta({400, 1200});
    scroll->content = crt;
    scroll->horizontal = false;
    auto* cardObject = Box("Card", {0, -100}, {300, 150}, content->transform());
    cardObject->rectTransform()->SetAnchorMin({0.5f, 1.0f});  // 100 below the content's top
    cardObject->rectTransform()->SetAnchorMax({0.5f, 1.0f});
    auto* card = cardObject->AddComponent<Button>();
    int clicks = 0, changes = 0;
    card->onClick.AddListener([&] { ++clicks; });
    scroll->onValueChanged.AddListener([&](Vector2) { ++changes; });
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    // The list's top is at y = 200 and the card's centre 100 below it, so this point is the middle
    // of the card. The plain tap first shows that the button works.
    Tap({0, 100});
    EXPECT_EQ(clicks, 1);

    Down(0, {0, 100});
    // The move to 150 begins the drag, and scrolling is measured from there: 400 - 150 = 250, not
    // the 300 from the press. The finger ends above the list's top at 200, and the drag still goes
    // on.
    for (float y = 150; y <= 400; y += 50) MoveTo(0, {0, y});
    Up(0);
    EXPECT_EQ(clicks, 1) << "the drag took the press";
    EXPECT_GT(changes, 0);
    EXPECT_FLOAT_EQ(crt->anchoredPosition().y, 250.0f) << "moved with the finger from where the drag began";
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f - 250.0f / 800.0f);

    // Each round begins at -100 and ends at 190, adding 290: 250 becomes 540, and the next round
    // would reach 830, past the end at 800. The third pushes against the end once more.
    for (int i = 0; i < 3; ++i) {  // clamped at the end of the list
        Down(0, {0, -150});
        MoveTo(0, {0, -100});
        MoveTo(0, {0, 190});
        Up(0);
    }
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    // Half of the 800 range gives 400; the value runs from 1 at the top down to 0 at the end.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(crt->anchoredPosition().y, 400.0f);
}

TEST_F(EventSystemTest, RectMaskClipsHitsToItsPaddedRectangle) {
    auto* view = GameObject::CreateUI("View", canvas->transform());
    view->rectTransform()->SetSizeDelta({200, 200});
    // The first padding value trims the left side, so the mask of -100 to 100 lets hits through
    // from -80. Wide itself reaches from -300 to 300, so the misses below are due to the mask.
    view->AddComponent<RectMask2D>()->padding = {20, 0, 0, 0};
    Box("Wide", {0, 0}, {600, 600}, view->transform());
    EXPECT_EQ(HitNames({0, 0}), (std::vector<std::string>{"Wide"}));
    EXPECT_EQ(HitNames({-90, 0}), (std::vector<std::string>{})) << "inside the padding";
    EXPECT_EQ(HitNames({200, 0}), (std::vector<std::string>{})) << "outside the mask";
}

TEST_F(EventSystemTest, SwitchingTheEventSystemOffStopsAllTaps) {
    Watch(Box("A", {0, 0}, {200, 200}));
    Down(0, {0, 0});
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(0));
    Up(0);
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());

    journal.clear();
    // Switching off also clears the current event system, so the pointer must not query it until
    // it is active again.
    eventSystem->SetActive(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
    Tap({0, 0});
    EXPECT_THAT(journal, IsEmpty());
    // This has to be checked before the event system is destroyed below, since the same text is
    // then expected in the log.
    EXPECT_FALSE(h.log().Contains("No EventSystem")) << "one is there, only switched off";

    eventSystem->SetActive(true);
    Tap({0, 0});
    EXPECT_THAT(Only({"Click"}), ElementsAre("A.Click"));

    Object::DestroyImmediate(eventSystem);
    Tap({0, 0});
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Warning, "No EventSystem"));
}

TEST_F(EventSystemTest, AHandlerSwitchingTheEventSystemOffEndsDispatchForTheFrame) {
    auto* button = Box("Go", {0, 0}, {200, 200})->AddComponent<Button>();
    // The click of touch 0 switches the system off in the middle of the frame in which touch 1
    // presses Other. That press must not be delivered, although it was already waiting as input.
    button->onClick.AddListener([&] { eventSystem->SetActive(false); });
    Watch(Box("Other", {300, 0}, {200, 200}));
    in().PressTouch(0, Screen({0, 0}));
    h.Step();
    in().ReleaseTouch(0);
    in().PressTouch(1, Screen({300, 0}));
    h.Step();
    EXPECT_THAT(Only({"Down"}), IsEmpty());
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheRestStillRun) {
    auto* probe = Watch(Box("A", {0, 0}, {200, 200}));
    // The exception leaves the Down handler, yet A must still count as the pressed element, or Up
    // and Click would not reach it afterwards.
    probe->onEvent = [](const std::string& e, PointerEventData*) {
        if (e == "Down") throw std::runtime_error("boom in down");
    };
    Tap({0, 0});
    EXPECT_TRUE(h.log().Contains("boom in down"));
    EXPECT_THAT(Only({"Up", "Click"}), ElementsAre("A.Up", "A.Click"));
}

TEST_F(EventSystemTest, ADisabledHandlerGetsNothingAndItsParentTakesTheEvent) {
    auto* parent = Box("Parent", {0, 0}, {400, 400});
    Watch(parent);
    auto* child = Watch(Box("Child", {0, 0}, {100, 100}, parent->transform()));
    // Just the probe is disabled: Child's image is still the front-most hit, and the search for a
    // handler goes up from there to Parent.
    child->SetEnabled(false);
    Tap({0, 0});
    EXPECT_THAT(Only({"Down", "Click"}), ElementsAre("Parent.Down", "Parent.Click"));
}

}  // namespace

// An element that handles only the click (no press) still gets it; a press-handling parent
// above it takes the press, and the click then goes nowhere.
class ClickOnly : public Behaviour, public IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(PointerEventData*) override { ++clicks; }
};

// Parent's probe could take a click too, but the finger is released over Held, whose click handler
// comes first on the way up. That is not the element that took the press, so neither is clicked.
TEST_F(EventSystemTest, AClickOnlyHandlerIsClickedUnlessAParentTakesThePress) {
    auto* loose = Box("Loose", {-200, 0}, {100, 100})->AddComponent<ClickOnly>();
    auto* parent = Watch(Box("Parent", {200, 0}, {300, 300}));
    auto* held = Box("Held", {0, 0}, {100, 100}, parent->transform())->AddComponent<ClickOnly>();
    Tap({-200, 0});
    Tap({200, 0});
    EXPECT_EQ(loose->clicks, 1);
    EXPECT_EQ(held->clicks, 0);
    EXPECT_THAT(Only({"Down", "Click"}), ElementsAre("Parent.Down"));
}

// The handlers found on an element are kept while the hierarchy stays (a drag target is asked
// every frame): one added or switched on during a drag takes the next drag too.
TEST_F(EventSystemTest, AHandlerAddedOrSwitchedOnDuringADragTakesTheNextDrag) {
    struct Case {
        const char* what;
        bool addedOff;  // added switched off before the press, switched on during the drag
    };
    for (const Case c : {Case{"added", false}, Case{"switched on", true}}) {
        journal.clear();
        auto* box = Box("Box", {0, 0}, {100, 100});
        Watch<DragProbe>(box);
        // In the "switched on" case the second probe is on the box but disabled when the drag
        // begins; in the "added" case it does not exist until the drag is running.
        DragProbe* second = c.addedOff ? Watch<DragProbe>(box) : nullptr;
        if (second) second->SetEnabled(false);
        Down(0, {0, 0});
        MoveTo(0, {30, 0});
        MoveTo(0, {40, 0});
        if (second) second->SetEnabled(true);
        else Watch<DragProbe>(box);
        // Cleared so that just the move to 50 is judged. Both probes report under the box's name,
        // so two equal lines mean that both received the same drag.
        journal.clear();
        MoveTo(0, {50, 0});
        EXPECT_EQ(Only({"Drag"}), (Journal{"Box.Drag", "Box.Drag"})) << c.what;
        Up(0);
        // The box is removed and a frame run before the next case, so that its own box at the same
        // place is the only one there.
        Object::Destroy(box);
        h.Step();
    }
}

// Each element's hit mapping is kept until it moves; a move of the canvas it is drawn in (a
// nested canvas, or the root canvas rescaled) moves it too.
TEST_F(EventSystemTest, HitsFollowTheCanvasTheyAreDrawnIn) {
    auto* nested = GameObject::CreateUI("Nested", canvas->transform());
    nested->AddComponent<Canvas>();
    Box("Inner", {0, 0}, {100, 100}, nested->transform());
    EXPECT_EQ(HitNames({0, 0}), std::vector<std::string>{"Inner"});
    // The frames between the changes let the mapping settle, so each following move has to undo a
    // value kept from an earlier frame.
    h.Step();
    nested->rectTransform()->SetAnchoredPosition({300, 0});
    EXPECT_EQ(HitNames({0, 0}), std::vector<std::string>{});
    EXPECT_EQ(HitNames({300, 0}), std::vector<std::string>{"Inner"});
    h.Step();
    nested->transform()->SetLocalScale({3, 3, 1});
    EXPECT_EQ(HitNames({440, 0}), std::vector<std::string>{"Inner"}) << "300 wide about x = 300";
    // The root canvas scaled to another reference resolution: its elements cover other pixels.
    nested->transform()->SetLocalScale({1, 1, 1});
    // Back at the centre and at normal size, Inner reaches 50 units to each side. The point 80
    // pixels right of the centre lies just beyond that, and within it once a unit covers twice the
    // pixels.
    nested->rectTransform()->SetAnchoredPosition({0, 0});
    h.Step();
    const Vector2 edge = kCentre + Vector2(80, 0);
    auto hitAtEdge = [&] { return EventSystem::current()->RaycastAll(edge).size(); };
    EXPECT_EQ(hitAtEdge(), 0u);
    canvas->SetReferenceResolution({540, 960}, 0.5f);  // twice the pixels a unit
    // The new resolution is given a frame before the hit is asked for, unlike the moves of the
    // nested canvas above, which must show at once.
    h.Step();
    EXPECT_EQ(hitAtEdge(), 1u);
}
