/*
 * Mirrors the scene's 2D colliders and rigidbodies into Box2D worlds, one world for each
 * units-per-metre scale, and turns what happens there into transforms and callbacks. Step runs in
 * a fixed order: Sync pushes moved transforms and changed shapes in, the sub-steps run, WriteBack
 * copies poses out, and UpdateContacts compares touching pairs with the last step and dispatches
 * enter, stay and exit. Scene queries call Sync first, ask each world in its own metres and merge
 * the answers in scene units. Fixtures point back at collider records, so a record has to outlive
 * its fixtures. Handlers can unregister colliders in the middle of a dispatch, so events hold Refs
 * and are checked again before each delivery.
 */
#include "engine/physics/PhysicsSpaces.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::physics {

namespace {

constexpr float kFriction = 0.4f;
// Floor for the mass of a dynamic body; ApplyMass also multiplies it by the mass to get a floor
// for the inertia.
constexpr float kMinMass = 1e-4f;
// Shapes are rebuilt when their placement on the body drifts further than this (world units,
// and relative for scale): below it is float noise from re-deriving the same placement.
constexpr float kShapeTolerance = 1e-3f;

// Box2D calls this from inside a world's step, when two fixtures start to touch and before the
// solver answers the contact. That is the moment at which the impact velocity can still be read.
class Listener : public b2ContactListener {
public:
    explicit Listener(PhysicsSpaces& owner) : owner_(owner) {}
    void BeginContact(b2Contact* contact) override { owner_.NoteImpact(*contact); }

private:
    PhysicsSpaces& owner_;
};

// The pointer is the one SyncCollider stored in the fixture. It stays good because records are
// held by unique_ptr, so changes to the map do not move them.
ColliderRecord* RecordOf(b2Fixture* f) { return reinterpret_cast<ColliderRecord*>(f->GetUserData().pointer); }

// Keeps the x and y columns and the translation of the matrix and drops z: (a, b) is the x axis,
// (c, d) the y axis, (tx, ty) the position.
Affine2 WorldAffine(const Transform& t) {
    Matrix4x4 m = t.localToWorldMatrix();
    return {m(0, 0), m(1, 0), m(0, 1), m(1, 1), m(0, 3), m(1, 3)};
}

// The turn about z of a transform seen along z: the direction of its x axis (of its y axis when
// the x axis is squashed to nothing).
float FrameAngle(const Affine2& w) {
    // Stays 0 when both axes are squashed to nothing, or when NaN entries make both comparisons
    // false.
    float angle = 0.0f;
    if (w.a * w.a + w.b * w.b > 1e-20f) {
        angle = std::atan2(w.b, w.a);
    } else if (w.c * w.c + w.d * w.d > 1e-20f) {
        // A y axis turned by t is (-sin t, cos t), so its angle comes from (-c, d): a y axis of
        // (-1, 0) gives atan2(1, 0), a quarter turn.
        angle = std::atan2(-w.c, w.d);
    }
    return std::isfinite(angle) ? angle : 0.0f;
}

// Exact comparison: Place uses it to tell whether a transform was set since the last sync, and a
// tolerance would swallow small moves.
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(const Quaternion& a, const Quaternion& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
bool Finite(b2Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: break;
    }
    return b2_staticBody;
}

// Adapts a callable to Box2D's query interface. The callable returns true to go on and false to
// end the query.
template <class F>
class QueryFn : public b2QueryCallback {
public:
    explicit QueryFn(F f) : f_(std::move(f)) {}
    bool ReportFixture(b2Fixture* fixture) override { return f_(fixture); }

private:
    F f_;
};

// Box2D answers from its broad phase, whose boxes are fattened, so the callable gets candidates
// and must do its own exact test. One collider can come up several times, once per fixture.
template <class F>
void Query(b2World& world, const b2AABB& box, F f) {
    QueryFn<F> cb(std::move(f));
    world.QueryAABB(&cb, box);
}

// Gives one key for a pair whichever way round it is passed: orders 7 and 3 make {3, 7} both ways.
// The smaller order is the side that touches and events call a.
PairKey KeyOf(const ColliderRecord& x, const ColliderRecord& y) {
    return x.order < y.order ? PairKey{x.order, y.order} : PairKey{y.order, x.order};
}

// The root object's id, then the sibling index of each transform down to t, appended to path.
void AppendHierarchyPath(const Transform* t, std::vector<int>& path) {
    // The buffer may already hold other paths, so the reversal below starts here and leaves them
    // alone.
    const std::size_t begin = path.size();
    // Climbs from t to the root, so the entries arrive deepest first. A grandchild at index 0
    // under a child at index 2 of root 40 is pushed as 0, 2, 40 and reversed to 40, 2, 0.
    for (; t; t = t->parent()) path.push_back(t->parent() ? t->GetSiblingIndex() : t->gameObject()->GetInstanceID());
    std::reverse(path.begin() + static_cast<std::ptrdiff_t>(begin), path.end());
}

}  // namespace

// One Box2D world together with the scale that turns its metres into scene units. Colliders in
// different spaces cannot form contacts with each other.
struct Space {
    Space(float upm, PhysicsSpaces& owner) : unitsPerMeter(upm), listener(owner) {
        world.SetContactListener(&listener);
    }
    float unitsPerMeter;
    // Declared before the world, so it is constructed earlier and destroyed later than the world
    // that keeps a pointer to it.
    Listener listener;
    // A starting value; Step sets the current gravity on each world before stepping it.
    b2World world{b2Vec2(0.0f, -9.81f)};
};

// One callback to deliver for a pair. It copies what delivery needs, because the pair and the
// records may be gone by the time it is handled.
struct PhysicsSpaces::Event {
    enum class Phase { Exit, Enter, Stay };
    Phase phase = Phase::Stay;
    bool trigger = false;
    PairKey key;
    Ref<Collider2D> a, b;
    Vector2 relativeVelocity;             // b's velocity minus a's
    std::uint32_t pointsBegin = 0;        // in points_; normals from a towards b
    std::uint32_t pointsCount = 0;
    bool toA = true, toB = true;          // exits: the sides that heard the enter
};

// Working storage for one nesting level of Deliver, kept between deliveries so that its buffers
// are reused.
struct PhysicsSpaces::Delivery {
    std::vector<Ref<Behaviour>> receivers;
    Collision2D collision;
};

std::vector<const b2World*> PhysicsSpaces::worlds() const {
    std::vector<const b2World*> out;
    for (const auto& [upm, space] : spaces_) out.push_back(&space->world);
    return out;
}

PhysicsSpaces::PhysicsSpaces() = default;

// Clears the components' back pointers. An Unregister that comes later then finds no record and
// returns at once instead of following a dead pointer.
PhysicsSpaces::~PhysicsSpaces() {
    for (auto& [id, c] : colliders_) c->collider->record_ = nullptr;
    for (auto& [id, b] : bodies_) b->rigidbody->record_ = nullptr;
}

Space& PhysicsSpaces::SpaceFor(float upm) {
    // The scale is compared exactly, so two canvases with slightly different scales get separate
    // worlds.
    auto& slot = spaces_[upm];
    if (!slot) slot = std::make_unique<Space>(upm, *this);
    return *slot;
}

