// The canvases keep their draw order up to date change by change (activation and switching on
// or off cost nothing, a sibling reorder re-sorts one parent's elements); after any sequence of
// changes it must equal the order built from the hierarchy in full.
#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;

// What the canvases draw and hit, in names: the draw order, the batches front-most first (canvas,
// order, graphics) and every hit at a grid of screen points (object and depth).
std::vector<std::string> Snapshot(UISystem& ui) {
    std::vector<std::string> out;
    std::string line = "draw:";
    for (Graphic* g : ui.DrawOrder()) line += " " + g->gameObject()->name();
    out.push_back(line);
    for (const UISystem::CanvasBatch& b : ui.Batches()) {
        line = "batch " + b.canvas->gameObject()->name() + " #" + std::to_string(b.order) + ":";
        for (Graphic* g : b.graphics) line += " " + g->gameObject()->name();
        out.push_back(line);
    }
    for (float x = 140.0f; x < 1080.0f; x += 200.0f)
        for (float y = 160.0f; y < 1920.0f; y += 400.0f) {
            line = "hit " + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)) + ":";
            for (const RaycastResult& r : ui.RaycastAll({x, y}))
                if (r.gameObject) line += " " + r.gameObject->name() + "@" + std::to_string(r.depth);
            out.push_back(line);
        }
    return out;
}

// What a canvas draws, walked from the hierarchy as the rules say: active objects only; a nested
// canvas that is switched off hides its subtree, one that sorts apart draws as a batch of its own;
// live graphics in component order, a parent before its children.
void Walk(Transform* t, bool batchRoot, std::vector<Graphic*>& out, std::vector<Canvas*>& apart) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf() || go->IsDestroyed()) return;
    if (!batchRoot)
        if (auto* c = go->GetComponent<Canvas>()) {
            if (!c->enabled()) return;
            if (c->overrideSorting()) {
                apart.push_back(c);
                return;
            }
        }
    for (const auto& c : go->components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && !g->IsDestroyed() && g->isLive()) out.push_back(g);
    for (Transform* child : t->children()) Walk(child, false, out, apart);
}

// The batches the canvases report against that walk: the same canvases, each drawing what the walk
// finds, numbered in the order they are found (each root, then the canvases found under it), and
// every hit's depth its place in its batch.
void ExpectAsTheHierarchySays(UISystem& ui, const std::vector<Canvas*>& roots) {
    std::vector<Canvas*> expected;
    const auto batches = ui.Batches();
    for (Canvas* root : roots) {
        if (!root->isLive()) continue;
        std::vector<Canvas*> pending{root};
        for (std::size_t i = 0; i < pending.size(); ++i) {
            std::vector<Graphic*> drawn;
            Walk(pending[i]->transform(), true, drawn, pending);
            expected.push_back(pending[i]);
            auto it = std::find_if(batches.begin(), batches.end(), [&](const auto& b) { return b.canvas == pending[i]; });
            ASSERT_NE(it, batches.end()) << pending[i]->gameObject()->name() << " draws no batch";
            EXPECT_EQ(it->graphics, drawn) << "what " << pending[i]->gameObject()->name() << " draws";
            EXPECT_EQ(it->order, static_cast<int>(expected.size())) << pending[i]->gameObject()->name() << "'s number";
        }
    }
    EXPECT_EQ(batches.size(), expected.size()) << "a hidden canvas still draws";
    for (const RaycastResult& r : ui.RaycastAll({540, 960})) {
        if (!r.gameObject) continue;
        bool found = false;
        for (const auto& b : batches)
            for (std::size_t k = 0; k < b.graphics.size(); ++k)
                if (b.graphics[k]->gameObject() == r.gameObject.get()) {
                    EXPECT_EQ(r.depth, static_cast<int>(k)) << r.gameObject->name();
                    found = true;
                }
        EXPECT_TRUE(found) << r.gameObject->name() << " is hit but not drawn";
    }
}

class DrawOrderTest : public uitest::UiTest {
protected:
    std::mt19937 rng;
    std::vector<GameObject*> nodes;  // live objects on the canvases, the canvases first
    int made = 0;
    bool withCanvases = true;  // some objects made get a canvas of their own

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    GameObject* Any() { return nodes[static_cast<std::size_t>(Pick(static_cast<int>(nodes.size())))]; }
    // Any but the root canvases, which stay.
    GameObject* AnyBelow() {
        if (nodes.size() <= 2) return nullptr;
        return nodes[2 + static_cast<std::size_t>(Pick(static_cast<int>(nodes.size()) - 2))];
    }

