/*
 * Drives the 2D physics through its contact callbacks and checks which ones arrive, in what order,
 * and on which side of a pair. A test builds boxes with the kit, gives one of them a body, steps
 * the harness and reads the journal that the boxes' logs filled. Clearing the journal between
 * phases makes the later counts cover one phase alone. A frame is 1/60 s and a physics step 0.02
 * s, so a single frame may run no physics step; the tests therefore step several frames before
 * they look.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "testkit/core/EngineHarness.h"
#include "tests/engine/physics/PhysicsKit.h"

using namespace engine;
using namespace physicstest;
using testing::ElementsAre;

namespace {

class ContactsTest : public testing::Test {
protected:
    Journal journal;  // outlives the engine, whose shutdown may still report exits
    // Declared after the journal because members are destroyed in reverse order: the engine goes
    // first, while the logs' journal pointers are still good.
    testkit::EngineHarness h;
};

TEST_F(ContactsTest, ElementDraggedThroughATriggerEntersOnceStaysEveryStepAndExitsOnce) {
    GameObject* canvas = Canvas();
    UiBox("zone", canvas, {0, 0}, {200, 200}, &journal)->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    GameObject* item = UiBox("item", canvas, {-400, 0}, {50, 50}, &journal);
    Body(item, RigidbodyType2D::Kinematic);

    // A drag: the element's position is written every frame, never through the body.
    for (float x = -400; x <= 400; x += 10) {
        item->rectTransform()->SetAnchoredPosition({x, 0});
        h.Step();
    }

    EXPECT_EQ(Count(journal, "item.TriggerEnter(zone)"), 1);
    EXPECT_EQ(Count(journal, "item.TriggerExit(zone)"), 1);
    EXPECT_EQ(Count(journal, "zone.TriggerEnter(item)"), 1);
    EXPECT_EQ(Count(journal, "zone.TriggerExit(item)"), 1);
    // Stay in every physics step between the enter and the exit, none outside.
    std::vector<double> steps;
    // No step has a negative time, so if either event is missing its -1 stays and the comparisons
    // with the first and last stay fail.
    double enter = -1, exit = -1;
    for (const Entry& e : journal) {
        if (e.line == "item.TriggerEnter(zone)") enter = e.fixedTime;
        if (e.line == "item.TriggerExit(zone)") exit = e.fixedTime;
        if (e.line == "item.TriggerStay(zone)") steps.push_back(e.fixedTime);
    }
    // Must stop the test here, since front() and back() on an empty vector are undefined.
    ASSERT_FALSE(steps.empty());
    // The enter's own step brings no stay; the first one comes a step later, and the last one a
    // step before the exit.
    EXPECT_NEAR(steps.front(), enter + 0.02, 1e-9);
    EXPECT_NEAR(steps.back(), exit - 0.02, 1e-9);
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_NEAR(steps[i] - steps[i - 1], 0.02, 1e-9);
    // The element touched the zone from x = -125 to 125 (half sizes 100 + 25): about 250 px at
    // 10 px a frame, 25 frames of 1/60 s, some 21 steps of 0.02 s.
    EXPECT_NEAR(static_cast<double>(steps.size()), 20.0, 2.0);
}

// Colliders that nothing moved are not re-read every step; every way of moving or reshaping one
// must still show in the contacts of the next step.
TEST_F(ContactsTest, ContactsFollowEveryWayAColliderCanBeMovedOrReshaped) {
    struct Case {
        const char* name;
        // Puts the pad (a static trigger, on a child of `holder`) over the probe, which rests.
        std::function<void(GameObject& holder, GameObject& pad)> bringIn;
    };
    // The pad starts at x = 300 + 300 = 600 and the probe rests at 0. Moving either parent or pad
    // to -300 gives a sum of 0; a width of 1400 reaches from -100 to 1300; an offset of -600
    // shifts only the collider back to 0; a half turn of the parent flips the pad's local 300 to
    // -300, again 0.
    const std::vector<Case> cases = {
        {"its parent moves", [](GameObject& holder, GameObject&) { holder.rectTransform()->SetAnchoredPosition({-300, 0}); }},
        {"it moves", [](GameObject&, GameObject& pad) { pad.rectTransform()->SetAnchoredPosition({-300, 0}); }},
        {"its rectangle grows", [](GameObject&, GameObject& pad) { pad.rectTransform()->SetSizeDelta({1400, 50}); }},
        {"its parent's rectangle grows (it stretches with it)",
         [](GameObject& holder, GameObject& pad) {
             // With x anchors at 0 and 1 and no extra width, the pad is as wide as its holder. The
             // holder's growth to 1400 around x = 300 then stretches it from -400 to 1000, over
             // the probe, without the collider or the pad being written for it.
             pad.rectTransform()->SetAnchorMin({0, 0.5f});
             pad.rectTransform()->SetAnchorMax({1, 0.5f});
             pad.rectTransform()->SetSizeDelta({0, 50});
             pad.rectTransform()->SetAnchoredPosition({0, 0});
             holder.rectTransform()->SetSizeDelta({1400, 100});
         }},
        {"its offset changes", [](GameObject&, GameObject& pad) { pad.GetComponent<BoxCollider2D>()->SetOffset({-600, 0}); }},
        {"its parent turns", [](GameObject& holder, GameObject&) { holder.transform()->SetLocalEulerAngles({0, 0, 180}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty journal, so the counts below belong to its own probe and
        // pad.
        journal.clear();
        GameObject* canvas = Canvas();
        GameObject* probe = UiBox("probe", canvas, {0, 0}, {40, 40}, &journal);
        Body(probe, RigidbodyType2D::Kinematic);
        GameObject* holder = GameObject::CreateUI("holder", canvas->transform());
        holder->rectTransform()->SetAnchoredPosition({300, 0});
        GameObject* pad = UiBox("pad", holder, {300, 0}, {100, 50});  // 600 right of the probe
        pad->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
        // Lets the pad come to rest in the simulation away from the probe, so the enter counted
        // later can only come from bringIn.
        h.Steps(5);
        ASSERT_EQ(Count(journal, "probe.TriggerEnter(pad)"), 0);
        c.bringIn(*holder, *pad);
        h.Steps(3);
        EXPECT_EQ(Count(journal, "probe.TriggerEnter(pad)"), 1);
        // Destruction is deferred, so a frame must pass before the next case builds its canvas.
        // Otherwise the old pad, now lying at the origin, could touch the new probe.
        Object::Destroy(canvas);
        h.Step();
    }
}

// One way of ending an overlap without moving anything, with the way back if there is one. Both
// functions get the same two objects and use whichever they need.
struct SwitchCase {
    const char* name;
    std::function<void(GameObject& item, GameObject& zone)> off;
    std::function<void(GameObject& item, GameObject& zone)> on;  // null: cannot come back
    std::vector<std::string> exits;  // right after the switch-off
};

class SwitchTest : public ContactsTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTest, SwitchingOffRaisesExitAtOnceAndSwitchingOnInsideRaisesEnter) {
    const SwitchCase& c = GetParam();
    GameObject* canvas = Canvas();
    GameObject* zone = UiBox("zone", canvas, {0, 0}, {200, 200}, &journal);
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    GameObject* item = UiBox("item", canvas, {0, 0}, {50, 50}, &journal);
    Body(item, RigidbodyType2D::Kinematic);
    // Three frames are 0.05 s, enough for at least two physics steps, so the pair is surely
    // touching before the switch-off.
    h.Steps(3);
    ASSERT_EQ(Count(journal, "item.TriggerEnter(zone)"), 1);

    journal.clear();
    c.off(*item, *zone);
    // Nothing steps between the call and this check, so the exits must come synchronously. The
    // whole list is compared, which fixes their order too: the zone, created first, is told first.
    EXPECT_EQ(Lines(journal), c.exits) << "raised inside the call that switched it off";
    journal.clear();
    h.Steps(3);
    // The exit must not be repeated by the next physics steps, nor may a stay follow it.
    EXPECT_TRUE(journal.empty()) << testing::PrintToString(Lines(journal));

    // A null function in the table gives an empty std::function, which tests false; a destroyed
    // collider has nothing to switch on again.
    if (!c.on) return;
    c.on(*item, *zone);
    h.Steps(3);
    // The journal was cleared after the switch-off, so this is a fresh enter, raised though
    // neither object has moved.
    EXPECT_EQ(Count(journal, "item.TriggerEnter(zone)"), 1);
    EXPECT_EQ(Count(journal, "zone.TriggerEnter(item)"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, SwitchTest,
    testing::Values(
        SwitchCase{"ItemColliderDisabled",
                   [](GameObject& i, GameObject&) { i.GetComponent<BoxCollider2D>()->SetEnabled(false); },
                   [](GameObject& i, GameObject&) { i.GetComponent<BoxCollider2D>()->SetEnabled(true); },
                   {"zone.TriggerExit(item)", "item.TriggerExit(zone)"}},
        // A hidden object's own scripts hear nothing; the other side does.
        SwitchCase{"ItemDeactivated", [](GameObject& i, GameObject&) { i.SetActive(false); },
                   [](GameObject& i, GameObject&) { i.SetActive(true); }, {"zone.TriggerExit(item)"}},
        SwitchCase{"ZoneDeactivated", [](GameObject&, GameObject& z) { z.SetActive(false); },
                   [](GameObject&, GameObject& z) { z.SetActive(true); }, {"item.TriggerExit(zone)"}},
        SwitchCase{"ZoneColliderDestroyed",
                   [](GameObject&, GameObject& z) { Object::DestroyImmediate(z.GetComponent<BoxCollider2D>()); },
                   nullptr, {"zone.TriggerExit(item)", "item.TriggerExit(zone)"}}),
    [](const testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

// Only the zone carries a log here, so the journal shows the surviving side. Unlike
// DestroyImmediate in the switch cases, Destroy raises nothing inside the call; the exit appears
// once the frame has run.
TEST_F(ContactsTest, DeferredDestructionRaisesTheExitAtTheEndOfTheFrame) {
    GameObject* canvas = Canvas();
    UiBox("zone", canvas, {0, 0}, {200, 200}, &journal)->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    GameObject* item = UiBox("item", canvas, {0, 0}, {50, 50});
    Body(item, RigidbodyType2D::Kinematic);
    h.Steps(3);
    journal.clear();
    Object::Destroy(item);
    EXPECT_TRUE(journal.empty());
    h.Step();
    EXPECT_EQ(Count(journal, "zone.TriggerExit(item)"), 1);
    journal.clear();
    h.Steps(3);
    EXPECT_TRUE(journal.empty());
}

// One combination of body and trigger flags for the item; the zone never gets a body. When
// itemBody is false, itemType is not read.
struct PairCase {
    const char* name;
    bool itemBody;
    RigidbodyType2D itemType;
    bool itemTrigger;
    bool zoneTrigger;
    const char* expected;  // the item's first callback, or "" for none
};

class PairTest : public ContactsTest, public testing::WithParamInterface<PairCase> {};

TEST_P(PairTest, AContactNeedsABodyAndSolidsNeedADynamicOne) {
    const PairCase& c = GetParam();
    GameObject* canvas = Canvas();
    UiBox("zone", canvas, {0, 0}, {400, 100})->GetComponent<BoxCollider2D>()->SetIsTrigger(c.zoneTrigger);
    // The zone reaches up to y = 50 and the item down to 60 - 25 = 35, so they overlap by 15 from
    // the start and only the flags decide whether a contact is reported.
    GameObject* item = UiBox("item", canvas, {0, 60}, {50, 50}, &journal);
    item->GetComponent<BoxCollider2D>()->SetIsTrigger(c.itemTrigger);
    // Without gravity a dynamic item stays at the overlap instead of falling further into the
    // zone.
    if (c.itemBody) Body(item, c.itemType)->SetGravityScale(0.0f);
    h.Steps(5);
    // Looks at the first character, because comparing two const char pointers would compare
    // addresses and not text.
    if (*c.expected == '\0') {
        EXPECT_TRUE(journal.empty()) << testing::PrintToString(Lines(journal));
    } else {
        ASSERT_FALSE(journal.empty());
        // Only the first entry matters: stays may follow it within the five frames.
        EXPECT_EQ(journal.front().line, c.expected);
    }
}

// A trigger on either side is enough for a trigger contact, provided the item's body is kinematic
// or dynamic; a static body counts no more than none. Two solids need the dynamic one. The names
// become test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Physics, PairTest,
    testing::Values(PairCase{"NoBodyTriggers", false, RigidbodyType2D::Static, true, true, ""},
                    PairCase{"NoBodySolids", false, RigidbodyType2D::Static, false, false, ""},
                    PairCase{"StaticBodyTrigger", true, RigidbodyType2D::Static, true, false, ""},
                    PairCase{"KinematicSolids", true, RigidbodyType2D::Kinematic, false, false, ""},
                    PairCase{"KinematicTrigger", true, RigidbodyType2D::Kinematic, true, false,
                             "item.TriggerEnter(zone)"},
                    PairCase{"KinematicInStaticTrigger", true, RigidbodyType2D::Kinematic, false, true,
                             "item.TriggerEnter(zone)"},
                    PairCase{"DynamicTrigger", true, RigidbodyType2D::Dynamic, true, false,
                             "item.TriggerEnter(zone)"},
                    PairCase{"DynamicSolids", true, RigidbodyType2D::Dynamic, false, false,
                             "item.CollisionEnter(zone)"}),
    [](const testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

TEST_F(ContactsTest, CollisionNamesTheOtherPartyWithPointsNormalsAndImpactSpeed) {
    WorldBox("ground", {0, 0}, {10, 1}, &journal);
    GameObject* box = WorldBox("box", {0, 3}, {1, 1}, &journal);
    Rigidbody2D* rb = Body(box, RigidbodyType2D::Dynamic);
    ASSERT_TRUE(h.RunUntil([&] { return !journal.empty(); }, 3.0f));

    // An assertion, because the lines below index both entries. The ground was created first and
    // so hears first.
    ASSERT_EQ(Lines(journal), (std::vector<std::string>{"ground.CollisionEnter(box)", "box.CollisionEnter(ground)"}));
    // A reference into the journal's vector: it holds only while nothing is appended or cleared,
    // so both collisions are fully checked before the next step.
    const Collision2D& onBox = journal[1].collision;
    EXPECT_EQ(onBox.gameObject()->name(), "ground");
    EXPECT_EQ(onBox.rigidbody(), nullptr) << "the ground is static";
    // The plain accessors name the other party, while those starting with "other" give the
    // receiver's own body and collider.
    EXPECT_EQ(onBox.otherRigidbody(), rb);
    EXPECT_EQ(onBox.otherCollider(), box->GetComponent<BoxCollider2D>());
    // The box lands flat, so it touches at its two lower corners, x = -0.5 and 0.5, at the
    // ground's top, y = 0.5.
    ASSERT_EQ(onBox.contactCount(), 2);
    for (const ContactPoint2D& p : onBox.contacts()) {
        EXPECT_NEAR(p.normal.x, 0.0f, 1e-4f);
        EXPECT_NEAR(p.normal.y, 1.0f, 1e-4f) << "from the ground towards the box";
        EXPECT_NEAR(p.point.y, 0.5f, 0.05f);
        EXPECT_NEAR(std::fabs(p.point.x), 0.5f, 0.05f);
    }
    // Fell 2 units: about 6.3 units/s when it hit; the ground rises towards the box.
    EXPECT_NEAR(onBox.relativeVelocity().y, 6.26f, 0.3f);
    // The same contact seen from the ground: the other party is now the box, and normal and
    // relative velocity change sign.
    const Collision2D& onGround = journal[0].collision;
    EXPECT_EQ(onGround.collider(), box->GetComponent<BoxCollider2D>());
    EXPECT_NEAR(onGround.GetContact(0).normal.y, -1.0f, 1e-4f);
    EXPECT_NEAR(onGround.relativeVelocity().y, -onBox.relativeVelocity().y, 1e-4f);

    journal.clear();
    h.Steps(3);
    EXPECT_EQ(Count(journal, "box.CollisionStay(ground)"), Count(journal, "ground.CollisionStay(box)"));
    EXPECT_GT(Count(journal, "box.CollisionStay(ground)"), 0);
    journal.clear();
    // Puts the box's underside at 4.5, far above the ground's top at 0.5, so it cannot land again
    // within the two frames.
    rb->SetPosition({0, 5});
    h.Steps(2);
    EXPECT_EQ(Count(journal, "box.CollisionExit(ground)"), 1);
    // An exit still names the parties but has no contact points, so GetContact must not be used on
    // it.
    EXPECT_EQ(journal.back().collision.contactCount(), 0);
}

TEST_F(ContactsTest, OneStepDispatchesExitsThenEntersThenStaysInCollidersCreationOrder) {
    GameObject* canvas = Canvas();
    // The digit places the zone: z1 and z2 lie together at 0, z3 at 500. They are created before
    // the item, and the expected lines rely on that order.
    for (const char* name : {"z1", "z2", "z3"})
        UiBox(name, canvas, {name[1] == '3' ? 500.0f : 0.0f, 0}, {200, 200}, &journal)
            ->GetComponent<BoxCollider2D>()
            ->SetIsTrigger(true);
    GameObject* item = UiBox("item", canvas, {0, 0}, {50, 50}, &journal);
    Body(item, RigidbodyType2D::Kinematic);
    h.Steps(2);
    journal.clear();
    // Out of z1 and z2 and into z3 within one step, and z3 also stays the next.
    item->rectTransform()->SetAnchoredPosition({500, 0});
    h.Steps(2);
    std::vector<std::string> lines = Lines(journal);
    // Guards the resize, which would pad a shorter list with empty strings. Cutting to six leaves
    // the three pairs of the step that saw the move; the stays come after.
    ASSERT_GE(lines.size(), 6u);
    lines.resize(6);
    EXPECT_THAT(lines,
                ElementsAre("z1.TriggerExit(item)", "item.TriggerExit(z1)", "z2.TriggerExit(item)",
                            "item.TriggerExit(z2)", "z3.TriggerEnter(item)", "item.TriggerEnter(z3)"));
    EXPECT_EQ(journal.back().line, "item.TriggerStay(z3)");
}

TEST_F(ContactsTest, ACloneOfALiveBodyTakesPartWithItsOwnCopyOfTheSettings) {
    GameObject* canvas = Canvas();
    UiBox("zone", canvas, {0, 0}, {200, 200}, &journal)->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    GameObject* item = UiBox("item", canvas, {400, 0}, {50, 50});
    Body(item, RigidbodyType2D::Kinematic)->SetGravityScale(0.5f);
    // Lets the original body take part in the simulation before it is cloned, so the copy is made
    // from a live one.
    h.Step();
    GameObject* copy = Instantiate(*item, canvas->transform());
    // The clone starts with the original's position, 400, outside the zone's edge at 100; moving
    // it alone must bring the enter.
    copy->rectTransform()->SetAnchoredPosition({0, 0});
    h.Steps(3);
    EXPECT_THAT(Lines(journal), testing::Contains("zone.TriggerEnter(item(Clone))"));
    EXPECT_EQ(copy->GetComponent<Rigidbody2D>()->gravityScale(), 0.5f);
    EXPECT_TRUE(copy->GetComponent<BoxCollider2D>()->sizeToRect());
    EXPECT_EQ(Anchored(item), Vector2(400, 0)) << "the original stays where it was";
}

// A handler that switches the other party off: the pair's later callbacks in the step are
// dropped, and only the side that heard the enter hears the exit.
class Remover : public Behaviour {
public:
    // Disabling the collider raises the exit inside this call, while the enter is still being
    // handed out.
    void OnTriggerEnter2D(Collider2D& other) override { other.SetEnabled(false); }
};

TEST_F(ContactsTest, HandlerSwitchingTheOtherOffCutsThePairShort) {
    GameObject* canvas = Canvas();
    GameObject* zone = UiBox("zone", canvas, {0, 0}, {200, 200}, &journal);
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    // UiBox has already added the log, so the zone's enter is written before this handler runs.
    // The item has not been told of the enter by then, so it hears neither that nor the exit.
    zone->AddComponent<Remover>();
    GameObject* item = UiBox("item", canvas, {0, 0}, {50, 50}, &journal);
    Body(item, RigidbodyType2D::Kinematic);
    h.Steps(3);
    EXPECT_THAT(Lines(journal), ElementsAre("zone.TriggerEnter(item)", "zone.TriggerExit(item)"));
}

}  // namespace
