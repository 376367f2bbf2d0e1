/*
 * Ties the physics spaces to the engine loop, handing them the engine's fixed time step on every
 * FixedStep.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/PhysicsSpaces.h"

namespace engine {

PhysicsSystem::PhysicsSystem(Engine& engine)
    : engine_(engine), spaces_(std::make_unique<physics::PhysicsSpaces>()) {}

// Defaulted here because unique_ptr needs the complete PhysicsSpaces type to delete it.
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::FixedStep() { spaces_->Step(engine_.time().fixedDeltaTime); }

PhysicsSystem& PhysicsSystem::Current() { return Engine::Current().GetSystem<PhysicsSystem>(); }

PhysicsSystem* PhysicsSystem::Find() {
    Engine* e = Engine::TryCurrent();
    return e ? e->FindSystem<PhysicsSystem>() : nullptr;
}

}  // namespace engine