    void Make() {
        GameObject* parent = Any();
        const Vector2 at{static_cast<float>(Pick(9) - 4) * 110.0f, static_cast<float>(Pick(9) - 4) * 200.0f};
        const Vector2 size{static_cast<float>(100 + Pick(4) * 150), static_cast<float>(100 + Pick(4) * 250)};
        GameObject* go = Box("n" + std::to_string(++made), at, size, parent->transform());
        switch (const int kind = Pick(10); withCanvases || (kind != 2 && kind != 3 && kind != 7) ? kind : 9) {
            case 0: go->AddComponent<RectMask2D>(); break;
            case 1: go->AddComponent<CanvasGroup>()->blocksRaycasts = Pick(2) == 0; break;
            case 2: go->AddComponent<Canvas>(); break;  // draws with its parent canvas
            case 3:
            case 7: {
                auto* nested = go->AddComponent<Canvas>();
                nested->SetOverrideSorting(true);
                nested->SetSortingOrder(Pick(4) == 0 ? 1 : 0);  // mostly ties, which the hierarchy breaks
                break;
            }
            case 4: go->GetComponent<Image>()->raycastTarget = false; break;
            default: break;
        }
        if (Pick(4) == 0) go->SetActive(false);
        nodes.push_back(go);
    }

    void Forget(GameObject* go) {
        std::erase_if(nodes, [go](GameObject* n) { return n->transform()->IsChildOf(go->transform()); });
    }

    void Step() {
        switch (Pick(12)) {
            case 0:
            case 1: Make(); break;
            case 2:
                if (GameObject* go = AnyBelow()) {
                    Forget(go);
                    Object::Destroy(go);
                }
                break;
            case 3:
                if (GameObject* go = AnyBelow()) {
                    GameObject* to = Any();
                    if (!to->transform()->IsChildOf(go->transform())) go->transform()->SetParent(to->transform(), Pick(2) == 0);
                }
                break;
            case 4:
            case 5:
                if (GameObject* go = AnyBelow()) go->SetActive(!go->activeSelf());
                break;
            case 6:
                if (GameObject* go = AnyBelow()) {
                    if (auto* c = go->GetComponent<Canvas>(); c && Pick(3) > 0) c->SetEnabled(!c->enabled());
                    else if (auto* i = go->GetComponent<Image>()) i->SetEnabled(!i->enabled());
                }
                break;
            default:  // the most frequent change of all: a level's depth sort
                if (GameObject* go = AnyBelow()) {
                    const int count = go->transform()->parent()->childCount();
                    go->transform()->SetSiblingIndex(Pick(count + 1));
                }
                break;
        }
    }

    // Random changes on two canvases, the kept order compared with a full build after every few.
    // Without canvases made below, every change is to be followed without a build.
    void RunRandomChanges(unsigned seeds) {
        UISystem& ui = UISystem::Current();
        for (unsigned seed = 1; seed <= seeds; ++seed) {
            rng.seed(seed);
            nodes.clear();
            auto* second = GameObject::CreateUI("Second")->AddComponent<Canvas>();
            second->SetSortingOrder(1);
            nodes = {canvas->gameObject(), second->gameObject()};
            for (int i = 0; i < 12; ++i) Make();
            h.Step();
            for (int round = 0; round < 40; ++round) {
                const std::uint64_t builds = ui.fullBuilds();
                // Several changes, each followed by queries, so the kept order follows a chain of them.
                for (int k = 0; k < 5; ++k) {
                    Step();
                    if (Pick(3) == 0) h.Step();  // destroyed objects go at the frame's end
                    // Queried after most changes; otherwise several changes reach the next query at once.
                    if (Pick(3) > 0) (void)ui.RaycastAll({540, 960});
                }
                const auto kept = Snapshot(ui);
                if (!withCanvases) {
                    EXPECT_EQ(ui.fullBuilds(), builds) << "built in full, seed " << seed << ", round " << round;
                }
                ExpectAsTheHierarchySays(ui, {canvas, second});
                ui.InvalidateOrder();
                ASSERT_EQ(kept, Snapshot(ui)) << "seed " << seed << ", round " << round;
                if (HasFailure()) FAIL() << "seed " << seed << ", round " << round;
            }
            for (GameObject* go : {canvas->gameObject(), second->gameObject()})
                for (Transform* child : go->transform()->children()) Object::Destroy(child->gameObject());
            Object::Destroy(second->gameObject());
            h.Step();
        }
    }
};

TEST_F(DrawOrderTest, KeptOrderEqualsAFullBuildAfterRandomChanges) { RunRandomChanges(12); }

TEST_F(DrawOrderTest, RandomChangesWithoutNewCanvasesAreFollowedWithoutABuild) {
    withCanvases = false;
    RunRandomChanges(12);
}