// Canvas elements measure in canvas units, whatever the canvas's own scale; everything else in
// world units.
static float UnitsPerMeterOf(const Transform& t) {
    if (!t.isRect()) return 1.0f;
    const Transform* top = &t;
    // Climbs through the unbroken chain of rect parents, so a whole canvas shares the scale of its
    // topmost rect and lands in one space.
    for (const Transform* p = t.parent(); p && p->isRect(); p = p->parent()) top = p;
    // With the topmost rect scaled by 2, a metre spans twice CanvasUnitsPerMeter in world units,
    // so the same canvas layout has the same size in metres. A mirrored canvas counts by its
    // absolute scale.
    float s = std::fabs(top->lossyScale().x);
    // The result is used as a divisor, so a collapsed or non-finite scale falls back to 1.
    if (!std::isfinite(s) || s < 1e-6f) s = 1.0f;
    return PhysicsSystem::CanvasUnitsPerMeter * s;
}

float PhysicsSpaces::UnitsPerMeter(const BodyRecord& r) const { return r.space ? r.space->unitsPerMeter : 1.0f; }

// ---- registration

void PhysicsSpaces::Register(Collider2D& collider) {
    // Registering twice changes nothing. Fixtures are not made here but at the next Sync.
    if (collider.record_) return;
    auto rec = std::make_unique<ColliderRecord>();
    rec->collider = &collider;
    rec->order = collider.GetInstanceID();
    collider.record_ = rec.get();
    colliders_[rec->order] = std::move(rec);
}

void PhysicsSpaces::Unregister(Collider2D& collider, bool raiseExits) {
    ColliderRecord* rec = collider.record_;
    if (!rec) return;
    // Exits are gathered while the records and bodies still exist, because the relative velocity
    // is read from them. They are dispatched at the very end.
    std::vector<Event> exits;
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        Touch& t = it->second;
        if (t.a != rec && t.b != rec) {
            ++it;
            continue;
        }
        Event e;
        e.phase = Event::Phase::Exit;
        e.trigger = t.trigger;
        e.key = it->first;
        e.a = t.a->collider;
        e.b = t.b->collider;
        e.relativeVelocity = RelativeVelocity(*t.a, *t.b, nullptr);
        // An exit goes to the sides that were told of the enter, so a handler does not hear an end
        // without a beginning.
        e.toA = t.toldA;
        e.toB = t.toldB;
        exits.push_back(std::move(e));
        it = contacts_.erase(it);
    }
    // This has to come before the collider leaves its host, since the fixtures are destroyed
    // through the host's body.
    DetachFixtures(*rec);
    if (rec->host) std::erase(rec->host->colliders, rec);
    if (rec->ownBody) DestroyBody(*rec->ownBody);
    collider.record_ = nullptr;
    // Frees the record; rec must not be used below this line.
    colliders_.erase(rec->order);
    // Last, because a handler may register or unregister other colliders. The pairs are already
    // out of contacts_, so nested calls do not raise the same exits again. Without raiseExits the
    // pairs end silently.
    if (raiseExits) Dispatch(exits);
}

void PhysicsSpaces::Register(Rigidbody2D& body) {
    // The Box2D body is created later, by EnsureBody during Sync.
    if (body.record_) return;
    auto rec = std::make_unique<BodyRecord>();
    rec->rigidbody = &body;
    rec->owner = &body;
    body.record_ = rec.get();
    bodies_[body.GetInstanceID()] = std::move(rec);
}

void PhysicsSpaces::Unregister(Rigidbody2D& body) {
    BodyRecord* rec = body.record_;
    if (!rec) return;
    // Saves the simulated velocity on the component, in scene units and degrees. EnsureBody starts
    // a new body from these values, so the motion survives being unregistered and registered
    // again.
    if (rec->body) {
        float upm = UnitsPerMeter(*rec);
        b2Vec2 v = rec->body->GetLinearVelocity();
        body.velocity_ = {v.x * upm, v.y * upm};
        body.angularVelocity_ = rec->body->GetAngularVelocity() * Mathf::Rad2Deg;
    }
    DestroyBody(*rec);
    // The record is about to be freed. With no host, each collider is given a new one at the next
    // SyncCollider, either another rigidbody or a static body of its own.
    for (ColliderRecord* c : rec->colliders) c->host = nullptr;
    body.record_ = nullptr;
    bodies_.erase(body.GetInstanceID());
}

// ---- bodies

void PhysicsSpaces::EnsureBody(BodyRecord& r) {
    // Makes sure the record has a Box2D body in the space that matches its transform's current
    // scale. Place does the moving of a body that already exists.
    Transform* t = r.owner->transform();
    const float upm = UnitsPerMeterOf(*t);
    // A Box2D body cannot change worlds, so a changed scale means building a new one. DestroyBody
    // marks the colliders unbuilt, and SyncCollider then makes their fixtures afresh.
    if (r.body && r.space->unitsPerMeter != upm) DestroyBody(r);
    if (r.body) return;
    Space& space = SpaceFor(upm);
    Affine2 w = WorldAffine(*t);
    b2BodyDef def;
    def.position = {w.tx / upm, w.ty / upm};
    // Box2D asserts a finite position on creation, so a broken transform starts at the origin.
    if (!Finite(def.position)) def.position.SetZero();
    def.angle = FrameAngle(w);
    def.userData.pointer = reinterpret_cast<uintptr_t>(&r);
    // Without a rigidbody the definition keeps Box2D's defaults, which makes the body of a lone
    // collider static.
    if (Rigidbody2D* rb = r.rigidbody) {
        def.type = ToB2(rb->bodyType_);
        def.enabled = rb->simulated_;
        def.gravityScale = rb->gravityScale_;
        def.linearDamping = rb->drag_;
        def.angularDamping = rb->angularDrag_;
        def.fixedRotation = rb->freezeRotation();
        def.allowSleep = rb->sleepMode_ != RigidbodySleepMode2D::NeverSleep;
        def.awake = rb->sleepMode_ != RigidbodySleepMode2D::StartAsleep;
        def.linearVelocity = {rb->velocity_.x / upm, rb->velocity_.y / upm};
        def.angularVelocity = rb->angularVelocity_ * Mathf::Deg2Rad;
    }
    r.space = &space;
    r.body = space.world.CreateBody(&def);
    // These four values are the baseline for later comparisons: Place looks for a transform that
    // has moved away from them, WriteBack for a body that has.
    r.lastPosition = t->position();
    r.lastRotation = t->rotation();
    r.lastBodyPosition = r.body->GetPosition();
    r.lastBodyAngle = r.body->GetAngle();
    r.massDirty = true;
}

void PhysicsSpaces::DestroyBody(BodyRecord& r) {
    if (!r.body) return;
    // The colliders stay listed with this record; clearing built makes the next SyncCollider
    // create their fixtures on the new body.
    for (ColliderRecord* c : r.colliders) {
        c->fixtures.clear();  // freed with the body
        c->built = false;
    }
    r.space->world.DestroyBody(r.body);
    r.body = nullptr;
    r.space = nullptr;
}

void PhysicsSpaces::Place(BodyRecord& r) {
    if (!r.body) return;
    Transform* t = r.owner->transform();
    Vector3 pos = t->position();
    Quaternion rot = t->rotation();
    // Unchanged since the last sync or write-back, so the simulated pose stands. Scale is not
    // compared here: SyncCollider catches it through the collider's placement on the body.
    if (Same(pos, r.lastPosition) && Same(rot, r.lastRotation)) return;
    const float upm = UnitsPerMeter(r);
    Affine2 w = WorldAffine(*t);
    b2Vec2 p{w.tx / upm, w.ty / upm};
    if (Finite(p)) {
        r.body->SetTransform(p, FrameAngle(w));
        // SetTransform does not wake a sleeping body, which would otherwise hang in the air after
        // being moved.
        if (r.body->GetType() != b2_staticBody) r.body->SetAwake(true);
    }
    r.lastPosition = pos;
    r.lastRotation = rot;
    // Read back from the body, so that WriteBack does not take this placement for simulated
    // motion.
    r.lastBodyPosition = r.body->GetPosition();
    r.lastBodyAngle = r.body->GetAngle();
}

