#pragma once
// Internal to engine/physics: the Box2D worlds behind PhysicsSystem (one per length scale), the
// records of registered bodies and colliders, transform synchronisation, stepping, contact
// tracking and the queries behind Physics2D.
#include <algorithm>
#include <cstdint>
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
    // The placement epoch at which the transform was last compared (or written back): while no
    // transform of its chain is stamped later, there is nothing to compare.
    std::uint64_t checkedAt = 0;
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
    // The attached body as found at a hierarchy version (see World::hierarchyVersion).
    Rigidbody2D* attached = nullptr;
    std::uint64_t attachedAt = 0;
    std::unique_ptr<BodyRecord> ownBody;
    std::vector<b2Fixture*> fixtures;
    std::vector<LocalShape> shape;  // as last built
    Affine2 toBody;                 // local to body space in world units, as last built
    // When the placement was last checked, and the body's pose then: while neither changed, the
    // fixtures stand as they are.
    std::uint64_t checkedAt = 0;
    b2Vec2 bodyPosition{0, 0};
    float bodyAngle = 0.0f;
    bool keepsUp = false;  // scratch of the write-back
    bool built = false;
    bool dirty = true;
    bool sensor = false;
};

struct PairKey {
    int a = 0;  // the earlier-created collider
    int b = 0;
    auto operator<=>(const PairKey&) const = default;
};

// Values by pair, kept sorted by key in one array: walked several times every step, changed
// only when contacts begin or end.
template <class V>
class PairMap {
public:
    struct Entry {
        PairKey first;
        V second;
    };
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    bool empty() const { return entries_.empty(); }

    iterator find(const PairKey& key) {
        auto it = LowerBound(entries_, key);
        return it != entries_.end() && it->first == key ? it : entries_.end();
    }
    const_iterator find(const PairKey& key) const {
        auto it = LowerBound(entries_, key);
        return it != entries_.end() && it->first == key ? it : entries_.end();
    }
    std::size_t count(const PairKey& key) const { return find(key) != end() ? 1 : 0; }
    // The entry for the key, made (with a default value) when missing; whether it was made.
    std::pair<iterator, bool> try_emplace(const PairKey& key) {
        auto it = LowerBound(entries_, key);
        if (it != entries_.end() && it->first == key) return {it, false};
        return {entries_.insert(it, Entry{key, V{}}), true};
    }
    iterator erase(iterator it) { return entries_.erase(it); }
    template <class Pred>
    void EraseIf(Pred pred) {
        std::erase_if(entries_, [&](Entry& e) { return pred(e.second); });
    }

private:
    template <class Vec>
    static auto LowerBound(Vec& v, const PairKey& key) {
        return std::lower_bound(v.begin(), v.end(), key, [](const Entry& e, const PairKey& k) { return e.first < k; });
    }
    std::vector<Entry> entries_;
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
    // The front-most of those, or null; reuses its buffers (a collider dragged every frame).
    Collider2D* OverlapPointFront(Vector2 point, int layerMask);
    std::vector<Collider2D*> OverlapShape(const b2Shape& shapeInUnits, int layerMask);
    std::vector<Collider2D*> OverlapCollider(const Collider2D& collider);
    bool ColliderOverlapsPoint(const Collider2D& collider, Vector2 point);
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;

    // Called by the contact listener inside a Box2D step.
    void NoteImpact(b2Contact& contact);

    // The Box2D worlds, for tools and benchmarks that compare the raw simulation with the engine's.
    std::vector<const b2World*> worlds() const;
    // Wall-clock seconds spent inside Box2D's world steps since the start (for the same tools).
    double box2dSeconds() const { return box2dSeconds_; }

private:
    // A touching pair, kept from step to step while it lasts.
    struct Touch {
        ColliderRecord* a = nullptr;
        ColliderRecord* b = nullptr;
        bool trigger = false;
        bool seen = false;         // found touching in this step
        bool fresh = true;         // not yet dispatched as touching
        bool triggerNow = false;   // as found in this step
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
    void Dispatch(const std::vector<Event>& events);
    bool Current(const Event& event) const;
    void Deliver(const Event& event, bool secondSide);
    Vector2 RelativeVelocity(const ColliderRecord& a, const ColliderRecord& b, const b2Vec2* at) const;
    // Appends the touch's contact points to points_.
    void AppendContactPoints(const Touch& touch);
    Rigidbody2D* AttachedBody(ColliderRecord& record);
    bool Passes(const ColliderRecord& record, int layerMask, bool includeTriggers) const;
    void SortFrontMost(std::vector<Collider2D*>& colliders) const;
    void OverlapPointInto(Vector2 point, int layerMask, std::vector<Collider2D*>& out);

    std::map<float, std::unique_ptr<Space>> spaces_;
    std::map<int, std::unique_ptr<ColliderRecord>> colliders_;
    std::map<int, std::unique_ptr<BodyRecord>> bodies_;
    PairMap<Touch> contacts_;
    std::map<PairKey, Vector2> impacts_;  // relative velocity at the first touch within a step

    // Reused from step to step, so a steady step allocates nothing.
    ShapeBuilder shapeScratch_;
    std::vector<BodyRecord*> moving_;
    // Reused by the point queries and the front-most sort.
    struct FrontKey {
        Collider2D* c;
        float z;
        std::uint32_t pathBegin, pathEnd;  // in frontPaths_
    };
    mutable std::vector<FrontKey> frontKeys_;
    mutable std::vector<int> frontPaths_;
    std::vector<Collider2D*> overlap_;
    std::vector<Event> events_;
    std::vector<ContactPoint2D> points_;  // of events_
    struct Delivery;                      // a receiver list and a collision record
    std::vector<std::unique_ptr<Delivery>> deliveries_;  // one per nesting depth
    int deliveryDepth_ = 0;
    double box2dSeconds_ = 0.0;
};

}  // namespace engine::physics
