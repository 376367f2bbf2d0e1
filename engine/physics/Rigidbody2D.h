#pragma once
// A 2D rigid body. Colliders on its object and on descendants without a nearer body move with it.
// Values are in world units: positions, velocities (units per second), forces (mass x units per
// second squared); angles in degrees, angular velocity in degrees per second. Mass is set, not
// derived from the shapes (default 1); the rotational inertia follows the shapes.
//
// Dynamic bodies are moved by the simulation and write their pose back to the transform after
// each physics step (no interpolation: the transform shows the last step's pose); moving the
// transform of any body teleports it. Kinematic and static bodies follow their transform;
// MovePosition/MoveRotation glide a body there during the next physics step instead.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

namespace physics {
struct BodyRecord;
class PhysicsSpaces;
}  // namespace physics

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };
enum class RigidbodySleepMode2D { NeverSleep = 0, StartAwake = 1, StartAsleep = 2 };
enum class RigidbodyConstraints2D : std::uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = 3,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr bool Has(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (set & flag) == flag && flag != RigidbodyConstraints2D::None;
}

class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    // Kinematic when true, dynamic when false.
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool value);
    // Off: the body and its colliders leave the simulation, contacts and queries.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool value);

    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float value);
    Vector2 velocity() const;
    void SetVelocity(Vector2 value);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    RigidbodyConstraints2D constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints2D value);
    bool freezeRotation() const { return Has(constraints_, RigidbodyConstraints2D::FreezeRotation); }
    void SetFreezeRotation(bool value);
    float mass() const { return mass_; }
    void SetMass(float value);
    float drag() const { return drag_; }
    void SetDrag(float value);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value);
    RigidbodySleepMode2D sleepMode() const { return sleepMode_; }
    void SetSleepMode(RigidbodySleepMode2D value);
    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void WakeUp();
    void Sleep();

    // The body's pose (its object's world position and turn about z). Setting teleports now.
    Vector2 position() const;
    void SetPosition(Vector2 value);
    float rotation() const;
    void SetRotation(float degrees);
    // Moves there during the next physics step, pushing what lies between; the body's own
    // velocity is left as it was (a dragged body let go drops from rest).
    void MovePosition(Vector2 target);
    void MoveRotation(float degrees);
    // Applied over the next physics step (Force) or as a change of momentum at its start (Impulse);
    // only dynamic bodies respond.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

protected:
    void EngineActivated() override;
    void EngineDeactivated() override;
    void EngineDestroyed() override;

private:
    friend class physics::PhysicsSpaces;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float gravityScale_ = 1.0f;
    Vector2 velocity_;          // the value while no physics body exists
    float angularVelocity_ = 0.0f;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
    // Waiting for the next physics step.
    bool movePending_ = false;
    bool rotatePending_ = false;
    Vector2 moveTarget_;
    float rotateTarget_ = 0.0f;
    Vector2 force_;
    Vector2 impulse_;
    float torque_ = 0.0f;
    float angularImpulse_ = 0.0f;
    physics::BodyRecord* record_ = nullptr;  // set while registered, never copied
};

}  // namespace engine