void PhysicsSpaces::ApplyMass(BodyRecord& r) {
    // Cleared even when there is nothing to do: a body that is not dynamic needs no mass, and
    // ApplySettings sets the flag again when the type changes.
    r.massDirty = false;
    if (!r.body || !r.rigidbody || r.body->GetType() != b2_dynamicBody) return;
    b2Body* b = r.body;
    // Recomputes mass, centre and inertia from the fixtures at density 1. This gives the
    // proportions, which are then scaled to the rigidbody's mass.
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    const float mass = std::max(r.rigidbody->mass_, kMinMass);
    b2Vec2 c = md.center;
    float inertia = 0.0f;  // about the centre of mass
    if (md.mass > 0.0f) {
        inertia = (md.I - md.mass * b2Dot(c, c)) * (mass / md.mass);
    } else {
        // With no area there is no centre to speak of, so the mass sits at the body's origin.
        c.SetZero();
    }
    const float cc = b2Dot(c, c);
    // Box2D asserts a positive inertia after taking out the centre's share; keep it clear of
    // float cancellation.
    inertia = std::max({inertia, kMinMass * mass, 1e-5f * mass * cc});
    md.mass = mass;
    md.center = c;
    // SetMassData expects inertia about the origin again, so the centre's share goes back on with
    // the new mass: in the example above, 2.5 + 6 * 1 = 8.5.
    md.I = inertia + mass * cc;
    b->SetMassData(&md);
}

void PhysicsSpaces::ApplySettings(Rigidbody2D& rb) {
    BodyRecord* r = rb.record_;
    // Before the Box2D body exists there is nothing to update, since EnsureBody reads the same
    // settings when it creates it.
    if (!r || !r->body) return;
    b2Body* b = r->body;
    const b2BodyType type = ToB2(rb.bodyType_);
    if (b->GetType() != type) {
        b->SetType(type);
        // SetType drops the body's contacts and would find them again only after a step, so a
        // pair that goes on touching would read as exit then enter. Setting the pose in place
        // makes Box2D look for them at the start of the next step instead.
        b->SetTransform(b->GetPosition(), b->GetAngle());
        r->massDirty = true;
    }
    if (b->IsEnabled() != rb.simulated_) b->SetEnabled(rb.simulated_);
    b->SetGravityScale(rb.gravityScale_);
    b->SetLinearDamping(rb.drag_);
    b->SetAngularDamping(rb.angularDrag_);
    if (b->IsFixedRotation() != rb.freezeRotation()) {
        b->SetFixedRotation(rb.freezeRotation());
        // SetFixedRotation, like SetType, makes Box2D recompute the mass from the fixture
        // densities, so the rigidbody's own mass has to be put back.
        r->massDirty = true;
    }
    b->SetSleepingAllowed(rb.sleepMode_ != RigidbodySleepMode2D::NeverSleep);
    // A dynamic body is done every time, because a change of mass_ alone sets no flag here.
    if (r->massDirty || type == b2_dynamicBody) ApplyMass(*r);
    // A sleeping body would ignore the new gravity scale, damping or type until something touched
    // it.
    if (type != b2_staticBody) b->SetAwake(true);
}

// ---- colliders

void PhysicsSpaces::DetachFixtures(ColliderRecord& c) {
    // When the body is already destroyed its fixtures went with it, and the list just has to be
    // emptied.
    if (c.host && c.host->body) {
        for (b2Fixture* f : c.fixtures) c.host->body->DestroyFixture(f);
        c.host->massDirty = true;
    }
    c.fixtures.clear();
    c.built = false;
}

Rigidbody2D* PhysicsSpaces::AttachedBody(ColliderRecord& c) {
    // Looking up the attached body is repeated when the hierarchy version has changed; otherwise
    // the cached answer is returned. This runs for each collider in each Sync.
    if (c.attachedAt != World::hierarchyVersion()) {
        c.attached = c.collider->attachedRigidbody();
        c.attachedAt = World::hierarchyVersion();
    }
    return c.attached;
}

void PhysicsSpaces::SyncCollider(ColliderRecord& c) {
    // Brings one collider's fixtures up to date in three stages: pick the body that carries it,
    // return early if nothing has changed, otherwise rebuild. Sync places the rigidbodies first,
    // as the placement below is measured against their pose.
    Collider2D& col = *c.collider;
    Rigidbody2D* rb = AttachedBody(c);
    // An attached rigidbody without a record counts as none, and the collider then gets a static
    // body of its own.
    BodyRecord* want = rb ? rb->record_ : nullptr;
    if (!want) {
        if (!c.ownBody) {
            c.ownBody = std::make_unique<BodyRecord>();
            c.ownBody->owner = &col;
        }
        want = c.ownBody.get();
    }
    if (c.host != want) {
        // Detach while c.host is still the old body, because the fixtures are destroyed through
        // it.
        DetachFixtures(c);
        if (c.host) std::erase(c.host->colliders, &c);
        c.host = want;
        want->colliders.push_back(&c);
    }
    // A rigidbody has taken the collider over, so its private body is no longer needed.
    if (c.ownBody && want != c.ownBody.get()) {
        std::erase(c.ownBody->colliders, &c);
        DestroyBody(*c.ownBody);
        c.ownBody.reset();
    }
    const Transform& t = *col.transform();
    const bool sensor = col.isTrigger();
    // Neither the collider's placement nor its body's pose changed since the last check, and no
    // shape parameter either: the fixtures stand.
    if (c.built && !c.dirty && sensor == c.sensor && want->body && !t.PlacedSince(c.checkedAt) &&
        want->body->GetPosition() == c.bodyPosition && want->body->GetAngle() == c.bodyAngle)
        return;
    // A private body follows the collider's own transform and is not in bodies_, so Sync does not
    // place it and it is done here.
    if (want == c.ownBody.get()) {
        EnsureBody(*want);
        Place(*want);
    }
    if (!want->body) return;
    // Records the placement epoch and body pose at which the fixtures were found right, which the
    // early return above compares against.
    auto checked = [&] {
        c.checkedAt = Transform::placementEpoch();
        c.bodyPosition = want->body->GetPosition();
        c.bodyAngle = want->body->GetAngle();
    };

    ShapeBuilder& builder = shapeScratch_;
    // The collider describes its shape again into a shared scratch builder; the result is compared
    // with the shape the fixtures were built from.
    builder.Reset(col.offset());
    col.DescribeShape(builder);
    const float upm = UnitsPerMeter(*want);
    const b2Transform& xf = want->body->GetTransform();
    // The collider's placement relative to its body, in scene units. The body's position is scaled
    // up from metres before inverting: body at (2, 0) and collider at (3, 0), both unturned, give
    // an offset of (1, 0).
    Affine2 toBody = Affine2::InverseRigid(xf.q.c, xf.q.s, {xf.p.x * upm, xf.p.y * upm}) * WorldAffine(t);
    if (c.built && !c.dirty && sensor == c.sensor && builder.shapes() == c.shape &&
        toBody.Near(c.toBody, kShapeTolerance)) {
        // Collider and body moved together, as a child carried by its parent does. Keeping the
        // fixtures also keeps Box2D's contacts, which a rebuild would drop.
        checked();
        return;
    }

    DetachFixtures(c);
    std::vector<std::unique_ptr<b2Shape>> shapes;
    // The shapes come out in body space and in metres, hence the scale by 1 / upm in front.
    BuildShapes(builder.shapes(), Affine2::Scale(1.0f / upm) * toBody, sensor, shapes);
    for (auto& s : shapes) {
        b2FixtureDef fd;
        fd.shape = s.get();
        // Density 1 supplies the relative weights; ApplyMass scales the total to the rigidbody's
        // mass.
        fd.density = 1.0f;
        fd.friction = kFriction;
        fd.restitution = 0.0f;
        fd.isSensor = sensor;
        fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        // CreateFixture clones the shape, so the local shapes may be freed when this method
        // returns.
        c.fixtures.push_back(want->body->CreateFixture(&fd));
    }
    c.shape = builder.shapes();
    c.toBody = toBody;
    c.sensor = sensor;
    // Set even if BuildShapes gave no shapes; otherwise such a collider would be rebuilt in every
    // Sync.
    c.built = true;
    c.dirty = false;
    checked();
    want->massDirty = true;
    // The body may have been resting on the old shape, so it has to wake to react to the new one.
    if (want->body->GetType() != b2_staticBody) want->body->SetAwake(true);
}

