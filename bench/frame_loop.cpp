// One engine frame with N behaviours that update and run a routine each, against a plain loop
// doing the same work on the same number of objects (the engine's overhead per object).
#include "bench/AllocationCounter.h"

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "testkit/core/EngineHarness.h"

namespace {

using namespace engine;

class Spinner : public Behaviour {
public:
    int updates = 0;
    int ticks = 0;
    void Start() override { StartCoroutine(Tick()); }
    void Update() override {
        ++updates;
        transform()->SetLocalPosition(transform()->localPosition() + Vector3(0.01f, 0, 0));
    }

private:
    Routine Tick() {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
};

void BM_EngineFrame(benchmark::State& state) {
    testkit::EngineHarness h;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) GameObject::Create("Spinner")->AddComponent<Spinner>();
    h.Steps(10);  // the lists the frame reuses reach their size
    {
        bench::AllocationScope allocations(state);
        for (auto _ : state) h.Step();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(1000);

// The same per-object work without the engine: a virtual update and a position write.
struct PlainObject {
    virtual ~PlainObject() = default;
    virtual void Update() {
        ++updates;
        position.x += 0.01f;
        ++ticks;
    }
    int updates = 0;
    int ticks = 0;
    Vector3 position;
};

void BM_PlainLoop(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<PlainObject>> objects;
    for (int i = 0; i < n; ++i) objects.push_back(std::make_unique<PlainObject>());
    for (auto _ : state) {
        for (auto& o : objects) o->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PlainLoop)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
