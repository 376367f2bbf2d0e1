/*
 * Keeps a body's settings and motion in plain fields and mirrors them into a Box2D body while its
 * record has one. Setters for settings and velocity store the value, then push it on, directly or
 * through ApplySettings; getters for motion prefer the live body and fall back on the fields or
 * the transform. Moves, forces and torques are only noted here and wait for the fixed step.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSpaces.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {
// Looks the system up without creating it, so tearing a body down cannot start physics anew.
physics::PhysicsSpaces* BodySpaces() {
    PhysicsSystem* s = PhysicsSystem::Find();
    return s ? &s->spaces() : nullptr;
}

// The turn about z of the object's transform as seen along z, in degrees.
float TransformAngle(const Transform& t) {
    Vector3 x = t.TransformVector(Vector3::right());
    if (x.x * x.x + x.y * x.y > 1e-20f) return std::atan2(x.y, x.x) * Mathf::Rad2Deg;
    // With the x axis pointing along z, say after 90 degrees about y, its projection has no
    // direction. The y axis serves instead: up turned by a is (-sin a, cos a), hence the
    // arguments.
    Vector3 y = t.TransformVector(Vector3::up());
    return std::atan2(-y.x, y.y) * Mathf::Rad2Deg;
}
}  // namespace

// Velocities come through the accessors, so a copy of a moving body takes its live speed; the
// record and pending moves or forces are not copied.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      bodyType_(other.bodyType_),
      simulated_(other.simulated_),
      gravityScale_(other.gravityScale_),
      velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()),
      constraints_(other.constraints_),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      sleepMode_(other.sleepMode_) {}

Rigidbody2D::~Rigidbody2D() {
    if (record_)
        if (auto* s = BodySpaces()) s->Unregister(*this);
}

void Rigidbody2D::EngineActivated() { PhysicsSystem::Current().spaces().Register(*this); }

void Rigidbody2D::EngineDeactivated() {
    if (auto* s = BodySpaces()) s->Unregister(*this);
}

void Rigidbody2D::EngineDestroyed() {
    if (auto* s = BodySpaces()) s->Unregister(*this);
}

namespace {
void Apply(Rigidbody2D& rb) {
    if (auto* s = BodySpaces()) s->ApplySettings(rb);
}
}  // namespace

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (bodyType_ == type) return;
    bodyType_ = type;
    // The velocity setters ignore a static body, so the stored motion is cleared here.
    if (type == RigidbodyType2D::Static) velocity_ = {}, angularVelocity_ = 0.0f;
    Apply(*this);
}

void Rigidbody2D::SetIsKinematic(bool value) {
    SetBodyType(value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool value) {
    simulated_ = value;
    Apply(*this);
}

void Rigidbody2D::SetGravityScale(float value) {
    gravityScale_ = value;
    Apply(*this);
}

Vector2 Rigidbody2D::velocity() const {
    if (!record_ || !record_->body) return velocity_;
    b2Vec2 v = record_->body->GetLinearVelocity();
    const float upm = BodySpaces()->UnitsPerMeter(*record_);
    return {v.x * upm, v.y * upm};
}

void Rigidbody2D::SetVelocity(Vector2 value) {
    if (bodyType_ == RigidbodyType2D::Static) return;
    velocity_ = value;
    if (record_ && record_->body) {
        // At 100 units per metre, 250 units per second becomes 2.5 in Box2D; velocity() multiplies
        // back.
        const float upm = BodySpaces()->UnitsPerMeter(*record_);
        record_->body->SetLinearVelocity({value.x / upm, value.y / upm});
    }
}

float Rigidbody2D::angularVelocity() const {
    if (!record_ || !record_->body) return angularVelocity_;
    return record_->body->GetAngularVelocity() * Mathf::Rad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (bodyType_ == RigidbodyType2D::Static) return;
    angularVelocity_ = degreesPerSecond;
    if (record_ && record_->body) record_->body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D value) {
    constraints_ = value;
    Apply(*this);
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    // Keeps just the position bits, so changing the rotation freeze leaves position freezes as
    // they were.
    auto rest = constraints_ & RigidbodyConstraints2D::FreezePosition;
    SetConstraints(value ? rest | RigidbodyConstraints2D::FreezeRotation : rest);
}

void Rigidbody2D::SetMass(float value) {
    mass_ = value;
    // Raised before Apply, so the flag is already up when the settings are re-applied.
    if (record_) record_->massDirty = true;
    Apply(*this);
}

void Rigidbody2D::SetDrag(float value) {
    drag_ = value;
    Apply(*this);
}

void Rigidbody2D::SetAngularDrag(float value) {
    angularDrag_ = value;
    Apply(*this);
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D value) {
    sleepMode_ = value;
    Apply(*this);
}

bool Rigidbody2D::IsAwake() const {
    if (!record_ || !record_->body) return sleepMode_ != RigidbodySleepMode2D::StartAsleep;
    return record_->body->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (record_ && record_->body) record_->body->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    if (record_ && record_->body) record_->body->SetAwake(false);
}

Vector2 Rigidbody2D::position() const {
    if (!record_ || !record_->body) return Vector2(transform()->position());
    b2Vec2 p = record_->body->GetPosition();
    const float upm = BodySpaces()->UnitsPerMeter(*record_);
    return {p.x * upm, p.y * upm};
}

void Rigidbody2D::SetPosition(Vector2 value) {
    Transform* t = transform();
    // The transform moves first because Place teleports the body to wherever the transform is; z
    // is kept.
    t->SetPosition({value.x, value.y, t->position().z});
    if (record_) BodySpaces()->Place(*record_);
}

float Rigidbody2D::rotation() const {
    if (!record_ || !record_->body) return TransformAngle(*transform());
    // Box2D does not wrap its angle: two full turns read 720, while the transform fallback stays
    // within 180 either way.
    return record_->body->GetAngle() * Mathf::Rad2Deg;
}

void Rigidbody2D::SetRotation(float degrees) {
    Transform* t = transform();
    // Turns by the difference about z: going from 30 to 90 degrees applies 60 more.
    t->SetRotation(Quaternion::AngleAxis(degrees - TransformAngle(*t), Vector3::forward()) * t->rotation());
    if (record_) BodySpaces()->Place(*record_);
}

// A second call before the step replaces the first target.
void Rigidbody2D::MovePosition(Vector2 target) {
    movePending_ = true;
    moveTarget_ = target;
}

void Rigidbody2D::MoveRotation(float degrees) {
    rotatePending_ = true;
    rotateTarget_ = degrees;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Dropped, not stored, unless the body is dynamic at the time of the call; accepted calls add
    // up.
    if (bodyType_ != RigidbodyType2D::Dynamic) return;
    (mode == ForceMode2D::Impulse ? impulse_ : force_) += force;
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (bodyType_ != RigidbodyType2D::Dynamic) return;
    (mode == ForceMode2D::Impulse ? angularImpulse_ : torque_) += torque;
}

}  // namespace engine
