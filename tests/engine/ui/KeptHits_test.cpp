// The front-most hit of a finger reads each overlay element's kept screen-to-rectangle mapping
// (packed in the draw order) and re-places only what moved. After any change every element must
// be hit where it is now: a mapping kept from before the change would pass it over at its new
// place, or give the hit's world point where it was.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"
#include "testkit/core/EngineHarness.h"

namespace {

using namespace engine;

// A 1080 x 1920 overlay canvas (a unit a pixel, the origin at the screen's centre): a full-screen
// background, a holder with a panel of three elements (the middle one a bar, 200 x 40), a frame
// with an element stretched over it, a panel scaled twice to move things into, a canvas sorting
// apart on a shelf, and a row of tiny elements in front of all, which every hit passes over.
struct Scene {
    testkit::EngineHarness h;
    Canvas* canvas = nullptr;
    GameObject *back, *holder, *panel, *before, *target, *after, *frame, *stretched, *other, *shelf, *inApart;
    std::vector<GameObject*> items;

    explicit Scene(int itemCount) {
        canvas = GameObject::CreateUI("Canvas")->AddComponent<Canvas>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        back = Box("Back", {0, 0}, {1080, 1920});
        holder = GameObject::CreateUI("Holder", canvas->transform());
        panel = GameObject::CreateUI("Panel", holder->transform());
        panel->rectTransform()->SetAnchoredPosition({-200, -400});
        panel->rectTransform()->SetSizeDelta({400, 300});
        before = Box("Before", {-150, 0}, {60, 60}, panel->transform());
        target = Box("Target", {0, 0}, {200, 40}, panel->transform());
        after = Box("After", {150, 0}, {60, 60}, panel->transform());
        frame = GameObject::CreateUI("Frame", canvas->transform());
        frame->rectTransform()->SetAnchoredPosition({250, -400});
        frame->rectTransform()->SetSizeDelta({200, 100});
        stretched = Box("Stretched", {0, 0}, {0, 0}, frame->transform());
        stretched->rectTransform()->SetAnchorMin({0, 0});
        stretched->rectTransform()->SetAnchorMax({1, 1});
        other = GameObject::CreateUI("Other", canvas->transform());
        other->rectTransform()->SetAnchoredPosition({250, 300});
        other->transform()->SetLocalScale({2, 2, 1});
        shelf = GameObject::CreateUI("Shelf", canvas->transform());
        shelf->rectTransform()->SetAnchoredPosition({-250, 300});
        auto* apart = GameObject::CreateUI("Apart", shelf->transform());
        apart->AddComponent<Canvas>()->SetOverrideSorting(true);
        inApart = Box("InApart", {0, 0}, {100, 100}, apart->transform());
        for (int i = 0; i < itemCount; ++i)
            items.push_back(Box("Item" + std::to_string(i), {-150.0f + static_cast<float>(i), 450.0f}, {1, 1}));
    }

    GameObject* Box(const std::string& name, Vector2 at, Vector2 size, Transform* parent = nullptr) {
        auto* go = GameObject::CreateUI(name, parent ? parent : canvas->transform());
        go->rectTransform()->SetAnchoredPosition(at);
        go->rectTransform()->SetSizeDelta(size);
        go->AddComponent<Image>();
        return go;
    }

    // The screen point at a fraction of the element's rectangle (an overlay's world is its screen).
    static Vector2 At(const GameObject* go, Vector2 f = {0.5f, 0.5f}) {
        const RectTransform* rt = go->rectTransform();
        const Rect r = rt->rect();
        const Vector3 w = rt->TransformPoint({r.x + f.x * r.width, r.y + f.y * r.height, 0.0f});
        return {w.x, w.y};
    }