void PhysicsSpaces::Sync() {
    // The order of the three passes matters: bodies get their pose first, colliders are then
    // placed relative to it, and masses are worked out once all fixtures are there.
    for (auto& [id, r] : bodies_) {
        // Unmoved since the last check (or the last write-back): nothing to compare.
        if (r->body && !r->owner->transform()->PlacedSince(r->checkedAt)) continue;
        EnsureBody(*r);
        Place(*r);
        r->checkedAt = Transform::placementEpoch();
    }
    for (auto& [id, c] : colliders_) SyncCollider(*c);
    for (auto& [id, r] : bodies_)
        if (r->massDirty) ApplyMass(*r);
}

// ---- stepping

void PhysicsSpaces::Step(float dt) {
    // Written this way round so that a NaN time step is turned away along with zero and negative
    // ones.
    if (!(dt > 0.0f)) return;
    // Needed before the list below is made, because Sync creates missing bodies.
    Sync();
    std::vector<BodyRecord*>& moving = moving_;
    moving.clear();
    for (auto& [id, r] : bodies_) {
        if (r->body && r->body->IsEnabled() && r->body->GetType() != b2_staticBody) {
            moving.push_back(r.get());
        } else {
            // Nothing to glide or push: what was asked of a static or idle body lapses.
            Rigidbody2D& rb = *r->rigidbody;
            rb.movePending_ = rb.rotatePending_ = false;
            rb.force_ = rb.impulse_ = {};
            rb.torque_ = rb.angularImpulse_ = 0.0f;
        }
    }

    for (BodyRecord* r : moving) {
        Rigidbody2D& rb = *r->rigidbody;
        b2Body* b = r->body;
        const float upm = UnitsPerMeter(*r);
        if (rb.movePending_ || rb.rotatePending_) {
            // The glide borrows the velocity for this step only: a body let go after being
            // dragged this way drops from rest instead of flying off.
            r->restoreVelocity = true;
            r->savedVelocity = b->GetLinearVelocity();
            r->savedAngularVelocity = b->GetAngularVelocity();
            if (rb.movePending_) {
                b2Vec2 target{rb.moveTarget_.x / upm, rb.moveTarget_.y / upm};
                // The velocity that covers the remaining distance in the whole step, not one
                // sub-step: 0.5 metres with dt 0.02 gives 25 metres per second.
                if (Finite(target)) b->SetLinearVelocity((1.0f / dt) * (target - b->GetPosition()));
            }
            if (rb.rotatePending_ && !b->IsFixedRotation())
                b->SetAngularVelocity((rb.rotateTarget_ * Mathf::Deg2Rad - b->GetAngle()) / dt);
            b->SetAwake(true);
            rb.movePending_ = rb.rotatePending_ = false;
        }
        if (rb.impulse_.x != 0.0f || rb.impulse_.y != 0.0f)
            b->ApplyLinearImpulseToCenter({rb.impulse_.x / upm, rb.impulse_.y / upm}, true);
        // Torque contains length twice, once in the force and once in the lever arm, so it is
        // divided by upm squared where a linear impulse is divided once.
        if (rb.angularImpulse_ != 0.0f) b->ApplyAngularImpulse(rb.angularImpulse_ / (upm * upm), true);
        rb.impulse_ = {};
        rb.angularImpulse_ = 0.0f;
        // The position that frozen axes are put back to after each sub-step.
        r->frozenAt = b->GetPosition();
    }

    const b2Vec2 g{gravity.x, gravity.y};
    const float h = dt / static_cast<float>(PhysicsSystem::SubSteps);
    for (int step = 0; step < PhysicsSystem::SubSteps; ++step) {
        for (BodyRecord* r : moving) {
            Rigidbody2D& rb = *r->rigidbody;
            const float upm = UnitsPerMeter(*r);
            // Box2D clears forces at the end of each world step, so they are applied anew in every
            // sub-step; force_ and torque_ are emptied after the last one. Impulses were applied
            // once, above.
            if (rb.force_.x != 0.0f || rb.force_.y != 0.0f)
                r->body->ApplyForceToCenter({rb.force_.x / upm, rb.force_.y / upm}, true);
            if (rb.torque_ != 0.0f) r->body->ApplyTorque(rb.torque_ / (upm * upm), true);
            if (Has(rb.constraints_, RigidbodyConstraints2D::FreezePositionX) ||
                Has(rb.constraints_, RigidbodyConstraints2D::FreezePositionY)) {
                // Stops motion along the frozen axes before solving, so that speed from an impulse
                // or a glide does not enter the contacts.
                b2Vec2 v = r->body->GetLinearVelocity();
                if (Has(rb.constraints_, RigidbodyConstraints2D::FreezePositionX)) v.x = 0.0f;
                if (Has(rb.constraints_, RigidbodyConstraints2D::FreezePositionY)) v.y = 0.0f;
                r->body->SetLinearVelocity(v);
            }
        }
        const auto started = std::chrono::steady_clock::now();
        for (auto& [upm, space] : spaces_) {
            // The same metres per second squared in each world; a canvas falls faster in scene
            // units because its metre spans more of them.
            space->world.SetGravity(g);
            space->world.Step(h, PhysicsSystem::VelocityIterations, PhysicsSystem::PositionIterations);
        }
        box2dSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        // Frozen axes: whatever the solver did along them is undone.
        for (BodyRecord* r : moving) {
            Rigidbody2D& rb = *r->rigidbody;
            const bool fx = Has(rb.constraints_, RigidbodyConstraints2D::FreezePositionX);
            const bool fy = Has(rb.constraints_, RigidbodyConstraints2D::FreezePositionY);
            if (!fx && !fy) continue;
            b2Vec2 p = r->body->GetPosition(), v = r->body->GetLinearVelocity();
            if (fx) p.x = r->frozenAt.x, v.x = 0.0f;
            if (fy) p.y = r->frozenAt.y, v.y = 0.0f;
            // SetTransform also updates the broad phase, so it is skipped when the position did
            // not drift.
            if (p.x != r->body->GetPosition().x || p.y != r->body->GetPosition().y)
                r->body->SetTransform(p, r->body->GetAngle());
            r->body->SetLinearVelocity(v);
        }
    }
    for (BodyRecord* r : moving) {
        Rigidbody2D& rb = *r->rigidbody;
        rb.force_ = {};
        rb.torque_ = 0.0f;
        // Puts back the velocity from before the glide. The position already reached is kept.
        if (r->restoreVelocity) {
            r->body->SetLinearVelocity(r->savedVelocity);
            r->body->SetAngularVelocity(r->savedAngularVelocity);
            r->restoreVelocity = false;
        }
    }
    // Transforms are written before contacts are handled, so callbacks see the scene as it stands
    // after the step. Contacts must follow before another step, since the Box2D contact pointers
    // last no longer.
    WriteBack();
    UpdateContacts();
}

