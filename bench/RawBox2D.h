#pragma once
// Raw Box2D baselines for the physics benchmarks: a fixed step as the engine takes it, and a copy
// of the engine's own world (the same bodies, shapes, masses, poses and velocities, without the
// engine around it), so the baseline steps exactly what the engine steps.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>

#include "engine/physics/PhysicsSpaces.h"
#include "engine/physics/PhysicsSystem.h"

namespace bench {

// One fixed step with the engine's sub-steps and iterations.
inline void StepAsTheEngineDoes(b2World& world, float fixedStep) {
    for (int s = 0; s < engine::PhysicsSystem::SubSteps; ++s)
        world.Step(fixedStep / engine::PhysicsSystem::SubSteps, engine::PhysicsSystem::VelocityIterations,
                   engine::PhysicsSystem::PositionIterations);
}

inline void CopyWorld(const b2World& from, b2World& to) {
    to.SetGravity(from.GetGravity());
    for (const b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.linearDamping = b->GetLinearDamping();
        def.angularDamping = b->GetAngularDamping();
        def.allowSleep = b->IsSleepingAllowed();
        def.awake = b->IsAwake();
        def.fixedRotation = b->IsFixedRotation();
        def.bullet = b->IsBullet();
        def.enabled = b->IsEnabled();
        def.gravityScale = b->GetGravityScale();
        b2Body* copy = to.CreateBody(&def);
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.density = f->GetDensity();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            copy->CreateFixture(&fd);
        }
        if (def.type == b2_dynamicBody) {
            b2MassData md;
            b->GetMassData(&md);
            copy->SetMassData(&md);
        }
    }
}

// A copy of the running engine's physics worlds, merged into one.
inline void CopyEngineWorlds(b2World& to) {
    for (const b2World* w : engine::PhysicsSystem::Current().spaces().worlds()) CopyWorld(*w, to);
}

// Reports, as box2d_share, the part of the measured loop spent inside Box2D's own world steps.
class Box2DShare {
public:
    explicit Box2DShare(benchmark::State& state)
        : state_(state),
          before_(engine::PhysicsSystem::Current().spaces().box2dSeconds()),
          started_(std::chrono::steady_clock::now()) {}
    ~Box2DShare() {
        const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
        const double inside = engine::PhysicsSystem::Current().spaces().box2dSeconds() - before_;
        state_.counters["box2d_share"] = total > 0.0 ? inside / total : 0.0;
    }
    Box2DShare(const Box2DShare&) = delete;
    Box2DShare& operator=(const Box2DShare&) = delete;

private:
    benchmark::State& state_;
    double before_;
    std::chrono::steady_clock::time_point started_;
};

}  // namespace bench
