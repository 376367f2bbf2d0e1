#pragma once
// Internal to engine/physics: the Box2D worlds behind PhysicsSystem (one per length scale), the
// records of registered bodies and colliders, transform synchronisation, stepping, contact
// tracking and the queries behind Physics2D.
#include <map>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {
class Collider2D;
class Component;
class Rigidbody2D;
class Transform;
struct ContactPoint2D;
}  // namespace engine

namespace engine::physics {

struct Space;
struct ColliderRecord;

struct BodyRecord {
    Rigidbody2D* rigidbody = nullptr;  // null: the static body of one collider that has no body
    Component* owner = nullptr;        // whose transform places the body
    Space* space = nullptr;
    b2Body* body = nullptr;
    // The transform as last read or written, to notice code moving it.
    Vector3 lastPosition;
    Quaternion lastRotation;
    // The body as last synchronised, to notice the simulation moving it.
    b2Vec2 lastBodyPosition{0, 0};
    float lastBodyAngle = 0.0f;
    bool massDirty = true;
    bool restoreVelocity = false;  // a glide ends with the velocity the body had
    b2Vec2 savedVelocity{0, 0};
    float savedAngularVelocity = 0.0f;
    b2Vec2 frozenAt{0, 0};
    std::vector<ColliderRecord*> colliders;
};

struct ColliderRecord {
    Collider2D* collider = nullptr;
    int order = 0;  // the collider's instance id: creation order decides ties
    BodyRecord* host = nullptr;
    std::unique_ptr<BodyRecord> ownBody;
    std::vector<b2Fixture*> fixtures;
    std::vector<LocalShape> shape;  // as last built
    Affine2 toBody;                 // local to body space in world units, as last built
    bool built = false;
    bool dirty = true;
    bool sensor = false;
};

struct PairKey {
    int a = 0;  // the earlier-created collider
    int b = 0;
    auto operator<=>(const PairKey&) const = default;
};

class PhysicsSpaces {
public:
    PhysicsSpaces();
    ~PhysicsSpaces();
    PhysicsSpaces(const PhysicsSpaces&) = delete;
    PhysicsSpaces& operator=(const PhysicsSpaces&) = delete;

    Vector2 gravity = Physics2D::DefaultGravity;
    bool queriesHitTriggers = true;

    void Register(Collider2D& collider);
    // Raises the exits of the collider's contacts at once (unless told to drop them quietly).
    void Unregister(Collider2D& collider, bool raiseExits = true);
    void Register(Rigidbody2D& body);
    void Unregister(Rigidbody2D& body);
    // Re-applies a body's settings (type, simulated, damping, constraints, sleep, mass) now.
    void ApplySettings(Rigidbody2D& body);
    // Teleports a body to where its transform is now.
    void Place(BodyRecord& record);
    float UnitsPerMeter(const BodyRecord& record) const;

    void Sync();
    void Step(float dt);

    // Queries (world units); results ordered as Physics2D documents.
    std::vector<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask);
    std::vector<Collider2D*> OverlapPoint(Vector2 point, int layerMask);
    std::vector<Collider2D*> OverlapShape(const b2Shape& shapeInUnits, int layerMask);
    std::vector<Collider2D*> OverlapCollider(const Collider2D& collider);
    bool ColliderOverlapsPoint(const Collider2D& collider, Vector2 point);
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;

    // Called by the contact listener inside a Box2D step.
    void NoteImpact(b2Contact& contact);

private:
    struct Touch {
        ColliderRecord* a = nullptr;
        ColliderRecord* b = nullptr;
        bool trigger = false;
        // Which sides heard the enter: an exit goes only to those, so counts stay balanced
        // when a handler cuts a pair short.
        bool toldA = false;
        bool toldB = false;
        std::vector<b2Contact*> contacts;
    };
    struct Event;

    Space& SpaceFor(float unitsPerMeter);
    void EnsureBody(BodyRecord& record);
    void DestroyBody(BodyRecord& record);
    void SyncCollider(ColliderRecord& record);
    void DetachFixtures(ColliderRecord& record);
    void ApplyMass(BodyRecord& record);
    void WriteBack();
    void UpdateContacts();
    void Dispatch(std::vector<Event>& events);
    bool Current(const Event& event) const;
    void Deliver(const Event& event, bool secondSide);
    Vector2 RelativeVelocity(const ColliderRecord& a, const ColliderRecord& b, const b2Vec2* at) const;
    std::vector<ContactPoint2D> ContactPoints(const Touch& touch) const;
    bool Passes(const ColliderRecord& record, int layerMask, bool includeTriggers) const;
    void SortFrontMost(std::vector<Collider2D*>& colliders) const;

    std::map<float, std::unique_ptr<Space>> spaces_;
    std::map<int, std::unique_ptr<ColliderRecord>> colliders_;
    std::map<int, std::unique_ptr<BodyRecord>> bodies_;
    std::map<PairKey, Touch> contacts_;
    std::map<PairKey, Vector2> impacts_;  // relative velocity at the first touch within a step
};

}  // namespace engine::physics