void PhysicsSpaces::WriteBack() {
    for (auto& [id, r] : bodies_) {
        b2Body* b = r->body;
        if (!b || b->GetType() == b2_staticBody) continue;
        b2Vec2 p = b->GetPosition();
        float angle = b->GetAngle();
        // A body that did not move leaves its transform untouched, so resting bodies cause no new
        // placement changes.
        if (p.x == r->lastBodyPosition.x && p.y == r->lastBodyPosition.y && angle == r->lastBodyAngle) continue;
        Transform* t = r->owner->transform();
        const float upm = UnitsPerMeter(*r);
        // Read before the transform is written below, because that write counts as a placement
        // change too.
        const bool bodyChecked = !t->PlacedSince(r->checkedAt);
        // Colliders on the body's own object move with it: the ones in step with it stay so.
        for (ColliderRecord* c : r->colliders)
            c->keepsUp = c->collider->transform() == t && c->built && !t->PlacedSince(c->checkedAt) &&
                         c->bodyPosition == r->lastBodyPosition && c->bodyAngle == r->lastBodyAngle;
        // Physics knows nothing of depth, so the transform's z is carried over.
        t->SetPosition({p.x * upm, p.y * upm, t->position().z});
        // Adds the turn since the last write instead of setting the angle, which keeps any tilt
        // about x or y. Going from 0.5 to 0.6 radians turns the transform by about 5.73 degrees
        // about world z.
        if (float turn = angle - r->lastBodyAngle; turn != 0.0f)
            t->SetRotation(Quaternion::AngleAxis(turn * Mathf::Rad2Deg, Vector3::forward()) * t->rotation());
        // Read back from the transform, not taken from p: Place compares exactly, and any rounding
        // would look like a move made from outside.
        r->lastPosition = t->position();
        r->lastRotation = t->rotation();
        r->lastBodyPosition = p;
        r->lastBodyAngle = angle;
        const std::uint64_t epoch = Transform::placementEpoch();
        // If the transform had been changed since its last check, the old stamp stays, so that the
        // next Sync looks at it again.
        if (bodyChecked) r->checkedAt = epoch;
        for (ColliderRecord* c : r->colliders) {
            if (!c->keepsUp) continue;
            // Moves the stamp and pose on together, so the next SyncCollider returns early for
            // colliders that merely rode along.
            c->checkedAt = epoch;
            c->bodyPosition = p;
            c->bodyAngle = angle;
        }
    }
}

// ---- contacts

void PhysicsSpaces::NoteImpact(b2Contact& contact) {
    ColliderRecord* x = RecordOf(contact.GetFixtureA());
    ColliderRecord* y = RecordOf(contact.GetFixtureB());
    // Sensors get no contact response, so there is no impact speed to keep for them.
    if (!x || !y || contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor()) return;
    PairKey key = KeyOf(*x, *y);
    // Keeps the first impact of the pair within the step; later fixtures or sub-steps may start
    // touching after the solver has slowed the bodies. UpdateContacts empties the list.
    if (impacts_.count(key)) return;
    b2WorldManifold wm;
    contact.GetWorldManifold(&wm);
    const b2Vec2* at = contact.GetManifold()->pointCount > 0 ? &wm.points[0] : nullptr;
    const bool xFirst = x->order < y->order;
    // Stored as b relative to a, where a has the smaller order, to match the key and the event
    // made from it.
    impacts_[key] = xFirst ? RelativeVelocity(*x, *y, at) : RelativeVelocity(*y, *x, at);
}

Vector2 PhysicsSpaces::RelativeVelocity(const ColliderRecord& a, const ColliderRecord& b, const b2Vec2* at) const {
    auto velocity = [&](const ColliderRecord& r) {
        // A collider without a body counts as standing still.
        if (!r.host || !r.host->body) return Vector2();
        const b2Body* body = r.host->body;
        // At a point the body's spin counts too; without a point it is the plain velocity of the
        // centre of mass. The point is in metres of the body's own world.
        b2Vec2 v = at ? body->GetLinearVelocityFromWorldPoint(*at) : body->GetLinearVelocity();
        const float upm = UnitsPerMeter(*r.host);
        return Vector2(v.x * upm, v.y * upm);
    };
    return velocity(b) - velocity(a);
}

void PhysicsSpaces::AppendContactPoints(const Touch& t) {
    std::vector<ContactPoint2D>& out = points_;
    // Both colliders of a contact live in the same world, so the scale of a serves for both.
    const float upm = UnitsPerMeter(*t.a->host);
    for (b2Contact* c : t.contacts) {
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        // Box2D's normal points from its fixture A to fixture B; ours from the pair's a to b.
        const float sign = RecordOf(c->GetFixtureA()) == t.a ? 1.0f : -1.0f;
        // The manifold holds valid entries up to pointCount; those beyond it are not filled in.
        for (int i = 0; i < c->GetManifold()->pointCount; ++i) {
            ContactPoint2D p;
            p.point = {wm.points[i].x * upm, wm.points[i].y * upm};
            p.normal = {wm.normal.x * sign, wm.normal.y * sign};
            p.separation = wm.separations[i] * upm;
            out.push_back(p);
        }
    }
}