    // What a finger pressed at the screen point takes as its front-most hit ("" for none): the
    // first of all hits there (each tested in full), with its world point where the element is now.
    std::string Press(Vector2 point) {
        InputSystem::Current().PressTouch(0, point);
        h.Step();
        const RaycastResult r = UISystem::Current().FindPointer(0)->pointerCurrentRaycast;
        const auto all = UISystem::Current().RaycastAll(point);
        InputSystem::Current().ReleaseTouch(0);
        h.Step();
        EXPECT_EQ(r.gameObject.get(), all.empty() ? nullptr : all.front().gameObject.get());
        if (!r.gameObject) return "";
        EXPECT_EQ(r.depth, all.front().depth) << r.gameObject->name();
        EXPECT_EQ(r.sortingOrder, all.front().sortingOrder) << r.gameObject->name();
        Vector3 world;
        RectTransformUtility::ScreenPointToWorldPointInRectangle(r.gameObject->rectTransform(), point, nullptr, world);
        EXPECT_NEAR(r.worldPosition.x, world.x, 1e-3f) << r.gameObject->name();
        EXPECT_NEAR(r.worldPosition.y, world.y, 1e-3f) << r.gameObject->name();
        EXPECT_NEAR(r.worldPosition.z, world.z, 1e-3f) << r.gameObject->name() << " (the plane it lies in)";
        return r.gameObject->name();
    }

