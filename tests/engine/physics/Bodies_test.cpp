#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "testkit/core/EngineHarness.h"
#include "tests/engine/physics/PhysicsKit.h"

using namespace engine;
using namespace physicstest;

namespace {

// Counts touching box pairs the way the stacking levels do: +1 on a box's collision enter with
// another box, -1 on its exit, so every touching pair counts twice.
class BoxCounter : public Behaviour {
public:
    int* count = nullptr;
    void OnCollisionEnter2D(Collision2D& c) override {
        if (c.gameObject()->name().find("box") != std::string::npos) ++*count;
    }
    void OnCollisionExit2D(Collision2D& c) override {
        if (c.gameObject()->name().find("box") != std::string::npos) --*count;
    }
};

struct StackRun {
    std::vector<Vector2> positions;  // world positions after settling
    std::vector<float> angles;
    std::vector<float> speeds;
    int count = 0;
    bool countSteady = true;  // unchanged over the last second
    std::vector<std::string> journal;
};

// Three boxes dropped with gaps onto the ground, on a canvas (pixels) or in world units.
StackRun RunStack(bool canvas) {
    Journal journal;
    StackRun run;
    testkit::EngineHarness h;
    const float unit = canvas ? 100.0f : 1.0f;
    GameObject* root = canvas ? Canvas() : nullptr;
    auto make = [&](const std::string& name, Vector2 at, Vector2 size) {
        at *= unit;
        size *= unit;
        return canvas ? UiBox(name, root, at, size, &journal) : WorldBox(name, at, size, &journal);
    };
    make("ground", {0, -0.5f}, {8, 1});
    std::vector<Rigidbody2D*> boxes;
    for (int i = 0; i < 3; ++i) {
        GameObject* box = make("box" + std::to_string(i), {0.05f * static_cast<float>(i), 0.8f + 1.3f * static_cast<float>(i)}, {1, 1});
        box->AddComponent<BoxCounter>()->count = &run.count;
        boxes.push_back(Body(box, RigidbodyType2D::Dynamic));
    }
    h.Advance(3.0f);
    const int settled = run.count;
    for (int i = 0; i < 60; ++i) {
        h.Step();
        run.countSteady = run.countSteady && run.count == settled;
    }
    for (Rigidbody2D* rb : boxes) {
        run.positions.push_back(Vector2(rb->transform()->position()) / unit);
        run.angles.push_back(rb->rotation());
        run.speeds.push_back(rb->velocity().magnitude() / unit);
    }
    run.journal = Lines(journal);
    return run;
}

bool Bitwise(const StackRun& a, const StackRun& b) {
    auto same = [](const auto& x, const auto& y) {
        return x.size() == y.size() && std::memcmp(x.data(), y.data(), x.size() * sizeof(x[0])) == 0;
    };
    return same(a.positions, b.positions) && same(a.angles, b.angles) && a.journal == b.journal;
}

class StackTest : public testing::TestWithParam<bool> {};

TEST_P(StackTest, ThreeBoxesSettleIntoARestingStackWithExactContactCounts) {
    StackRun run = RunStack(GetParam());
    // Two touching pairs, each counted by both boxes.
    EXPECT_EQ(run.count, 4);
    EXPECT_TRUE(run.countSteady) << "resting contacts must not flicker";
    for (int i = 0; i < 3; ++i) {
        // Resting on each other: centres one box apart (Box2D keeps a skin of about 1 cm).
        EXPECT_NEAR(run.positions[static_cast<size_t>(i)].y, 0.5f + static_cast<float>(i), 0.03f) << "box" << i;
        EXPECT_NEAR(run.positions[static_cast<size_t>(i)].x, 0.05f * static_cast<float>(i), 0.03f) << "box" << i;
        EXPECT_NEAR(run.angles[static_cast<size_t>(i)], 0.0f, 1.0f) << "box" << i;
        EXPECT_LT(run.speeds[static_cast<size_t>(i)], 0.03f) << "box" << i;
    }
    // Each box met the one below once and never let go.
    for (const char* line : {"box0.CollisionEnter(ground)", "box1.CollisionEnter(box0)", "box2.CollisionEnter(box1)"})
        EXPECT_EQ(std::count(run.journal.begin(), run.journal.end(), line), 1) << line;
    EXPECT_EQ(std::count_if(run.journal.begin(), run.journal.end(),
                            [](const std::string& l) { return l.find("Exit") != std::string::npos; }),
              0);
    EXPECT_TRUE(Bitwise(run, RunStack(GetParam()))) << "a second run must match to the bit";
}

INSTANTIATE_TEST_SUITE_P(Physics, StackTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Canvas" : "World"; });

class BodiesTest : public testing::Test {
protected:
    Journal journal;
    testkit::EngineHarness h;
};

TEST_F(BodiesTest, GravityIsInMetresOnBothScalesAndCanBeChangedAndRestored) {
    Rigidbody2D* sprite = Body(WorldBox("sprite", {0, 0}, {1, 1}), RigidbodyType2D::Dynamic);
    Rigidbody2D* element = Body(UiBox("element", Canvas(), {0, 0}, {100, 100}), RigidbodyType2D::Dynamic);
    h.Advance(1.0f);
    // One second of free fall: 9.81 m/s, a hundred canvas units to the metre.
    EXPECT_NEAR(sprite->velocity().y, -9.81f, 0.3f);
    EXPECT_NEAR(element->velocity().y, -981.0f, 30.0f);

    Physics2D::SetGravity({0, 0});
    sprite->SetVelocity({});
    element->SetVelocity({});
    Vector2 still = sprite->position();
    h.Advance(0.5f);
    EXPECT_EQ(sprite->velocity(), Vector2(0, 0));
    EXPECT_EQ(sprite->position(), still);

    // Set every physics step, as a tilt level does.
    class Tilt : public Behaviour {
    public:
        void FixedUpdate() override { Physics2D::SetGravity({3, 0}); }
    };
    Tilt* tilt = sprite->gameObject()->AddComponent<Tilt>();
    h.Advance(1.0f);
    EXPECT_NEAR(sprite->velocity().x, 3.0f, 0.3f);
    EXPECT_NEAR(sprite->velocity().y, 0.0f, 1e-4f);

    tilt->SetEnabled(false);
    Physics2D::SetGravity(Physics2D::DefaultGravity);
    sprite->SetVelocity({});
    h.Advance(0.5f);
    EXPECT_NEAR(sprite->velocity().x, 0.0f, 1e-4f);
    EXPECT_NEAR(sprite->velocity().y, -4.9f, 0.3f);
}

class Mover : public Behaviour {
public:
    std::optional<Vector2> target;
    void FixedUpdate() override {
        if (target) GetComponent<Rigidbody2D>()->MovePosition(*target);
    }
};

TEST_F(BodiesTest, KinematicMovePositionArrivesInOneStepAndPushesWhatIsInTheWay) {
    GameObject* canvas = Canvas();
    GameObject* pusher = UiBox("pusher", canvas, {0, 0}, {100, 100});
    Rigidbody2D* rb = Body(pusher, RigidbodyType2D::Kinematic);
    Mover* mover = pusher->AddComponent<Mover>();
    Rigidbody2D* crate = Body(UiBox("crate", canvas, {150, 0}, {100, 100}), RigidbodyType2D::Dynamic);
    crate->SetGravityScale(0.0f);
    h.Step();
    h.Step();

    mover->target = Vector2(10, 0);
    const float before = Engine::Current().time().fixedTime;
    h.RunUntil([&] { return Engine::Current().time().fixedTime > before; }, 1.0f);
    mover->target.reset();
    EXPECT_NEAR(Anchored(pusher).x, 10.0f, 1e-3f) << "there after one physics step";
    EXPECT_EQ(rb->velocity(), Vector2(0, 0)) << "a glide leaves no velocity behind";
    h.Steps(3);
    EXPECT_NEAR(Anchored(pusher).x, 10.0f, 1e-3f);

    // Glide through the crate's place: it is shoved along, not passed through.
    for (float x = 20; x <= 200; x += 10) {
        mover->target = Vector2(x, 0);
        h.Steps(2);
    }
    EXPECT_GT(Anchored(crate->gameObject()).x, 200.0f + 100.0f - 2.0f);
}

TEST_F(BodiesTest, BodyTypeSwitchesAtRunTime) {
    GameObject* canvas = Canvas();
    UiBox("ground", canvas, {0, -500}, {1000, 100});
    GameObject* lower = UiBox("box0", canvas, {0, -400}, {100, 100}, &journal);
    GameObject* upper = UiBox("box1", canvas, {0, 0}, {100, 100}, &journal);
    Rigidbody2D* a = Body(lower, RigidbodyType2D::Kinematic);
    Rigidbody2D* b = Body(upper, RigidbodyType2D::Kinematic);
    h.Advance(0.5f);
    EXPECT_EQ(Anchored(upper), Vector2(0, 0)) << "kinematic bodies do not fall";

    // Made dynamic at the first drag, as the stacking levels do: the box falls onto the other.
    b->SetVelocity({});
    b->SetIsKinematic(false);
    EXPECT_EQ(b->bodyType(), RigidbodyType2D::Dynamic);
    h.Advance(1.5f);
    EXPECT_NEAR(Anchored(upper).y, -300.0f, 2.0f);
    EXPECT_EQ(Count(journal, "box1.CollisionEnter(box0)"), 1);

    // Kinematic again with zero velocity (the win freezes the boxes): two kinematic bodies do
    // not touch as solids, so their contact ends.
    b->SetBodyType(RigidbodyType2D::Kinematic);
    b->SetVelocity({});
    h.Steps(3);
    EXPECT_EQ(Count(journal, "box1.CollisionExit(box0)"), 1);
    Vector2 frozen = Anchored(upper);
    h.Advance(0.5f);
    EXPECT_EQ(Anchored(upper), frozen);

    // Dynamic and lifted: it falls again; the lower one stays, being kinematic.
    b->SetBodyType(RigidbodyType2D::Dynamic);
    upper->rectTransform()->SetAnchoredPosition({0, 0});
    h.Advance(1.5f);
    EXPECT_NEAR(Anchored(upper).y, -300.0f, 2.0f);
    EXPECT_EQ(Anchored(lower), Vector2(0, -400));
    EXPECT_EQ(Count(journal, "box1.CollisionEnter(box0)"), 2);

    // A switch that keeps the pair touching (dynamic on kinematic, then on dynamic) is no exit.
    journal.clear();
    a->SetIsKinematic(false);
    h.Advance(0.5f);
    EXPECT_EQ(Count(journal, "box1.CollisionExit(box0)"), 0);
    EXPECT_EQ(Count(journal, "box1.CollisionEnter(box0)"), 0);
    EXPECT_GT(Count(journal, "box1.CollisionStay(box0)"), 0);
}

}  // namespace