void PhysicsSpaces::UpdateContacts() {
    // The pairs are kept between steps: each step marks those still touching, so a resting pair
    // costs a lookup and nothing is made or freed for it.
    for (auto& [key, t] : contacts_) {
        t.seen = false;
        t.triggerNow = false;
        t.contacts.clear();  // only valid inside one step
    }
    auto note = [&](ColliderRecord* x, ColliderRecord* y, bool trigger, b2Contact* contact) {
        const PairKey key = KeyOf(*x, *y);
        // Finds the pair from an earlier step or makes a new one, in which case the sides are
        // filled in using the same order as the key.
        auto [it, made] = contacts_.try_emplace(key);
        Touch& t = it->second;
        if (made) {
            t.a = x->order < y->order ? x : y;
            t.b = x->order < y->order ? y : x;
        }
        t.seen = true;
        // One trigger contact is enough to make the whole pair a trigger pair, even if other
        // fixtures of the two colliders touch as solids.
        t.triggerNow = t.triggerNow || trigger;
        if (contact) t.contacts.push_back(contact);
    };
    for (auto& [upm, space] : spaces_) {
        for (b2Contact* c = space->world.GetContactList(); c; c = c->GetNext()) {
            if (!c->IsTouching()) continue;
            ColliderRecord* x = RecordOf(c->GetFixtureA());
            ColliderRecord* y = RecordOf(c->GetFixtureB());
            // Events are between two different colliders, so contacts with a missing record or the
            // same record on both sides are passed over.
            if (!x || !y || x == y) continue;
            note(x, y, c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor(), c);
        }
    }
    // Box2D pairs only what involves a dynamic body; triggers on kinematic bodies also meet
    // static and kinematic colliders.
    for (auto& entry : colliders_) {
        auto& c = entry.second;  // named, not bound: lambdas below capture it
        BodyRecord* h = c->host;
        if (!h || !h->rigidbody || !h->body || !h->body->IsEnabled() || h->body->GetType() != b2_kinematicBody)
            continue;
        for (b2Fixture* f : c->fixtures) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, h->body->GetTransform(), 0);
            Query(h->space->world, box, [&](b2Fixture* g) {
                // Pairs with a dynamic body were already found in the contact lists above, and
                // fixtures on the same body do not count as touching.
                if (g->GetBody() == f->GetBody() || g->GetBody()->GetType() == b2_dynamicBody) return true;
                // Two solids that are both not dynamic pass through each other without an event;
                // at least one must be a trigger.
                if (!f->IsSensor() && !g->IsSensor()) return true;
                ColliderRecord* o = RecordOf(g);
                if (!o || o == c.get()) return true;
                // Already noted in this step, through another fixture or from the other collider's
                // turn, so the exact test can be skipped.
                if (auto it = contacts_.find(KeyOf(*c, *o)); it != contacts_.end() && it->second.seen) return true;
                if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(),
                                  g->GetBody()->GetTransform()))
                    note(c.get(), o, true, nullptr);
                return true;
            });
        }
    }

    std::vector<Event>& events = events_;
    // These lists are members, so their storage is reused. Exits raised from inside a handler use
    // a list local to Unregister and do not disturb the one being dispatched.
    events.clear();
    points_.clear();
    auto make = [&](Event::Phase phase, const PairKey& key, const Touch& t, bool trigger, bool withPoints) {
        Event e;
        e.phase = phase;
        e.trigger = trigger;
        e.key = key;
        e.a = t.a->collider;
        e.b = t.b->collider;
        if (!trigger) {
            // Stored as an index, not a pointer, because points_ may move as later events append
            // to it.
            e.pointsBegin = static_cast<std::uint32_t>(points_.size());
            if (withPoints) AppendContactPoints(t);
            e.pointsCount = static_cast<std::uint32_t>(points_.size()) - e.pointsBegin;
            auto impact = impacts_.find(key);
            if (phase == Event::Phase::Enter && impact != impacts_.end()) {
                // By now the solver has taken the speed out of the contact: something that landed
                // at 5 units per second would read as nearly 0. The value noted at first touch is
                // used instead.
                e.relativeVelocity = impact->second;
            } else {
                b2Vec2 at;
                bool hasPoint = false;
                if (e.pointsCount > 0) {
                    const float upm = UnitsPerMeter(*t.a->host);
                    const ContactPoint2D& first = points_[e.pointsBegin];
                    // Contact points are stored in scene units, while the velocity lookup wants
                    // metres of the body's world.
                    at = {first.point.x / upm, first.point.y / upm};
                    hasPoint = true;
                }
                e.relativeVelocity = RelativeVelocity(*t.a, *t.b, hasPoint ? &at : nullptr);
            }
        }
        if (phase == Event::Phase::Exit) {
            // Copied now, because the flags are reset below before the events are delivered.
            e.toA = t.toldA;
            e.toB = t.toldB;
        }
        events.push_back(e);
    };
    // A pair that turns from trigger to solid (or back) ends as the one and begins as the other.
    auto ended = [](const Touch& t) { return !t.fresh && (!t.seen || t.triggerNow != t.trigger); };
    // A new pair that is seen begins. A solid pair that has become a trigger has both ended and
    // begun, so it gives a solid exit and then a trigger enter.
    auto began = [](const Touch& t) { return t.seen && (t.fresh || t.triggerNow != t.trigger); };
    // Exits go out before enters, and enters before stays. An exit carries the kind the pair had,
    // an enter the kind it has now.
    for (auto& [key, t] : contacts_)
        if (ended(t)) make(Event::Phase::Exit, key, t, t.trigger, false);
    for (auto& [key, t] : contacts_)
        if (began(t)) make(Event::Phase::Enter, key, t, t.triggerNow, true);
    for (auto& [key, t] : contacts_)
        if (t.seen && !began(t)) make(Event::Phase::Stay, key, t, t.trigger, true);
    // Now the pairs stand as this step found them.
    contacts_.EraseIf([](const Touch& t) { return !t.seen; });
    for (auto& [key, t] : contacts_) {
        // Must come before the next two lines, since began reads the old trigger and fresh values.
        // Each side is marked as told again when its enter is dispatched.
        if (began(t)) t.toldA = t.toldB = false;
        t.trigger = t.triggerNow;
        t.fresh = false;
    }
    impacts_.clear();
    // Last, once the pairs are consistent, because handlers may erase from contacts_ while it
    // runs.
    Dispatch(events);
}

bool PhysicsSpaces::Current(const Event& e) const {
    // The pair of an exit has already been erased or changed kind, so there is nothing left to
    // check it against.
    if (e.phase == Event::Phase::Exit) return true;
    auto it = contacts_.find(e.key);
    // False when an earlier handler ended the pair, or when it is no longer of the event's kind.
    return it != contacts_.end() && it->second.trigger == e.trigger;
}

void PhysicsSpaces::Dispatch(const std::vector<Event>& events) {
    // By index: a handler may switch a collider off, which dispatches its exits from here too.
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Event& e = events[i];
        for (bool second : {false, true}) {
            // A handler may have switched one of the pair off already (its exits went out then).
            if (!Current(e)) break;
            if (e.phase == Event::Phase::Enter) {
                // Marked before the handler runs: if the handler switches a collider off, the
                // resulting exit must reach this side as well. The lookup cannot fail, since
                // Current has just found the pair.
                Touch& t = contacts_.find(e.key)->second;
                (second ? t.toldB : t.toldA) = true;
            }
            Deliver(e, second);
        }
    }
}

