// A frame's cost, grown level by level. For now the 2D physics part: 20 dynamic boxes resting in
// four stacks on the ground, stepped by raw Box2D with the engine's settings, against the same
// boxes as engine colliders stepped through Engine::Step (transform sync, write-back, contact
// tracking and dispatch included). Sleeping is off so every step does the full work.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "testkit/core/EngineHarness.h"

namespace {

using namespace engine;

constexpr int kBodies = 20;
constexpr int kStacks = 4;
constexpr float kFixedStep = 0.02f;

b2Vec2 BoxPlace(int i) {
    return {-3.0f + 2.0f * static_cast<float>(i % kStacks), 0.5f + static_cast<float>(i / kStacks)};
}

void BM_Box2DWorldStep(benchmark::State& state) {
    b2World world({0.0f, -9.81f});
    b2BodyDef groundDef;
    groundDef.position = {0.0f, -0.5f};
    b2PolygonShape groundShape;
    groundShape.SetAsBox(5.0f, 0.5f);
    world.CreateBody(&groundDef)->CreateFixture(&groundShape, 0.0f);
    for (int i = 0; i < kBodies; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = BoxPlace(i);
        def.allowSleep = false;
        b2PolygonShape box;
        box.SetAsBox(0.5f, 0.5f);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.density = 1.0f;
        fd.friction = 0.4f;
        world.CreateBody(&def)->CreateFixture(&fd);
    }
    auto step = [&] {
        for (int s = 0; s < PhysicsSystem::SubSteps; ++s)
            world.Step(kFixedStep / PhysicsSystem::SubSteps, PhysicsSystem::VelocityIterations,
                       PhysicsSystem::PositionIterations);
    };
    for (int i = 0; i < 100; ++i) step();
    for (auto _ : state) step();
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
    for (auto _ : state) h.Step(kFixedStep);
    state.SetItemsProcessed(state.iterations() * kBodies);
}
BENCHMARK(BM_PhysicsSystemFrame);

}  // namespace

BENCHMARK_MAIN();