// One change at a time on a small tree, each followed without a build and ending as a full build
// says: two canvases, on the first a picture panel, a plain panel in the middle of the order with
// two pictures (the second with one of its own), a picture panel after it, a switched-off panel
// and a switched-off canvas that draws with its parent's; on the second one picture panel.
TEST_F(DrawOrderTest, MakingDestroyingAndMovingAreFollowedInPlace) {
    struct Tree {
        GameObject *left, *middle, *m0, *m1, *m1a, *right, *off, *inner, *other, *far;
    };
    struct Case {
        const char* what;
        std::function<void(Tree&)> change;
        bool inPlace = true;  // followed without a build
    };
    auto box = [&](const char* name, Transform* parent, Vector2 at) { return Box(name, at, {700, 1300}, parent); };
    auto flush = [&] { h.Step(); };
    const Case cases[] = {
        {"made under the middle panel", [&](Tree& t) { box("new", t.middle->transform(), {40, 0}); }},
        {"made first in the middle panel",
         [&](Tree& t) { box("new", t.middle->transform(), {40, 0})->transform()->SetAsFirstSibling(); }},
        {"made with a child of its own",
         [&](Tree& t) { box("newer", box("new", t.m0->transform(), {40, 0})->transform(), {0, 40}); }},
        {"made plain, then given a picture",
         [&](Tree& t) {
             auto* go = GameObject::CreateUI("new", t.middle->transform());
             go->rectTransform()->SetSizeDelta({700, 1300});
             go->AddComponent<Image>();
         }},
        {"a picture added to the plain panel", [&](Tree& t) { t.middle->AddComponent<Image>(); }},
        {"a picture destroyed", [&](Tree& t) { Object::Destroy(t.m1->GetComponent<Image>()); }},
        {"a picture destroyed and freed", [&](Tree& t) { Object::Destroy(t.m1->GetComponent<Image>()), flush(); }},
        {"destroyed with its children", [&](Tree& t) { Object::Destroy(t.middle); }},
        {"destroyed with its children and freed", [&](Tree& t) { Object::Destroy(t.middle), flush(); }},
        {"moved after the right panel", [&](Tree& t) { t.m1->transform()->SetParent(t.right->transform(), false); }},
        {"moved to the other canvas", [&](Tree& t) { t.middle->transform()->SetParent(t.far->transform(), false); }},
        {"moved into the switched-off panel", [&](Tree& t) { t.m1->transform()->SetParent(t.off->transform(), false); }},
        {"moved into the switched-off panel, which is switched on",
         [&](Tree& t) {
             t.m1->transform()->SetParent(t.off->transform(), false);
             t.off->SetActive(true);
         }},
        {"moved out of the switched-off panel",
         [&](Tree& t) { t.off->transform()->GetChild(0)->SetParent(t.middle->transform(), false); }},
        {"moved into the canvas that draws with its parent's",
         [&](Tree& t) { t.m0->transform()->SetParent(t.inner->transform(), false); }},
        {"moved off every canvas", [&](Tree& t) { t.m1->transform()->SetParent(nullptr, false); }},
        {"a group that stops hits added to a panel",
         [&](Tree& t) { t.middle->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
        {"a mask added to a panel", [&](Tree& t) { t.m1->AddComponent<RectMask2D>(); }},
        {"a mask destroyed", [&](Tree& t) { Object::Destroy(t.left->GetComponent<RectMask2D>()); }},
        {"a copy of the middle panel", [&](Tree& t) { Instantiate(*t.middle, t.right->transform()); }},
        {"made and destroyed before a query",
         [&](Tree& t) {
             Object::Destroy(box("new", t.middle->transform(), {40, 0}));
             flush();
         }},
        {"moved twice, then its first parent destroyed",
         [&](Tree& t) {
             t.m1a->transform()->SetParent(t.right->transform(), false);
             t.m1a->transform()->SetParent(t.left->transform(), false);
             Object::Destroy(t.m1);
         }},
        {"reordered, then moved",
         [&](Tree& t) {
             t.m1->transform()->SetAsFirstSibling();
             t.m0->transform()->SetParent(t.left->transform(), false);
             t.m1->transform()->SetAsLastSibling();
         }},
        {"a panel made, then a picture drawn elsewhere moved into it",
         [&](Tree& t) {
             auto* panel = GameObject::CreateUI("panel", canvas->transform());
             t.m0->transform()->SetParent(panel->transform(), false);
         },
         false},
        {"a switched-off picture moved, then switched on",
         [&](Tree& t) {
             t.m0->GetComponent<Image>()->SetEnabled(false);
             t.m0->transform()->SetParent(t.right->transform(), false);
             (void)UISystem::Current().DrawOrder();
             t.m0->GetComponent<Image>()->SetEnabled(true);
         }},
        {"a group that stops hits added above the other canvas",
         [&](Tree& t) {
             auto* above = GameObject::CreateUI("above");
             t.other->transform()->SetParent(above->transform(), false);
             (void)UISystem::Current().DrawOrder();
             above->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         },
         false},
        {"a panel holding a switched-off canvas that sorts apart, destroyed and freed",
         [&](Tree& t) {
             auto* apart = box("apart", t.m1->transform(), {0, 0})->AddComponent<Canvas>();
             apart->SetOverrideSorting(true);
             apart->SetEnabled(false);
             (void)UISystem::Current().DrawOrder();
             Object::Destroy(t.middle);
             flush();
         },
         false},
        {"reordered, then destroyed at once",
         [&](Tree& t) {
             t.m1->transform()->SetAsFirstSibling();
             Object::DestroyImmediate(t.middle);
         }},
        {"moved, then destroyed at once",
         [&](Tree& t) {
             t.m1->transform()->SetParent(t.right->transform(), false);
             Object::DestroyImmediate(t.m1);
         }},
        {"given a picture, then destroyed at once",
         [&](Tree& t) {
             t.middle->AddComponent<Image>();
             Object::DestroyImmediate(t.middle);
         }},
        {"a panel holding a canvas that sorts apart, destroyed and freed",
         [&](Tree& t) {
             auto* apart = box("apart", t.m1->transform(), {0, 0})->AddComponent<Canvas>();
             apart->SetOverrideSorting(true);
             box("apart.0", apart->transform(), {0, 100});
             (void)UISystem::Current().DrawOrder();
             Object::Destroy(t.middle);
             flush();
         },
         false},
        {"a panel holding a switched-off canvas that sorts apart, destroyed at once",
         [&](Tree& t) {
             auto* apart = box("apart", t.m1->transform(), {0, 0})->AddComponent<Canvas>();
             apart->SetOverrideSorting(true);
             box("apart.0", apart->transform(), {0, 100});
             apart->SetEnabled(false);
             (void)UISystem::Current().DrawOrder();
             Object::DestroyImmediate(t.middle);
         },
         false},
        {"a child moved away, then its parent moved",
         [&](Tree& t) {
             t.m1a->transform()->SetParent(t.left->transform(), false);
             t.middle->transform()->SetParent(t.far->transform(), false);
         }},
    };
    UISystem& ui = UISystem::Current();
    for (const Case& c : cases) {
        auto* second = GameObject::CreateUI("Second")->AddComponent<Canvas>();
        second->SetSortingOrder(1);
        Tree t{};
        t.left = box("left", canvas->transform(), {-200, -300});
        t.left->AddComponent<RectMask2D>();
        box("left.0", t.left->transform(), {0, 400});
        t.middle = GameObject::CreateUI("middle", canvas->transform());
        t.m0 = box("m0", t.middle->transform(), {100, 100});
        t.m1 = box("m1", t.middle->transform(), {-100, 200});
        t.m1a = box("m1a", t.m1->transform(), {0, -300});
        t.right = box("right", canvas->transform(), {200, -100});
        t.off = box("off", canvas->transform(), {0, 0});
        box("off.0", t.off->transform(), {0, 300});
        t.off->SetActive(false);
        t.inner = GameObject::CreateUI("inner", canvas->transform());
        t.inner->AddComponent<Canvas>()->SetEnabled(false);  // hides what is moved into it
        box("inner.0", t.inner->transform(), {300, 0});
        t.other = second->gameObject();
        t.far = box("far", t.other->transform(), {-300, 0});
        box("far.0", t.far->transform(), {0, -200});
        h.Step();
        (void)Snapshot(ui);
        const std::uint64_t builds = ui.fullBuilds();
        c.change(t);
        const auto kept = Snapshot(ui);
        if (c.inPlace) {
            EXPECT_EQ(ui.fullBuilds(), builds) << c.what << ": built in full";
        }
        ExpectAsTheHierarchySays(ui, {canvas, second});
        ui.InvalidateOrder();
        EXPECT_EQ(kept, Snapshot(ui)) << c.what;
        for (Transform* child : canvas->transform()->children()) Object::Destroy(child->gameObject());
        Object::Destroy(second->gameObject());
        if (GameObject* away = GameObject::Find("m1")) Object::Destroy(away);
        if (GameObject* above = GameObject::Find("above")) Object::Destroy(above);
        h.Step();
    }
}

// A change that makes a canvas, or moves one, still ends as a full build says.
TEST_F(DrawOrderTest, MovingACanvasUnderAnotherMakesItDrawWithIt) {
    auto* second = GameObject::CreateUI("Second")->AddComponent<Canvas>();
    Box("second.0", {0, 0}, {400, 400}, second->transform());
    auto* panel = Box("panel", {0, 0}, {600, 600});
    Box("panel.0", {0, 0}, {200, 200}, panel->transform());
    h.Step();
    UISystem& ui = UISystem::Current();
    EXPECT_EQ(ui.Batches().size(), 2u);
    second->transform()->SetParent(panel->transform(), false);
    const auto kept = Snapshot(ui);
    ExpectAsTheHierarchySays(ui, {canvas});
    ASSERT_EQ(ui.Batches().size(), 1u);
    EXPECT_EQ(ui.DrawOrder().size(), 3u);
    ui.InvalidateOrder();
    EXPECT_EQ(kept, Snapshot(ui));
    second->transform()->SetParent(nullptr, false);
    EXPECT_EQ(ui.Batches().size(), 2u) << "a canvas of its own again";
}

// Activating, switching on and off and reordering siblings leave the shape alone: the kept order
// follows them without a build (a build would be needed for the structure version to move).
TEST_F(DrawOrderTest, ActivationAndReordersLeaveTheShapeAlone) {
    auto* a = Box("a", {0, 0}, {100, 100});
    auto* b = Box("b", {0, 0}, {100, 100});
    h.Step();
    UISystem& ui = UISystem::Current();
    const std::uint64_t shape = World::structureVersion();
    b->SetActive(false);
    EXPECT_EQ(ui.DrawOrder(), (std::vector<Graphic*>{a->GetComponent<Image>()}));
    b->SetActive(true);
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(ui.DrawOrder(), (std::vector<Graphic*>{b->GetComponent<Image>(), a->GetComponent<Image>()}));
    a->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(ui.DrawOrder(), (std::vector<Graphic*>{b->GetComponent<Image>()}));
    canvas->gameObject()->SetActive(false);
    EXPECT_TRUE(ui.DrawOrder().empty());
    canvas->gameObject()->SetActive(true);
    EXPECT_EQ(ui.DrawOrder(), (std::vector<Graphic*>{b->GetComponent<Image>()}));
    EXPECT_EQ(World::structureVersion(), shape);
}

// Canvases that sort apart with the same sorting order are taken in hierarchy order, the later in
// front: reordering their parents' children swaps them.
TEST_F(DrawOrderTest, ReorderSwapsCanvasesThatSortApartAlike) {
    auto* group = Box("group", {0, 0}, {100, 100});
    auto* first = Box("first", {0, 0}, {100, 100}, group->transform());
    auto* second = Box("second", {0, 0}, {100, 100}, group->transform());
    for (GameObject* go : {first, second}) go->AddComponent<Canvas>()->SetOverrideSorting(true);
    h.Step();
    UISystem& ui = UISystem::Current();
    auto frontMost = [&] { return ui.RaycastAll(Screen({0, 0})).at(0).gameObject.get(); };
    EXPECT_EQ(frontMost(), second);
    second->transform()->SetAsFirstSibling();
    EXPECT_EQ(frontMost(), first);
    EXPECT_EQ(ui.Batches().at(0).canvas, first->GetComponent<Canvas>());
}

// The kept hit rectangles: a child follows its moved parent, and the nearest canvas group decides
// first (one that ignores its parents lets its elements be hit under a group that blocks nothing).
TEST_F(DrawOrderTest, HitsFollowAMovedParentAndTheNearestGroup) {
    auto* holder = engine::GameObject::CreateUI("holder", canvas->transform());
    auto* item = Box("item", {0, 0}, {100, 100}, holder->transform());
    Watch(item);
    Down(0, {0, 0});
    Up(0);
    holder->rectTransform()->SetAnchoredPosition({300, 0});
    Down(1, {300, 0});
    Up(1);
    Watch(Box("direct", {-300, 0}, {100, 100}));
    Down(2, {-300, 0});
    Up(2);
    canvas->SetScaleFactor(2.0f);  // the canvas itself is placed anew
    h.Step();
    Down(3, {600, 0});
    Up(3);
    Down(4, {-600, 0});
    Up(4);
    EXPECT_EQ(Only({"Down"}), (uitest::Journal{"item.Down", "item.Down", "direct.Down", "item.Down", "direct.Down"}));

    auto* outer = holder->AddComponent<CanvasGroup>();
    outer->blocksRaycasts = false;
    auto* inner = item->AddComponent<CanvasGroup>();
    inner->ignoreParentGroups = true;
    UISystem& ui = UISystem::Current();
    EXPECT_EQ(ui.RaycastAll(Screen({600, 0})).size(), 1u) << "the item's own group ignores the one above";
    inner->ignoreParentGroups = false;
    EXPECT_TRUE(ui.RaycastAll(Screen({600, 0})).empty());
}

// More reorders between two queries than the log keeps: the kept order still ends as they left it.
TEST_F(DrawOrderTest, ARunOfReordersLongerThanTheLogIsFollowed) {
    std::vector<GameObject*> groups;
    for (int g = 0; g < 20; ++g) {
        auto* group = engine::GameObject::CreateUI("g" + std::to_string(g), canvas->transform());
        for (int k = 0; k < 2; ++k) Box(group->name() + "." + std::to_string(k), {0, 0}, {100, 100}, group->transform());
        groups.push_back(group);
    }
    h.Step();
    UISystem& ui = UISystem::Current();
    (void)ui.DrawOrder();
    // Each pair swapped 15 times: every one ends swapped.
    for (int k = 0; k < 300; ++k) groups[static_cast<std::size_t>(k % 20)]->transform()->GetChild(1)->SetAsFirstSibling();
    const auto kept = Snapshot(ui);
    EXPECT_EQ(kept.at(0).substr(0, 17), "draw: g0.1 g0.0 g");
    ui.InvalidateOrder();
    EXPECT_EQ(kept, Snapshot(ui));
}

// A world canvas without a camera of its own is hit through whichever camera is the main one now,
// also when another takes over by a camera being switched off.
TEST_F(DrawOrderTest, AWorldCanvasIsHitThroughTheMainCameraOfTheMoment) {
    auto makeCamera = [](const char* name, float x) {
        auto* go = engine::GameObject::Create(name);
        go->SetTag("MainCamera");
        go->transform()->SetPosition({x, 0, -10});
        auto* cam = go->AddComponent<Camera>();
        cam->SetOrthographicSize(9.6f);  // 100 pixels a unit
        return cam;
    };
    Camera* near = makeCamera("near", 0);
    Camera* far = makeCamera("far", 50);
    auto* world = engine::GameObject::CreateUI("World")->AddComponent<Canvas>();
    world->SetRenderMode(RenderMode::WorldSpace);
    world->transform()->SetPosition({0, 0, 0});
    world->transform()->SetLocalScale({0.01f, 0.01f, 1});
    Box("item", {0, 0}, {100, 100}, world->transform());
    h.Step();
    UISystem& ui = UISystem::Current();
    EXPECT_EQ(ui.RaycastAll(kCentre).size(), 1u);
    near->SetEnabled(false);
    EXPECT_TRUE(ui.RaycastAll(kCentre).empty()) << "seen through the far camera";
    near->SetEnabled(true);  // now the later of the two
    far->SetEnabled(false);
    EXPECT_EQ(ui.RaycastAll(kCentre).size(), 1u);
}

// A tap takes the front-most hit with a quicker test than the list of all hits: both agree at
// every edge (left and bottom inside, right and top outside).
TEST_F(DrawOrderTest, ATapAtAnEdgeGoesWhereTheListOfHitsSays) {
    Watch(Box("back", {0, 0}, {1000, 1000}));
    Watch(Box("front", {0, 0}, {100, 100}));
    h.Step();
    UISystem& ui = UISystem::Current();
    struct Case {
        Vector2 at;
        std::string front;
    };
    const Case cases[] = {{{-50, 0}, "front"}, {{0, -50}, "front"}, {{-50, -50}, "front"},
                          {{50, 0}, "back"},   {{0, 50}, "back"},   {{49.5f, 49.5f}, "front"}};
    int finger = 0;
    for (const Case& c : cases) {
        const auto all = ui.RaycastAll(Screen(c.at));
        ASSERT_FALSE(all.empty());
        EXPECT_EQ(all[0].gameObject->name(), c.front) << c.at.ToString();
        journal.clear();
        Down(finger, c.at);
        Up(finger);
        ++finger;
        EXPECT_EQ(Only({"Down"}), uitest::Journal{c.front + ".Down"}) << c.at.ToString();
    }
}

// A copy carries what each of its components is: its pictures are drawn after the original's and
// its mask clips them.
TEST_F(DrawOrderTest, ACopyIsDrawnAndClippedLikeTheOriginal) {
    auto* original = Box("original", {0, 0}, {100, 100});
    original->AddComponent<RectMask2D>();
    Box("inside", {0, 0}, {400, 400}, original->transform());
    GameObject* copy = Instantiate(*original, canvas->transform());
    h.Step();
    UISystem& ui = UISystem::Current();
    const std::vector<Graphic*> expected{original->GetComponent<Image>(), original->transform()->GetChild(0)->gameObject()->GetComponent<Image>(),
                                         copy->GetComponent<Image>(), copy->transform()->GetChild(0)->gameObject()->GetComponent<Image>()};
    EXPECT_EQ(ui.DrawOrder(), expected);
    EXPECT_TRUE(ui.RaycastAll(Screen({150, 0})).empty()) << "outside both masks";
    const auto hits = ui.RaycastAll(Screen({0, 0}));
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].gameObject.get(), copy->transform()->GetChild(0)->gameObject());
}

