// A finger dragging a picture across a canvas of 100 elements, against the same canvas with no
// finger down (the idle frame): what the event system's hit test and dispatch add to a frame.
// The dragged picture sits at the back (argument 0: every hit test goes through the elements in
// front of it) or at the front (1: the usual case, a level's draggable item drawn on top).
#include "bench/AllocationCounter.h"

#include <cmath>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "testkit/core/EngineHarness.h"

namespace {

using namespace engine;

// Follows the finger that drags it, as a level's drag helper does.
class Follower : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    int drags = 0;
    void OnPointerDown(PointerEventData*) override {}
    void OnPointerUp(PointerEventData*) override {}
    void OnDrag(PointerEventData* data) override {
        ++drags;
        if (!data) return;
        auto* rt = gameObject()->rectTransform();
        rt->SetAnchoredPosition(rt->anchoredPosition() + data->delta);
    }
};

// An overlay canvas of 1080 x 1920 with a full-screen background, a grid of 98 pictures in front
// of it and the picture that is dragged, just in front of the background or in front of all.
Follower* BuildCanvas(bool draggedInFront = false) {
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>()->SetReferenceResolution({1080, 1920}, 0.5f);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto picture = [&](const std::string& name, Vector2 at, Vector2 size) {
        GameObject* go = GameObject::CreateUI(name, canvas->transform());
        go->rectTransform()->SetAnchoredPosition(at);
        go->rectTransform()->SetSizeDelta(size);
        go->AddComponent<Image>()->SetSprite(Sprite::Named("element", 64, 64));
        return go;
    };
    picture("Background", {0, 0}, {1080, 1920});
    Follower* dragged = picture("Dragged", {0, 0}, {120, 120})->AddComponent<Follower>();
    for (int i = 0; i < 98; ++i)
        picture("Item" + std::to_string(i), {-440.0f + 110.0f * static_cast<float>(i % 9), -800.0f + 150.0f * static_cast<float>(i / 9)},
                {100, 100});
    if (draggedInFront) dragged->transform()->SetAsLastSibling();
    return dragged;
}

constexpr float kFrame = 1.0f / 60.0f;

void BM_CanvasIdleFrame(benchmark::State& state) {
    testkit::EngineHarness h;
    BuildCanvas();
    for (int i = 0; i < 60; ++i) h.Step(kFrame);
    {
        bench::AllocationScope allocations(state);
        for (auto _ : state) h.Step(kFrame);
    }
}
BENCHMARK(BM_CanvasIdleFrame);

void BM_CanvasDraggingFrame(benchmark::State& state) {
    testkit::EngineHarness h;
    Follower* dragged = BuildCanvas(state.range(0) == 1);
    auto& input = InputSystem::Current();
    const Vector2 centre{540, 960};
    input.PressTouch(0, centre);
    for (int i = 0; i < 10; ++i) h.Step(kFrame);
    // A slow circle around the middle of the screen: it moves every frame and stays on screen.
    float angle = 0.0f;
    auto move = [&] {
        angle += 0.05f;
        input.MoveTouch(0, centre + Vector2(300.0f * std::cos(angle), 300.0f * std::sin(angle)));
        h.Step(kFrame);
    };
    for (int i = 0; i < 60; ++i) move();
    {
        bench::AllocationScope allocations(state);
        for (auto _ : state) move();
    }
    if (dragged->drags == 0) state.SkipWithError("the picture was never dragged");
}
BENCHMARK(BM_CanvasDraggingFrame)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
