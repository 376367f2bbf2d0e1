// What a change of the canvas hierarchy adds to a frame. A canvas of 10, 100 or 1,000 pictures,
// flat (all children of the canvas) or deep (chains of four, each picture the child of the one
// before), idle against the same canvas with one picture switched off or on again each frame, one
// picture made and one destroyed each frame, one picture moved to another parent each frame, or
// the draw order built in full each frame (what any of these changes cost before); and a level's
// depth sort: 30 pictures wandering up and down, sorted by height every frame and given a new
// sibling index wherever it differs, so the draw order changes most frames.
#include "bench/AllocationCounter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"
#include "testkit/core/EngineHarness.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kChain = 4;

GameObject* MakeCanvas() {
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>()->SetReferenceResolution({1080, 1920}, 0.5f);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    return canvas;
}

GameObject* Picture(const std::string& name, Transform* parent, Vector2 at) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->SetAnchoredPosition(at);
    go->rectTransform()->SetSizeDelta({40, 40});
    go->AddComponent<Image>()->SetSprite(Sprite::Named("element", 64, 64));
    return go;
}

// `count` pictures; returns the one that is switched: the middle one (in a deep canvas the
// deepest of its chain, so only it goes dark).
GameObject* BuildPictures(int count, bool deep) {
    GameObject* canvas = MakeCanvas();
    GameObject* switched = nullptr;
    Transform* parent = canvas->transform();
    for (int i = 0; i < count; ++i) {
        if (!deep || i % kChain == 0) parent = canvas->transform();
        const Vector2 at{-500.0f + 10.0f * static_cast<float>(i % 100), -900.0f + 18.0f * static_cast<float>(i / 100)};
        GameObject* go = Picture("Picture" + std::to_string(i), parent, deep && i % kChain ? Vector2{4, 4} : at);
        if (deep) parent = go->transform();
        if (i == (count / 2 / kChain) * kChain + (deep ? kChain - 1 : 0)) switched = go;
    }
    return switched ? switched : canvas;
}

void Warm(testkit::EngineHarness& h) {
    for (int i = 0; i < 60; ++i) h.Step(kFrame);
}

// The order the frames kept is the one a full build from the hierarchy gives.
void CheckKeptOrder(benchmark::State& state) {
    std::vector<Graphic*> kept = UISystem::Current().DrawOrder();
    UISystem::Current().InvalidateOrder();
    if (kept != UISystem::Current().DrawOrder()) state.SkipWithError("the kept draw order differs from a full build");
}

void BM_HierarchyIdleFrame(benchmark::State& state) {
    testkit::EngineHarness h;
    BuildPictures(static_cast<int>(state.range(0)), state.range(1) == 1);
    Warm(h);
    bench::AllocationScope allocations(state);
    for (auto _ : state) h.Step(kFrame);
}
BENCHMARK(BM_HierarchyIdleFrame)->ArgsProduct({{10, 100, 1000}, {0, 1}})->ArgNames({"elements", "deep"});

// One SetActive a frame (the frame's start places the canvases, which reads the draw order).
void BM_SetActiveEachFrame(benchmark::State& state) {
    testkit::EngineHarness h;
    GameObject* switched = BuildPictures(static_cast<int>(state.range(0)), state.range(1) == 1);
    Warm(h);
    bool on = true;
    bench::AllocationScope allocations(state);
    for (auto _ : state) {
        on = !on;
        switched->SetActive(on);
        h.Step(kFrame);
    }
}
BENCHMARK(BM_SetActiveEachFrame)->ArgsProduct({{10, 100, 1000}, {0, 1}})->ArgNames({"elements", "deep"});

// One picture made and the one made the frame before destroyed, every frame; the picture is a
// child of the middle picture (in a deep canvas the deepest of its chain), so its entries go in the
// middle of the draw order.
void BM_MakeAndDestroyEachFrame(benchmark::State& state) {
    testkit::EngineHarness h;
    GameObject* middle = BuildPictures(static_cast<int>(state.range(0)), state.range(1) == 1);
    Warm(h);
    GameObject* previous = nullptr;
    const std::uint64_t builds = UISystem::Current().fullBuilds();
    {
        bench::AllocationScope allocations(state);
        for (auto _ : state) {
            if (previous) Object::Destroy(previous);
            previous = Picture("Made", middle->transform(), {8, 8});
            h.Step(kFrame);
        }
    }
    state.counters["builds/frame"] = benchmark::Counter(static_cast<double>(UISystem::Current().fullBuilds() - builds) /
                                                        static_cast<double>(state.iterations()));
    CheckKeptOrder(state);
}
BENCHMARK(BM_MakeAndDestroyEachFrame)->ArgsProduct({{10, 100, 1000}, {0, 1}})->ArgNames({"elements", "deep"});