// A canvas that sorts apart is still clipped by the masks and stopped by the groups above it.
TEST_F(DrawOrderTest, MasksAndGroupsAboveACanvasThatSortsApartHoldForIt) {
    auto* clip = Box("clip", {0, 0}, {100, 100});
    clip->AddComponent<RectMask2D>();
    auto* apart = engine::GameObject::CreateUI("apart", clip->transform());
    apart->AddComponent<Canvas>()->SetOverrideSorting(true);
    Box("wide", {0, 0}, {600, 100}, apart->transform());
    h.Step();
    UISystem& ui = UISystem::Current();
    auto names = [&](Vector2 at) {
        std::vector<std::string> out;
        for (const RaycastResult& r : ui.RaycastAll(Screen(at))) out.push_back(r.gameObject->name());
        return out;
    };
    EXPECT_EQ(names({0, 0}), (std::vector<std::string>{"wide", "clip"}));
    EXPECT_TRUE(names({200, 0}).empty()) << "outside the mask";
    clip->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_TRUE(names({0, 0}).empty());
}

// A mask or a canvas destroyed this frame counts no more, before it is freed at the frame's end.
TEST_F(DrawOrderTest, AMaskOrCanvasDestroyedThisFrameCountsNoMore) {
    auto* clip = Box("clip", {0, 0}, {100, 100});
    auto* mask = clip->AddComponent<RectMask2D>();
    auto* apart = Box("apart", {0, 0}, {600, 100}, clip->transform());
    auto* own = apart->AddComponent<Canvas>();
    own->SetOverrideSorting(true);
    h.Step();
    UISystem& ui = UISystem::Current();
    EXPECT_TRUE(ui.RaycastAll(Screen({200, 0})).empty());
    EXPECT_EQ(ui.Batches().size(), 2u);
    Object::Destroy(mask);
    Object::Destroy(own);
    EXPECT_EQ(ui.RaycastAll(Screen({200, 0})).size(), 1u) << "no longer clipped";
    const auto batches = ui.Batches();
    ASSERT_EQ(batches.size(), 1u) << "drawn with its parent's canvas";
    EXPECT_EQ(batches[0].graphics, (std::vector<Graphic*>{clip->GetComponent<Image>(), apart->GetComponent<Image>()}));
}