    void MoveItems(int moves) {
        for (int i = 0; i < moves; ++i) {
            RectTransform* rt = items[static_cast<std::size_t>(i) % items.size()]->rectTransform();
            rt->SetAnchoredPosition(rt->anchoredPosition() + Vector2(0.0f, i % 2 ? -1.0f : 1.0f));
        }
    }
};

TEST(KeptHitsTest, EveryElementIsHitWhereItIsNow) {
    struct Case {
        std::string what;
        std::function<void(Scene&)> change;
        // Where in the target's rectangle (as it is now) the finger presses: a place its
        // rectangle did not cover before the change; and what it hits there.
        Vector2 onTarget{0.5f, 0.5f};
        std::string expected = "Target";
        int items = 8;
        bool targetGone = false;
    };
    const Case cases[] = {
        {"moved", [](Scene& s) { s.target->rectTransform()->SetAnchoredPosition({0, 300}); }},
        {"moved twice between two hits",
         [](Scene& s) {
             s.target->rectTransform()->SetAnchoredPosition({0, 300});
             s.target->rectTransform()->SetAnchoredPosition({0, 150});
         }},
        {"moved in depth", [](Scene& s) { s.target->rectTransform()->SetAnchoredPosition3D({0, 0, 50}); }},
        {"resized", [](Scene& s) { s.target->rectTransform()->SetSizeDelta({200, 200}); }, {0.5f, 0.95f}},
        {"resized, then moved",
         [](Scene& s) {
             s.target->rectTransform()->SetSizeDelta({200, 200});
             s.target->rectTransform()->SetAnchoredPosition({0, 20});
         },
         {0.5f, 0.95f}},
        {"turned", [](Scene& s) { s.target->transform()->SetLocalEulerAngles({0, 0, 90}); }, {0.95f, 0.5f}},
        {"tilted", [](Scene& s) { s.target->transform()->SetLocalEulerAngles({0, 40, 0}); }, {0.9f, 0.5f}},
        {"scaled", [](Scene& s) { s.target->transform()->SetLocalScale({1, 4, 1}); }, {0.5f, 0.95f}},
        {"its pivot moved", [](Scene& s) { s.target->rectTransform()->SetPivot({0, 0.5f}); }, {0.95f, 0.5f}},
        {"its anchors' lower corner moved", [](Scene& s) { s.target->rectTransform()->SetAnchorMin({0.5f, 0.1f}); },
         {0.5f, 0.05f}},
        {"its anchors' upper corner moved", [](Scene& s) { s.target->rectTransform()->SetAnchorMax({0.5f, 0.9f}); },
         {0.5f, 0.95f}},
        {"its anchors moved",
         [](Scene& s) {
             s.target->rectTransform()->SetAnchorMin({0.9f, 0.5f});
             s.target->rectTransform()->SetAnchorMax({0.9f, 0.5f});
         },
         {0.95f, 0.5f}},
        {"moved into the scaled panel", [](Scene& s) { s.target->transform()->SetParent(s.other->transform(), false); },
         {0.9f, 0.9f}},
        {"moved into the scaled panel, then moved",
         [](Scene& s) {
             s.target->transform()->SetParent(s.other->transform(), false);
             s.target->rectTransform()->SetAnchoredPosition({0, 20});
         },
         {0.9f, 0.9f}},
        {"its parent moved", [](Scene& s) { s.panel->rectTransform()->SetAnchoredPosition({-200, -100}); }},
        {"its parent's parent moved", [](Scene& s) { s.holder->rectTransform()->SetAnchoredPosition({0, 300}); }},
        {"its parent's parent turned", [](Scene& s) { s.holder->transform()->SetLocalEulerAngles({0, 0, 90}); },
         {0.95f, 0.5f}},
        {"its parent turned", [](Scene& s) { s.panel->transform()->SetLocalEulerAngles({0, 0, 90}); }, {0.95f, 0.5f}},
        {"its parent scaled, then it moved",
         [](Scene& s) {
             s.panel->transform()->SetLocalScale({2, 2, 1});
             s.target->rectTransform()->SetAnchoredPosition({0, 60});
         },
         {0.5f, 0.9f}},
        {"the frame an element is stretched over resized",
         [](Scene& s) { s.frame->rectTransform()->SetSizeDelta({400, 100}); }},
        {"the shelf holding a canvas that sorts apart moved",
         [](Scene& s) { s.shelf->rectTransform()->SetAnchoredPosition({-250, 600}); }},
        {"the canvas rescaled", [](Scene& s) { s.canvas->SetScaleFactor(2.0f); }},
        {"switched off", [](Scene& s) { s.target->SetActive(false); }, {0.5f, 0.5f}, "Back"},
        {"switched off, moved, switched on",
         [](Scene& s) {
             s.target->SetActive(false);
             s.target->rectTransform()->SetAnchoredPosition({0, 300});
             s.target->SetActive(true);
         }},
        {"its picture switched off", [](Scene& s) { s.target->GetComponent<Image>()->SetEnabled(false); }, {0.5f, 0.5f},
         "Back"},
        {"destroyed", [](Scene& s) { Object::Destroy(s.target); }, {0.5f, 0.5f}, "Back"},
        {"destroyed at once", [](Scene& s) { Object::DestroyImmediate(s.target); }, {}, "", 8, true},
        {"one in front made the first", [](Scene& s) { s.items[3]->transform()->SetAsFirstSibling(); }},
        {"its sibling made the first", [](Scene& s) { s.after->transform()->SetAsFirstSibling(); }},
        {"moved, its sibling made the first, then moved again",
         [](Scene& s) {
             s.target->rectTransform()->SetAnchoredPosition({0, 300});
             EXPECT_EQ(s.Press(Scene::At(s.target)), "Target");
             s.after->transform()->SetAsFirstSibling();
             EXPECT_EQ(s.Press(Scene::At(s.after)), "After");
             s.target->rectTransform()->SetAnchoredPosition({0, 150});
         }},
        {"one made before the others", [](Scene& s) { s.Box("Made", {300, -100}, {50, 50}, s.holder->transform()); }},
        {"moved, then more moves than the log holds",
         [](Scene& s) {
             s.target->rectTransform()->SetAnchoredPosition({0, 300});
             s.MoveItems(70);
         },
         {0.5f, 0.5f}, "Target", 300},
        {"moved, then many moves the log holds",
         [](Scene& s) {
             s.target->rectTransform()->SetAnchoredPosition({0, 300});
             s.MoveItems(40);
         },
         {0.5f, 0.5f}, "Target", 300},
        {"moved, then as many moves as the log holds",
         [](Scene& s) {
             s.target->rectTransform()->SetAnchoredPosition({0, 300});
             s.MoveItems(static_cast<int>(Transform::kMoveLog) - 1);
         },
         {0.5f, 0.5f}, "Target", 300},
        {"moved, then one move more than the log holds",
         [](Scene& s) {
             s.target->rectTransform()->SetAnchoredPosition({0, 300});
             s.MoveItems(static_cast<int>(Transform::kMoveLog));
         },
         {0.5f, 0.5f}, "Target", 300},
        // The lower edges belong to a rectangle, the upper ones to what is behind it.
        {"pressed on its lower left corner", [](Scene&) {}, {0.0f, 0.0f}},
        {"pressed on its upper right corner", [](Scene&) {}, {1.0f, 1.0f}, "Back"},
        {"its parent moved, then more moves than a few",
         [](Scene& s) {
             s.panel->rectTransform()->SetAnchoredPosition({-200, -100});
             s.MoveItems(20);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s(c.items);
        // Every element placed and kept: a press where only the background is tests all in front.
        ASSERT_EQ(s.Press({1000, 960}), "Back");
        ASSERT_EQ(s.Press(Scene::At(s.target)), "Target");
        ASSERT_EQ(s.Press(Scene::At(s.inApart)), "InApart");
        c.change(s);
        if (!c.targetGone) {
            const Vector2 point = Scene::At(s.target, c.onTarget);
            EXPECT_EQ(s.Press(point), c.expected) << "at " << point.x << ", " << point.y;
        }
        // The others, moved along or not, where they are now.
        for (GameObject* go : {s.before, s.after, s.stretched, s.inApart, s.items.front(), s.items.back()})
            EXPECT_EQ(s.Press(Scene::At(go, go == s.stretched ? Vector2(0.95f, 0.5f) : Vector2(0.5f, 0.5f))), go->name());
    }
}

// A canvas seen through a camera is not an overlay: its elements are tested in full at every
// press (its camera moves without a log), never from a kept mapping.
TEST(KeptHitsTest, ACanvasSeenThroughACameraIsHitWhereItShows) {
    for (const RenderMode mode : {RenderMode::ScreenSpaceCamera, RenderMode::WorldSpace}) {
        SCOPED_TRACE(mode == RenderMode::WorldSpace ? "a world canvas" : "a camera canvas");
        testkit::EngineHarness h;
        auto* eye = GameObject::Create("Eye");
        eye->transform()->SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<Camera>();
        camera->SetOrthographicSize(9.6f);  // 100 pixels a unit
        auto* canvas = GameObject::CreateUI("Canvas")->AddComponent<Canvas>();
        canvas->SetRenderMode(mode);
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(10);
        if (mode == RenderMode::WorldSpace) canvas->transform()->SetLocalScale({0.01f, 0.01f, 1});
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        auto* box = GameObject::CreateUI("Box", canvas->transform());
        box->rectTransform()->SetSizeDelta({200, 200});
        box->AddComponent<Image>();
        auto press = [&] {
            const Vector3 at = camera->WorldToScreenPoint(box->rectTransform()->position());
            InputSystem::Current().PressTouch(0, {at.x, at.y});
            h.Step();
            const GameObject* hit = UISystem::Current().FindPointer(0)->pointerCurrentRaycast.gameObject.get();
            InputSystem::Current().ReleaseTouch(0);
            h.Step();
            return hit ? hit->name() : std::string();
        };
        EXPECT_EQ(press(), "Box");
        EXPECT_EQ(press(), "Box") << "pressed again";
        eye->transform()->SetPosition({3, 0, -10});
        h.Step();  // a camera canvas follows its camera
        EXPECT_EQ(press(), "Box") << "the camera moved";
        box->rectTransform()->SetAnchoredPosition({150, -250});
        EXPECT_EQ(press(), "Box") << "moved";
    }
}

}  // namespace
