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
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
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

// A steady frame of the scene that `build` makes, with no finger down.
template <class Build>
void MeasureIdleFrames(benchmark::State& state, Build build) {
    testkit::EngineHarness h;
    build();
    for (int i = 0; i < 60; ++i) h.Step(kFrame);
    {
        bench::AllocationScope allocations(state);
        for (auto _ : state) h.Step(kFrame);
    }
}

// A steady frame of a finger pressed at the middle of the screen on what `build` makes (which
// counts its drags), then moving along a slow circle: it moves every frame and stays on screen.
template <class Build>
void MeasureDraggingFrames(benchmark::State& state, Build build, bool touchIsMouse = false) {
    testkit::EngineHarness h;
    auto* dragged = build();
    auto& input = InputSystem::Current();
    if (touchIsMouse) input.SetSimulateMouse(true);
    const Vector2 centre{540, 960};
    input.PressTouch(0, centre);
    for (int i = 0; i < 10; ++i) h.Step(kFrame);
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
    if (dragged->drags == 0) state.SkipWithError("what the finger pressed was never dragged");
}

void BM_CanvasIdleFrame(benchmark::State& state) {
    MeasureIdleFrames(state, [] { BuildCanvas(); });
}
BENCHMARK(BM_CanvasIdleFrame);

void BM_CanvasDraggingFrame(benchmark::State& state) {
    MeasureDraggingFrames(state, [&] { return BuildCanvas(state.range(0) == 1); });
}
BENCHMARK(BM_CanvasDraggingFrame)->Arg(0)->Arg(1);

// The same drag on world objects: a main camera, 100 sprites with box colliders and the one under
// the finger following it through OnMouseDrag (the mouse callbacks on colliders).
class MouseFollower : public Behaviour {
public:
    int drags = 0;
    void OnMouseDrag() override {
        ++drags;
        Camera* cam = Camera::main();
        Vector2 p = Input::mousePosition();
        Vector3 world = cam->ScreenToWorldPoint({p.x, p.y, 0.0f});
        transform()->SetPosition({world.x, world.y, 0.0f});
    }
};

MouseFollower* BuildWorld() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetOrthographicSize(9.6f);  // 100 pixels a unit on 1080 x 1920
    auto sprite = [](const std::string& name, Vector2 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({at.x, at.y, 0});
        go->AddComponent<BoxCollider2D>();
        return go;
    };
    MouseFollower* dragged = sprite("Dragged", {0, 0})->AddComponent<MouseFollower>();
    for (int i = 0; i < 99; ++i)
        sprite("Item" + std::to_string(i), {-4.95f + 1.1f * static_cast<float>(i % 9), -8.0f + 1.5f * static_cast<float>(i / 9)});
    return dragged;
}

void BM_WorldIdleFrame(benchmark::State& state) {
    MeasureIdleFrames(state, [] { BuildWorld(); });
}
BENCHMARK(BM_WorldIdleFrame);

void BM_ColliderDraggingFrame(benchmark::State& state) {
    MeasureDraggingFrames(state, [] { return BuildWorld(); }, true);
}
BENCHMARK(BM_ColliderDraggingFrame);

}  // namespace

BENCHMARK_MAIN();