// A canvas switched off hides the canvases that sort apart below it too, from taps as well.
TEST_F(DrawOrderTest, ACanvasSwitchedOffHidesTheCanvasesSortingApartBelowIt) {
    Watch(Box("back", {0, 0}, {400, 400}));
    auto* plain = engine::GameObject::CreateUI("plain", canvas->transform());
    auto* plainCanvas = plain->AddComponent<Canvas>();
    auto* apart = Watch(Box("apart", {0, 0}, {100, 100}, plain->transform()))->gameObject();
    apart->AddComponent<Canvas>()->SetOverrideSorting(true);
    h.Step();
    UISystem& ui = UISystem::Current();
    EXPECT_EQ(ui.DrawOrder().size(), 2u);
    EXPECT_EQ(ui.RaycastAll(kCentre).size(), 2u);
    Down(0, {0, 0});
    Up(0);
    plainCanvas->SetEnabled(false);
    EXPECT_EQ(ui.DrawOrder().size(), 1u);
    EXPECT_EQ(ui.RaycastAll(kCentre).size(), 1u);
    EXPECT_EQ(ui.Batches().size(), 1u);
    Down(1, {0, 0});
    Up(1);
    EXPECT_EQ(Only({"Down"}), (uitest::Journal{"apart.Down", "back.Down"}));
}

}  // namespace

