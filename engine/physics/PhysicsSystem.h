#pragma once
// The engine's 2D physics service (Box2D underneath), stepped in the FixedStep phase.
//
// Each fixed step:
//   1. transforms are pushed into the physics world: static and kinematic bodies follow their
//      transforms; any body whose transform was moved by code (drags, tweens) is teleported;
//      shapes follow scale changes and canvas rectangles
//   2. pending MovePosition/MoveRotation, forces and impulses are applied
//   3. the world advances by the fixed step in SubSteps equal sub-steps of VelocityIterations
//      velocity and PositionIterations position iterations (enough for stacks of boxes to come
//      to rest with steady contacts at the default 0.02 s step)
//   4. dynamic bodies write their pose back to their transforms
//   5. contacts are compared with the previous step and dispatched: first every exit, then
//      every enter, then every stay; within each group pairs go in the order of the colliders'
//      instance ids (the pair's earlier-created collider first, then the other), and within a
//      pair the earlier-created collider's side is called first. Enter comes in the first step
//      of a contact, stay in every later step while it lasts, exit in the step it ends. A handler
//      that switches one side off cuts its pair short: no further callbacks for it in that step,
//      and the exit goes only to the sides that heard the enter.
// A contact needs a dynamic or kinematic body on at least one side; solid collisions need a
// dynamic one (two kinematic or static bodies only meet as triggers). Switching a collider off,
// destroying it or deactivating its object raises the exits of its contacts at once, inside that
// call (a deactivated object's own scripts hear nothing); switching it on inside another
// collider raises the enter in the next step.
//
// Units: Box2D is tuned for bodies of 0.1 to 10 metres. A body on a canvas element (a RectTransform)
// counts CanvasUnitsPerMeter canvas units (pixels of the reference screen) as one metre, measured in
// the canvas's own units so a scaled canvas behaves alike; other objects count one world unit as one
// metre. Each scale has its own physics world (canvas elements and scene sprites never touch each
// other); queries search all of them in world units. Gravity is in metres per second squared, so a
// canvas box falls at 981 pixels per second squared and a sprite at 9.81 units.
#include <memory>

#include "engine/core/Engine.h"

namespace engine {

namespace physics {
class PhysicsSpaces;
}

class PhysicsSystem : public EngineSystem {
public:
    static constexpr int SubSteps = 2;
    static constexpr int VelocityIterations = 8;
    static constexpr int PositionIterations = 3;
    static constexpr float CanvasUnitsPerMeter = 100.0f;

    explicit PhysicsSystem(Engine& engine);
    ~PhysicsSystem() override;

    void FixedStep() override;

    // The running engine's system (created on first use).
    static PhysicsSystem& Current();
    // Null when no engine runs or it never used physics.
    static PhysicsSystem* Find();

    physics::PhysicsSpaces& spaces() { return *spaces_; }

private:
    Engine& engine_;
    std::unique_ptr<physics::PhysicsSpaces> spaces_;
};

}  // namespace engine