void PhysicsSpaces::Deliver(const Event& e, bool secondSide) {
    if (e.phase == Event::Phase::Exit && !(secondSide ? e.toB : e.toA)) return;
    Collider2D* self = secondSide ? e.b.get() : e.a.get();
    Ref<Collider2D> otherRef = secondSide ? e.a : e.b;
    // The Refs are empty if a collider was destroyed after the event was made.
    if (!self || !otherRef) return;
    Hook hook;
    switch (e.phase) {
        case Event::Phase::Enter: hook = e.trigger ? Hook::TriggerEnter : Hook::CollisionEnter; break;
        case Event::Phase::Stay: hook = e.trigger ? Hook::TriggerStay : Hook::CollisionStay; break;
        case Event::Phase::Exit:
        default: hook = e.trigger ? Hook::TriggerExit : Hook::CollisionExit; break;
    }

    // A handler may switch colliders off, whose exits are delivered from inside it: each depth
    // has its own lists.
    if (deliveries_.size() <= static_cast<std::size_t>(deliveryDepth_)) deliveries_.push_back(std::make_unique<Delivery>());
    // The list holds pointers, so this reference stays valid when a nested delivery appends
    // another level.
    Delivery& d = *deliveries_[static_cast<std::size_t>(deliveryDepth_)];
    // Lowers the depth again on each way out, including the early returns below.
    struct Depth {
        int& depth;
        explicit Depth(int& v) : depth(v) { ++depth; }
        ~Depth() { --depth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    } depth(deliveryDepth_);

    // Only the behaviours whose type overrides the hook: the others would do nothing.
    d.receivers.clear();
    // Receivers are listed before any handler runs, because a handler may add or remove
    // components. The cast needs Overrides to hold for behaviours alone.
    auto collect = [&](GameObject* go) {
        for (const auto& c : go->components())
            if (!c->IsDestroyed() && c->Overrides(hook)) d.receivers.emplace_back(static_cast<Behaviour*>(c.get()));
    };
    collect(self->gameObject());
    // While Unregister raises its exits the record is already gone, so the collider is asked
    // directly.
    Rigidbody2D* body = self->record_ ? AttachedBody(*self->record_) : self->attachedRigidbody();
    // A body on another object hears the event too; on the same object it has been collected
    // already.
    if (body && body->gameObject() != self->gameObject()) collect(body->gameObject());
    if (d.receivers.empty()) return;

    // The event stores b minus a, which is the other's velocity minus the receiver's when a
    // receives. For b the sign turns round.
    const Vector2 relative = secondSide ? -e.relativeVelocity : e.relativeVelocity;
    if (!e.trigger) {
        // Normals towards the receiver.
        const ContactPoint2D* points = e.pointsCount > 0 ? &points_[e.pointsBegin] : nullptr;
        // Stored normals run from a to b, so the last argument is true when a is the receiver and
        // they have to be reversed.
        d.collision.Assign(otherRef.get(), self, relative, points, e.pointsCount, !secondSide);
    }

    for (std::size_t i = 0; i < d.receivers.size(); ++i) {
        Behaviour* b = d.receivers[i].get();
        Collider2D* other = otherRef.get();
        // Checked again for each receiver, because the handler just called may have ended the
        // contact.
        if (!Current(e)) return;
        if (!b || !other || b->IsDestroyed() || !b->gameObject()->activeInHierarchy()) continue;
        if (e.trigger) {
            switch (e.phase) {
            case Event::Phase::Enter:
                World::Guarded(b, "OnTriggerEnter2D", [&] { b->OnTriggerEnter2D(*other); });
                break;
            case Event::Phase::Stay:
                World::Guarded(b, "OnTriggerStay2D", [&] { b->OnTriggerStay2D(*other); });
                break;
            case Event::Phase::Exit:
                World::Guarded(b, "OnTriggerExit2D", [&] { b->OnTriggerExit2D(*other); });
                break;
            }
            continue;
        }
        Collision2D& collision = d.collision;
        switch (e.phase) {
        case Event::Phase::Enter:
            World::Guarded(b, "OnCollisionEnter2D", [&] { b->OnCollisionEnter2D(collision); });
            break;
        case Event::Phase::Stay:
            World::Guarded(b, "OnCollisionStay2D", [&] { b->OnCollisionStay2D(collision); });
            break;
        case Event::Phase::Exit:
            World::Guarded(b, "OnCollisionExit2D", [&] { b->OnCollisionExit2D(collision); });
            break;
        }
    }
}

bool PhysicsSpaces::IsTouching(const Collider2D& a, const Collider2D& b) const {
    // Answers from the pairs found by the last step, triggers included, and does not sync: a
    // collider moved since then still reports its old contacts.
    if (!a.record_ || !b.record_) return false;
    return contacts_.count(KeyOf(*a.record_, *b.record_)) > 0;
}

// ---- queries

bool PhysicsSpaces::Passes(const ColliderRecord& r, int layerMask, bool includeTriggers) const {
    const Collider2D& c = *r.collider;
    if (c.isTrigger() && !includeTriggers) return false;
    const int layer = c.gameObject()->layer();
    // Mask 5, binary 101, lets layers 0 and 2 through. A layer outside 0 to 31 has no bit to test,
    // and shifting by it would be undefined, so it passes with any mask.
    return layer < 0 || layer > 31 || (static_cast<unsigned>(layerMask) & (1u << layer)) != 0;
}

// Nearest (smallest z) first, then the later in the hierarchy; otherwise as found. The keys and
// paths live in reused buffers, and the few hits under a point are sorted in place.
void PhysicsSpaces::SortFrontMost(std::vector<Collider2D*>& colliders) const {
    if (colliders.size() < 2) return;
    frontKeys_.clear();
    frontPaths_.clear();
    for (Collider2D* c : colliders) {
        // The paths share one flat buffer and are kept as index ranges, because the buffer may
        // move while it grows.
        const auto begin = static_cast<std::uint32_t>(frontPaths_.size());
        AppendHierarchyPath(c->transform(), frontPaths_);
        frontKeys_.push_back({c, c->transform()->position().z, begin, static_cast<std::uint32_t>(frontPaths_.size())});
    }
    // Taken after the last append, when the buffer no longer moves.
    const int* paths = frontPaths_.data();
    auto before = [paths](const FrontKey& x, const FrontKey& y) {
        if (x.z != y.z) return x.z < y.z;
        // The arguments are swapped so that the later path comes first. A parent with path {40} is
        // a prefix of its child {40, 2} and so sorts as smaller, which puts the child in front.
        return std::lexicographical_compare(paths + y.pathBegin, paths + y.pathEnd, paths + x.pathBegin, paths + x.pathEnd);
    };
    // std::stable_sort may allocate a temporary buffer, which short lists avoid this way.
    if (frontKeys_.size() <= 32) {
        // Insertion sort: stable, as the sort of a long list below.
        for (std::size_t i = 1; i < frontKeys_.size(); ++i) {
            const FrontKey key = frontKeys_[i];
            std::size_t j = i;
            for (; j > 0 && before(key, frontKeys_[j - 1]); --j) frontKeys_[j] = frontKeys_[j - 1];
            frontKeys_[j] = key;
        }
    } else {
        std::stable_sort(frontKeys_.begin(), frontKeys_.end(), before);
    }
    for (size_t i = 0; i < frontKeys_.size(); ++i) colliders[i] = frontKeys_[i].c;
}

std::vector<Collider2D*> PhysicsSpaces::OverlapPoint(Vector2 point, int layerMask) {
    std::vector<Collider2D*> out;
    OverlapPointInto(point, layerMask, out);
    return out;
}

Collider2D* PhysicsSpaces::OverlapPointFront(Vector2 point, int layerMask) {
    // Uses a member list so that the call needs no new vector; the contents last until the next
    // call.
    OverlapPointInto(point, layerMask, overlap_);
    return overlap_.empty() ? nullptr : overlap_.front();
}

void PhysicsSpaces::OverlapPointInto(Vector2 point, int layerMask, std::vector<Collider2D*>& out) {
    Sync();
    out.clear();
    for (auto& [upm, space] : spaces_) {
        b2Vec2 p{point.x / upm, point.y / upm};
        if (!Finite(p)) continue;
        // A tiny box around the point gathers candidates from the broad phase; TestPoint then
        // decides against the true shape.
        b2AABB box{{p.x - 1e-6f, p.y - 1e-6f}, {p.x + 1e-6f, p.y + 1e-6f}};
        Query(space->world, box, [&](b2Fixture* f) {
            ColliderRecord* r = RecordOf(f);
            // The last check keeps a collider made of several fixtures from being listed more than
            // once.
            if (r && Passes(*r, layerMask, queriesHitTriggers) && f->TestPoint(p) &&
                std::find(out.begin(), out.end(), r->collider) == out.end())
                out.push_back(r->collider);
            return true;
        });
    }
    SortFrontMost(out);
}

std::vector<Collider2D*> PhysicsSpaces::OverlapShape(const b2Shape& shapeInUnits, int layerMask) {
    Sync();
    std::vector<Collider2D*> out;
    for (auto& [upm, space] : spaces_) {
        // The query shape in this space's metres.
        std::unique_ptr<b2Shape> shape;
        const float k = 1.0f / upm;
        // The shape must be a circle or a polygon, as the other branch casts without checking. It
        // is copied because the scale differs from space to space.
        if (shapeInUnits.GetType() == b2Shape::e_circle) {
            auto c = std::make_unique<b2CircleShape>(static_cast<const b2CircleShape&>(shapeInUnits));
            c->m_p *= k;
            c->m_radius *= k;
            shape = std::move(c);
        } else {
            auto poly = std::make_unique<b2PolygonShape>(static_cast<const b2PolygonShape&>(shapeInUnits));
            for (int i = 0; i < poly->m_count; ++i) poly->m_vertices[i] *= k;
            poly->m_centroid *= k;
            // Drops the query polygon's own skin, so the colliders' skin is the one that counts.
            poly->m_radius = 0.0f;
            shape = std::move(poly);
        }
        // The query shape's coordinates are world coordinates already, so it needs no placement.
        b2Transform identity;
        identity.SetIdentity();
        b2AABB box;
        shape->ComputeAABB(&box, identity, 0);
        Query(space->world, box, [&](b2Fixture* f) {
            ColliderRecord* r = RecordOf(f);
            if (!r || !Passes(*r, layerMask, queriesHitTriggers) ||
                std::find(out.begin(), out.end(), r->collider) != out.end())
                return true;
            if (b2TestOverlap(shape.get(), 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
                out.push_back(r->collider);
            return true;
        });
    }
    SortFrontMost(out);
    return out;
}

std::vector<Collider2D*> PhysicsSpaces::OverlapCollider(const Collider2D& collider) {
    Sync();
    std::vector<Collider2D*> out;
    ColliderRecord* self = collider.record_;
    // A collider that is not registered, has no body yet or is on a disabled body overlaps
    // nothing.
    if (!self || !self->host || !self->host->body || !self->host->body->IsEnabled()) return out;
    b2World& world = self->host->space->world;
    for (b2Fixture* f : self->fixtures) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
        Query(world, box, [&](b2Fixture* g) {
            ColliderRecord* r = RecordOf(g);
            // No layer mask or trigger setting applies here. Other colliders on the same body are
            // left out.
            if (!r || r == self || g->GetBody() == f->GetBody() ||
                std::find(out.begin(), out.end(), r->collider) != out.end())
                return true;
            if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(),
                              g->GetBody()->GetTransform()))
                out.push_back(r->collider);
            return true;
        });
    }
    SortFrontMost(out);
    return out;
}

