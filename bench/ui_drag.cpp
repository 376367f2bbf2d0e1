// A finger dragging a picture across a canvas of 100 elements, against the same canvas with no
// finger down (the idle frame): what the event system's hit test and dispatch add to a frame.
#include "bench/AllocationCounter.h"

#include <cmath>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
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

// An overlay canvas of 1080 x 1920 with a full-screen background, a 9 x 11 grid of pictures in
// front of it and, at the back, just in front of the background, the picture that is dragged.
Follower* BuildCanvas() {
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
    Follower* dragged = BuildCanvas();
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
BENCHMARK(BM_CanvasDraggingFrame);

}  // namespace

BENCHMARK_MAIN();