namespace {

// Exactly `count` changes between two queries, the first a picture made in the middle of the order:
// up to the log's length they are followed one by one, past it the order is built in full, and
// either way it ends as a full build says.
TEST_F(DrawOrderTest, ChangesUpToTheLogsLengthAreFollowedAndMoreBuildInFull) {
    struct Case {
        std::uint64_t count;
        std::uint64_t builds;
    };
    const Case cases[] = {{255, 0}, {256, 0}, {257, 1}, {300, 1}};
    UISystem& ui = UISystem::Current();
    for (const Case& c : cases) {
        auto* middle = GameObject::CreateUI("middle", canvas->transform());
        Box("m0", {0, 0}, {300, 300}, middle->transform());
        Box("after", {0, 0}, {200, 200});
        auto* pad = GameObject::CreateUI("pad", canvas->transform());
        for (int k = 0; k < 3; ++k) Box("p" + std::to_string(k), {0, 0}, {100, 100}, pad->transform());
        h.Step();
        (void)Snapshot(ui);
        const std::uint64_t builds = ui.fullBuilds();
        const std::uint64_t start = World::changesEnd();
        Box("new", {0, 0}, {250, 250}, middle->transform());
        // Reorders fill the rest, each its own entry; which picture ends first depends on the count.
        for (int k = 0; World::changesEnd() - start < c.count; ++k) pad->transform()->GetChild(k % 3)->SetAsLastSibling();
        ASSERT_EQ(World::changesEnd() - start, c.count);
        const auto kept = Snapshot(ui);
        EXPECT_EQ(ui.fullBuilds() - builds, c.builds) << c.count << " changes";
        ExpectAsTheHierarchySays(ui, {canvas});
        ui.InvalidateOrder();
        EXPECT_EQ(kept, Snapshot(ui)) << c.count << " changes";
        for (Transform* child : canvas->transform()->children()) Object::Destroy(child->gameObject());
        h.Step();
    }
}

// A canvas's own camera freed changes no hierarchy the canvases follow, yet from then on the canvas
// is hit as one without it (an overlay, or a world canvas through the main camera) and no hit
// reaches the freed camera.
TEST_F(DrawOrderTest, ACanvasWhoseCameraIsFreedIsHitWithoutIt) {
    struct Case {
        const char* what;
        RenderMode mode;
        bool wholeObject;  // the camera's object destroyed, or the camera alone
    };
    const Case cases[] = {{"a camera canvas, its camera's object destroyed", RenderMode::ScreenSpaceCamera, true},
                          {"a camera canvas, its camera destroyed", RenderMode::ScreenSpaceCamera, false},
                          {"a world canvas, its camera's object destroyed", RenderMode::WorldSpace, true}};
    UISystem& ui = UISystem::Current();
    for (const Case& c : cases) {
        auto* eye = GameObject::Create("eye");
        eye->transform()->SetPosition({0, 0, -10});
        auto* cam = eye->AddComponent<Camera>();
        cam->SetOrthographicSize(9.6f);  // 100 pixels a unit
        canvas->SetRenderMode(c.mode);
        canvas->SetWorldCamera(cam);
        canvas->SetPlaneDistance(10);
        if (c.mode == RenderMode::WorldSpace) {
            canvas->transform()->SetPosition({0, 0, 0});
            canvas->transform()->SetLocalScale({0.01f, 0.01f, 1});
        }
        Box("box", {0, 0}, {300, 300});
        auto* apart = Box("apart", {0, 0}, {100, 100});
        apart->AddComponent<Canvas>()->SetOverrideSorting(true);
        h.Step();
        const auto before = ui.RaycastAll(kCentre);
        ASSERT_EQ(before.size(), 2u) << c.what;
        EXPECT_EQ(before[0].eventCamera.get(), cam) << c.what;
        const std::uint64_t builds = ui.fullBuilds();
        (void)ui.RaycastAll(kCentre);
        EXPECT_EQ(ui.fullBuilds(), builds) << c.what << ": built anew while its camera lives";
        if (c.wholeObject) Object::Destroy(eye);
        else Object::Destroy(cam);
        h.Step();  // freed
        const auto kept = Snapshot(ui);
        for (const RaycastResult& r : ui.RaycastAll(kCentre)) EXPECT_EQ(r.eventCamera.get(), nullptr) << c.what;
        for (const UISystem::CanvasBatch& b : ui.Batches()) EXPECT_EQ(b.camera, nullptr) << c.what;
        ui.InvalidateOrder();
        EXPECT_EQ(kept, Snapshot(ui)) << c.what;
        for (Transform* child : canvas->transform()->children()) Object::Destroy(child->gameObject());
        if (!c.wholeObject) Object::Destroy(eye);
        canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
        h.Step();
    }
}

// A press handler that makes a picture over another finger's target and destroys that target: the
// other finger, pressed in the same frame and dispatched after it, reaches the new picture.
TEST_F(DrawOrderTest, APictureMadeByAPressHandlerTakesTheNextFingersPress) {
    auto* maker = Watch(Box("maker", {-300, 0}, {200, 200}));
    GameObject* old = Watch(Box("old", {300, 0}, {200, 200}))->gameObject();
    auto* holder = GameObject::CreateUI("holder", canvas->transform());
    h.Step();
    maker->onEvent = [&](const std::string& event, PointerEventData*) {
        if (event != "Down") return;
        Watch(Box("new", {300, 0}, {200, 200}, holder->transform()));
        Object::Destroy(old);
    };
    in().PressTouch(0, Screen({-300, 0}));
    in().PressTouch(1, Screen({300, 0}));
    h.Step();
    EXPECT_EQ(Only({"Down"}), (uitest::Journal{"maker.Down", "new.Down"}));
}

}  // namespace