bool PhysicsSpaces::ColliderOverlapsPoint(const Collider2D& collider, Vector2 point) {
    Sync();
    ColliderRecord* r = collider.record_;
    // Without a body the collider has no fixtures to test, so it contains no point.
    if (!r || !r->host || !r->host->body) return false;
    const float upm = UnitsPerMeter(*r->host);
    b2Vec2 p{point.x / upm, point.y / upm};
    return std::any_of(r->fixtures.begin(), r->fixtures.end(), [&](b2Fixture* f) { return f->TestPoint(p); });
}

namespace {
template <class F>
class RayFn : public b2RayCastCallback {
public:
    explicit RayFn(F f) : f_(std::move(f)) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        // The return value steers Box2D: -1 ignores the fixture, 0 ends the cast, a fraction
        // shortens the ray to that point, and 1 goes on at full length.
        return f_(fixture, point, normal, fraction);
    }

private:
    F f_;
};
}  // namespace

std::vector<RaycastHit2D> PhysicsSpaces::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    // Turns away negative and NaN distances; infinity passes.
    if (!(distance >= 0.0f)) return hits;
    // Too short to normalise, so this becomes a point query; its hits keep distance and fraction
    // at their default of 0.
    if (direction.sqrMagnitude() < 1e-12f) {
        for (Collider2D* c : OverlapPoint(origin, layerMask)) {
            RaycastHit2D hit;
            hit.collider = c;
            hit.rigidbody = c->attachedRigidbody();
            hit.point = origin;
            hits.push_back(hit);
        }
        return hits;
    }
    const Vector2 dir = direction.normalized();
    // Box2D's ray cast reports no hit for a circle or polygon the ray starts in, so those
    // colliders are found by a point query and entered at distance 0.
    std::vector<Collider2D*> inside = OverlapPoint(origin, layerMask);  // syncs
    struct Found {
        Collider2D* collider;
        float distance;
        Vector2 point, normal;
    };
    std::vector<Found> found;
    for (Collider2D* c : inside) found.push_back({c, 0.0f, origin, -dir});

    for (auto& entry : spaces_) {
        const float upm = entry.first;  // named, not bound: the lambdas below capture it
        auto& space = entry.second;
        b2Vec2 p1{origin.x / upm, origin.y / upm};
        if (!Finite(p1)) continue;
        float length = distance / upm;
        if (!std::isfinite(length)) {
            // An unlimited ray ends just beyond everything in this world, so hit points keep
            // their precision.
            bool any = false;
            b2AABB all;
            for (b2Body* b = space->world.GetBodyList(); b; b = b->GetNext())
                for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                    // A disabled body's fixtures have no broad-phase boxes, so this test must come
                    // before GetAABB.
                    if (!b->IsEnabled()) continue;
                    b2AABB box = f->GetAABB(0);
                    if (any) {
                        all.Combine(box);
                    } else {
                        all = box;
                        any = true;
                    }
                }
            // Nothing enabled in this world, so there is nothing to hit.
            if (!any) continue;
            length = 0.0f;
            for (b2Vec2 corner : {all.lowerBound, all.upperBound, b2Vec2(all.lowerBound.x, all.upperBound.y),
                                  b2Vec2(all.upperBound.x, all.lowerBound.y)})
                length = std::max(length, (corner - p1).Length());
            // For bounds from (0, 0) to (3, 4) and an origin at (0, 0) the farthest corner is 5
            // metres away, so the ray becomes 6 metres long.
            length += 1.0f;
        }
        // Box2D asserts that a ray has length. Colliders at the origin are already in the list.
        if (!(length > 1e-6f)) continue;
        b2Vec2 p2 = p1 + length * b2Vec2(dir.x, dir.y);
        auto report = [&](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) {
            ColliderRecord* r = RecordOf(f);
            if (!r || !Passes(*r, layerMask, queriesHitTriggers)) return -1.0f;
            if (std::find(inside.begin(), inside.end(), r->collider) != inside.end()) return -1.0f;
            // Fraction of the ray, times its length in metres, times the scale: 0.25 of an 8 metre
            // ray at 1 unit per metre is a distance of 2.
            const float d = fraction * length * upm;
            auto it = std::find_if(found.begin(), found.end(), [&](const Found& x) { return x.collider == r->collider; });
            Found hit{r->collider, d, {point.x * upm, point.y * upm}, {normal.x, normal.y}};
            // Box2D reports fixtures in no particular order, so a collider with several fixtures
            // keeps its nearest hit.
            if (it == found.end()) {
                found.push_back(hit);
            } else if (d < it->distance) {
                *it = hit;
            }
            return 1.0f;  // go on: every collider along the ray
        };
        RayFn<decltype(report)> cb(report);
        space->world.RayCast(&cb, p1, p2);
    }

    // Nearest first; equal distances front-most first.
    std::vector<Collider2D*> order;
    for (const Found& f : found) order.push_back(f.collider);
    SortFrontMost(order);
    // The place in the front-most order, used when two distances are exactly equal, as for all the
    // colliders the ray starts in.
    auto rank = [&](Collider2D* c) { return std::find(order.begin(), order.end(), c) - order.begin(); };
    std::stable_sort(found.begin(), found.end(), [&](const Found& x, const Found& y) {
        if (x.distance != y.distance) return x.distance < y.distance;
        return rank(x.collider) < rank(y.collider);
    });
    for (const Found& f : found) {
        RaycastHit2D hit;
        hit.collider = f.collider;
        hit.rigidbody = f.collider->attachedRigidbody();
        hit.point = f.point;
        hit.normal = f.normal;
        hit.distance = f.distance;
        // A ray of length 0 also gives 0, which avoids dividing by zero.
        hit.fraction = std::isfinite(distance) && distance > 0.0f ? f.distance / distance : 0.0f;
        hits.push_back(hit);
    }
    return hits;
}

}  // namespace engine::physics