// The middle picture moved to another parent and back, one move a frame: between its own parent
// and the picture a quarter of the way along (in a deep canvas, the deepest of that chain).
void BM_ReparentEachFrame(benchmark::State& state) {
    testkit::EngineHarness h;
    const int count = static_cast<int>(state.range(0));
    const bool deep = state.range(1) == 1;
    GameObject* moved = BuildPictures(count, deep);
    Transform* home = moved->transform()->parent();
    Transform* away = GameObject::Find("Picture" + std::to_string(count / 4 / kChain * kChain + (deep ? kChain - 1 : 0)))->transform();
    Warm(h);
    bool there = false;
    const std::uint64_t builds = UISystem::Current().fullBuilds();
    {
        bench::AllocationScope allocations(state);
        for (auto _ : state) {
            there = !there;
            moved->transform()->SetParent(there ? away : home, false);
            h.Step(kFrame);
        }
    }
    state.counters["builds/frame"] = benchmark::Counter(static_cast<double>(UISystem::Current().fullBuilds() - builds) /
                                                        static_cast<double>(state.iterations()));
    CheckKeptOrder(state);
}
BENCHMARK(BM_ReparentEachFrame)->ArgsProduct({{10, 100, 1000}, {0, 1}})->ArgNames({"elements", "deep"});

// What every such change cost while any of them built the draw order in full: a full build a frame.
void BM_FullBuildEachFrame(benchmark::State& state) {
    testkit::EngineHarness h;
    BuildPictures(static_cast<int>(state.range(0)), state.range(1) == 1);
    Warm(h);
    bench::AllocationScope allocations(state);
    for (auto _ : state) {
        UISystem::Current().InvalidateOrder();
        h.Step(kFrame);
    }
}
BENCHMARK(BM_FullBuildEachFrame)->ArgsProduct({{10, 100, 1000}, {0, 1}})->ArgNames({"elements", "deep"});

// A level's depth sort: sorted by anchored y, highest first (closer than 0.01 counts as equal),
// then each item whose sibling index differs from its place gets that place.
class DepthSorter : public Behaviour {
public:
    std::vector<RectTransform*> items;
    float time = 0.0f;
    void Update() override {
        time += kFrame;
        for (std::size_t i = 0; i < items.size(); ++i) {
            Vector2 p = items[i]->anchoredPosition();
            p.y = 600.0f * std::sin(time * (0.5f + 0.07f * static_cast<float>(i)) + static_cast<float>(i));
            items[i]->SetAnchoredPosition(p);
        }
        std::sort(items.begin(), items.end(), [](RectTransform* a, RectTransform* b) {
            return static_cast<int>((b->anchoredPosition().y - a->anchoredPosition().y) * 100.0f) < 0;
        });
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i]->GetSiblingIndex() != static_cast<int>(i)) {
                items[i]->SetSiblingIndex(static_cast<int>(i));
                ++moves;
            }
    }
    long moves = 0;
};

void BM_DepthSortEachFrame(benchmark::State& state) {
    testkit::EngineHarness h;
    GameObject* canvas = MakeCanvas();
    Picture("Background", canvas->transform(), {0, 0})->rectTransform()->SetSizeDelta({1080, 1920});
    GameObject* level = GameObject::CreateUI("Level", canvas->transform());
    auto* sorter = level->AddComponent<DepthSorter>();
    for (int i = 0; i < 30; ++i) {
        GameObject* item = Picture("Item" + std::to_string(i), level->transform(), {-450.0f + 30.0f * static_cast<float>(i), 0});
        Picture("Shadow", item->transform(), {0, -20});  // each item draws two pictures
        sorter->items.push_back(item->rectTransform());
    }
    Warm(h);
    const long movesBefore = sorter->moves;
    {
        bench::AllocationScope allocations(state);
        for (auto _ : state) h.Step(kFrame);
    }
    CheckKeptOrder(state);
    state.counters["moves/frame"] =
        benchmark::Counter(static_cast<double>(sorter->moves - movesBefore) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DepthSortEachFrame);

}  // namespace

BENCHMARK_MAIN();
