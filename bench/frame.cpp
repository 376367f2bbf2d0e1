// A frame's cost. The 2D physics part: 20 dynamic boxes resting in four stacks on the ground,
// stepped by raw Box2D with the engine's settings, against the same boxes as engine colliders
// stepped through Engine::Step (transform sync, write-back, contact tracking and dispatch
// included). Sleeping is off so every step does the full work. Then a whole frame of a
// level-sized scene (about 100 canvas elements, 20 colliders, 15 tweens, 10 routines), against
// raw Box2D stepping a copy of that scene's own physics world (the same bodies where the canvas
// puts them: Box2D's cost depends on where bodies rest, several times over between a stack at
// the origin and the same stack at screen coordinates).
#include "bench/AllocationCounter.h"
#include "bench/RawBox2D.h"

#include <box2d/box2d.h>


#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "testkit/core/EngineHarness.h"
#include "testkit/core/LevelSizedScene.h"

namespace {

using namespace engine;

constexpr int kBodies = 20;
constexpr int kStacks = 4;
constexpr float kFixedStep = 0.02f;

b2Vec2 BoxPlace(int i) {
    return {-3.0f + 2.0f * static_cast<float>(i % kStacks), 0.5f + static_cast<float>(i / kStacks)};
}

void StepAsTheEngineDoes(b2World& world) { bench::StepAsTheEngineDoes(world, kFixedStep); }

// A dynamic box that never sleeps: density 1, friction 0.4.
void AddBox(b2World& world, b2Vec2 at, float halfSize) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = at;
    def.allowSleep = false;
    b2PolygonShape box;
    box.SetAsBox(halfSize, halfSize);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.density = 1.0f;
    fd.friction = 0.4f;
    world.CreateBody(&def)->CreateFixture(&fd);
}

// 100 steps to settle, then the measured ones.
void MeasureSteps(benchmark::State& state, b2World& world) {
    for (int i = 0; i < 100; ++i) StepAsTheEngineDoes(world);
    for (auto _ : state) StepAsTheEngineDoes(world);
}

void BM_Box2DWorldStep(benchmark::State& state) {
    b2World world({0.0f, -9.81f});
    b2BodyDef groundDef;
    groundDef.position = {0.0f, -0.5f};
    b2PolygonShape groundShape;
    groundShape.SetAsBox(5.0f, 0.5f);
    world.CreateBody(&groundDef)->CreateFixture(&groundShape, 0.0f);
    for (int i = 0; i < kBodies; ++i) AddBox(world, BoxPlace(i), 0.5f);
    MeasureSteps(state, world);
    state.SetItemsProcessed(state.iterations() * kBodies);
}
BENCHMARK(BM_Box2DWorldStep);

void BM_PhysicsSystemFrame(benchmark::State& state) {
    testkit::EngineHarness h;
    GameObject* ground = GameObject::Create("ground");
    ground->transform()->SetPosition({0.0f, -0.5f});
    ground->AddComponent<BoxCollider2D>()->SetSize({10.0f, 1.0f});
    for (int i = 0; i < kBodies; ++i) {
        GameObject* box = GameObject::Create("box" + std::to_string(i));
        b2Vec2 at = BoxPlace(i);
        box->transform()->SetPosition({at.x, at.y});
        box->AddComponent<BoxCollider2D>();
        box->AddComponent<Rigidbody2D>()->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
    }
    // One fixed step per frame.
    for (int i = 0; i < 100; ++i) h.Step(kFixedStep);
    {
        bench::AllocationScope allocations(state);
        for (auto _ : state) h.Step(kFixedStep);
    }
    state.SetItemsProcessed(state.iterations() * kBodies);
}
BENCHMARK(BM_PhysicsSystemFrame);

// The level-sized scene's physics world alone in raw Box2D: copied from the engine once the scene
// has settled, then stepped as the engine steps it.
void BM_Box2DLevelBodies(benchmark::State& state) {
    b2World world({0.0f, -9.81f});
    {
        testkit::EngineHarness h;
        h.scenes().Register("Busy", [] { testkit::LevelSizedScene::Build(); });
        h.LoadScene("Busy");
        for (int i = 0; i < 100; ++i) h.Step(kFixedStep);
        bench::CopyEngineWorlds(world);
    }
    MeasureSteps(state, world);
}
BENCHMARK(BM_Box2DLevelBodies);

// The whole frame; box2d_share is the part of it spent inside Box2D's own world steps.
void BM_LevelSizedFrame(benchmark::State& state) {
    testkit::EngineHarness h;
    h.scenes().Register("Busy", [] { testkit::LevelSizedScene::Build(); });
    h.LoadScene("Busy");
    for (int i = 0; i < 100; ++i) h.Step(kFixedStep);
    {
        bench::Box2DShare share(state);
        bench::AllocationScope allocations(state);
        for (auto _ : state) h.Step(kFixedStep);
    }
}
BENCHMARK(BM_LevelSizedFrame);

}  // namespace

BENCHMARK_MAIN();
