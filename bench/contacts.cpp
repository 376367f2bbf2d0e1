// 400 resting trigger pairs: each of 400 floating bodies carries a trigger box that overlaps a
// trigger box of its own on the ground, so every step reports 400 stays. Raw Box2D stepping the
// same bodies and sensors is the baseline; the engine adds transform sync, contact tracking and
// the stay callbacks (to one counting behaviour per body).
#include "bench/AllocationCounter.h"
#include "bench/RawBox2D.h"

#include <box2d/box2d.h>

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "testkit/core/EngineHarness.h"

namespace {

using namespace engine;

constexpr int kPairs = 400;
constexpr int kColumns = 20;
constexpr float kFixedStep = 0.02f;

b2Vec2 PairPlace(int i) { return {2.0f * static_cast<float>(i % kColumns), 2.0f * static_cast<float>(i / kColumns)}; }

void BM_Box2DTriggerPairs(benchmark::State& state) {
    b2World world({0.0f, -9.81f});
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    box.m_radius = 0.0f;  // the engine gives sensors no skin
    for (int i = 0; i < kPairs; ++i) {
        const b2Vec2 at = PairPlace(i);
        b2BodyDef ground;
        ground.position = at;
        b2FixtureDef sensor;
        sensor.shape = &box;
        sensor.isSensor = true;
        world.CreateBody(&ground)->CreateFixture(&sensor);
        b2BodyDef floating;
        floating.type = b2_dynamicBody;
        floating.position = at + b2Vec2(0.25f, 0.15f);
        floating.gravityScale = 0.0f;
        floating.allowSleep = false;
        b2FixtureDef fd = sensor;
        fd.density = 1.0f;
        world.CreateBody(&floating)->CreateFixture(&fd);
    }
    auto step = [&] { bench::StepAsTheEngineDoes(world, kFixedStep); };
    for (int i = 0; i < 50; ++i) step();
    int touching = 0;
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching() ? 1 : 0;
    if (touching != kPairs) state.SkipWithError(("the pairs do not all touch: " + std::to_string(touching)).c_str());
    for (auto _ : state) step();
}
BENCHMARK(BM_Box2DTriggerPairs);

class StayCounter : public Behaviour {
public:
    long stays = 0;
    void OnTriggerStay2D(Collider2D&) override { ++stays; }
};

void BM_EngineTriggerPairs(benchmark::State& state) {
    testkit::EngineHarness h;
    std::vector<StayCounter*> counters;
    for (int i = 0; i < kPairs; ++i) {
        const b2Vec2 at = PairPlace(i);
        GameObject* ground = GameObject::Create("Pad" + std::to_string(i));
        ground->transform()->SetPosition({at.x, at.y, 0.0f});
        auto* pad = ground->AddComponent<BoxCollider2D>();
        pad->SetIsTrigger(true);
        GameObject* floating = GameObject::Create("Float" + std::to_string(i));
        floating->transform()->SetPosition({at.x + 0.25f, at.y + 0.15f, 0.0f});
        auto* trigger = floating->AddComponent<BoxCollider2D>();
        trigger->SetIsTrigger(true);
        auto* body = floating->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0.0f);
        body->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
        counters.push_back(floating->AddComponent<StayCounter>());
    }
    // One fixed step per frame.
    for (int i = 0; i < 50; ++i) h.Step(kFixedStep);
    const long before = counters.front()->stays;
    {
        bench::Box2DShare share(state);
        bench::AllocationScope allocations(state);
        for (auto _ : state) h.Step(kFixedStep);
    }
    if (counters.front()->stays - before != static_cast<long>(state.iterations()))
        state.SkipWithError("the pairs do not stay every step");
}
BENCHMARK(BM_EngineTriggerPairs);

}  // namespace

BENCHMARK_MAIN();
