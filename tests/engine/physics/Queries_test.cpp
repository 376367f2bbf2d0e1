/*
 * Checks the physics queries (rays, points, circles, boxes, whole colliders) and what colliders
 * report about themselves, on small scenes built inside each test. A test places objects, runs a
 * query at once with no simulation step between, and compares the colliders found by name. The
 * order of results is part of what is checked, so objects are often created in an order that
 * differs from the expected one. The parameterised shape test at the end of the shared fixture's
 * chain runs one body over a table of colliders and points.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "testkit/core/EngineHarness.h"
#include "tests/engine/physics/PhysicsKit.h"

using namespace engine;
using namespace physicstest;
using testing::ElementsAre;

namespace {

// Keeps the order and any duplicates of the query's result, so ElementsAre checks the sequence
// too. Each pointer is dereferenced, so a list passed in must hold no null.
std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
    std::vector<std::string> out;
    for (Collider2D* c : cs) out.push_back(c->name());
    return out;
}

class QueriesTest : public testing::Test {
protected:
    // GoogleTest makes a new fixture object for each test, so the harness is constructed before
    // any object of that test and destroyed after its body.
    testkit::EngineHarness h;
};

TEST_F(QueriesTest, RaycastHitsAreSortedByDistanceAndCappedByTheBuffer) {
    // Created farthest first, so a result in creation order would fail the checks below.
    WorldBox("far", {8, 0}, {1, 1});
    WorldBox("near", {2, 0}, {1, 1});
    GameObject* mid = WorldBox("mid", {5, 0}, {1, 1});
    Rigidbody2D* midBody = Body(mid, RigidbodyType2D::Kinematic);

    auto all = Physics2D::RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->name(), "near");
    // The box is 1 wide and centred at x = 2, so the ray from 0 meets its near face at 2 - 0.5 =
    // 1.5.
    EXPECT_NEAR(all[0].distance, 1.5f, 1e-4f);
    EXPECT_NEAR(all[0].point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(all[0].normal.x, -1.0f, 1e-4f);
    // A collider without a Rigidbody2D is still hit; only the body in its result is null.
    EXPECT_EQ(all[0].rigidbody.get(), nullptr);
    EXPECT_EQ(all[1].collider->name(), "mid");
    EXPECT_EQ(all[1].rigidbody.get(), midBody);
    EXPECT_NEAR(all[1].distance, 4.5f, 1e-4f);
    EXPECT_EQ(all[2].collider->name(), "far");

    std::array<RaycastHit2D, 2> two;
    // Three boxes lie on the ray but the buffer holds two. The return value counts the entries
    // filled, and the farthest hit is the one dropped.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, two), 2);
    EXPECT_EQ(two[1].collider->name(), "mid");
    // The near faces are at 1.5, 4.5 and 7.5, so a length of 5 reaches the first two.
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 5.0f).size(), 2u) << "limited length";
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0})) << "nothing behind";

    // From inside a collider: that one first, at distance 0, facing back along the ray.
    auto fromInside = Physics2D::RaycastAll({2, 0}, {1, 0});
    // Starting inside one box must not hide the two beyond it.
    ASSERT_EQ(fromInside.size(), 3u);
    EXPECT_EQ(fromInside[0].collider->name(), "near");
    EXPECT_EQ(fromInside[0].distance, 0.0f);
    EXPECT_NEAR(fromInside[0].normal.x, -1.0f, 1e-4f);
    // A zero direction finds what is at the point.
    auto atPoint = Physics2D::RaycastAll({5, 0.2f}, {0, 0});
    ASSERT_EQ(atPoint.size(), 1u);
    EXPECT_EQ(atPoint[0].collider->name(), "mid");
}

TEST_F(QueriesTest, CanvasRaysMeasureInCanvasUnitsAndSkipTriggersWhenAskedOrOtherLayers) {
    GameObject* canvas = Canvas();
    // Left edges along the ray are the centre less half the width: wall 450, glass 290, ghost 190.
    // Each later object stands in front of the earlier ones, so leaving one out exposes the next.
    UiBox("wall", canvas, {500, 0}, {100, 1000});
    UiBox("glass", canvas, {300, 0}, {20, 1000})->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    UiBox("ghost", canvas, {200, 0}, {20, 1000})->SetLayer(5);
    EXPECT_THAT(Names({Physics2D::Raycast({0, 0}, {1, 0}).collider.get()}), ElementsAre("ghost"));
    // The mask has every bit set but bit 5, which leaves out the ghost's layer. The length comes
    // before the mask, so an unlimited one has to be spelled out.
    auto hit = Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::Infinity, ~(1 << 5));
    EXPECT_EQ(hit.collider->name(), "glass");
    EXPECT_NEAR(hit.distance, 290.0f, 0.01f);
    // The setting belongs to Physics2D, not to one call: the same cast repeated now passes through
    // the trigger and reaches the wall.
    Physics2D::SetQueriesHitTriggers(false);
    hit = Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::Infinity, ~(1 << 5));
    EXPECT_EQ(hit.collider->name(), "wall");
    EXPECT_NEAR(hit.distance, 450.0f, 0.01f);
}

TEST_F(QueriesTest, OverlapPointListsFrontMostFirst) {
    GameObject* canvas = Canvas();
    // At y = 0, a covers x from -100 to 100, b from -50 to 150 and the child from -25 to 25. So x
    // = 10 lies in all three, and x = -80 in a alone.
    GameObject* a = UiBox("a", canvas, {0, 0}, {200, 200});
    UiBox("b", canvas, {50, 0}, {200, 200});
    UiBox("child", a, {0, 0}, {50, 50});
    UiBox("aside", canvas, {600, 0}, {50, 50});
    // A later sibling is drawn over an earlier one, a child over its parent.
    EXPECT_THAT(Names(Physics2D::OverlapPointAll({10, 0})), ElementsAre("b", "child", "a"));
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0})->name(), "b");
    EXPECT_THAT(Names(Physics2D::OverlapPointAll({-80, 0})), ElementsAre("a"));
    // Nearer the camera wins over the order (the child moves with its parent).
    a->transform()->SetLocalPosition({0, 0, -1});
    // Moving a to z = -1 takes the child along, so both pass b while the child stays ahead of its
    // parent.
    EXPECT_THAT(Names(Physics2D::OverlapPointAll({10, 0})), ElementsAre("child", "a", "b"));
    EXPECT_TRUE(Physics2D::OverlapPointAll({300, 300}).empty());
    // Disabling the collider takes only a itself out of the results; the child has its own
    // collider and is still found.
    a->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_THAT(Names(Physics2D::OverlapPointAll({10, 0})), ElementsAre("child", "b"));
}

// Colliders of one object tie on depth and place: they come in the order the query finds them,
// also among other hits in front and behind.
TEST_F(QueriesTest, CollidersOfOneObjectTieAndStayInTheOrderFound) {
    // Two hits are put in order too: the nearer first, though it was made first.
    WorldBox("near", {5, 0}, {1, 1})->transform()->SetPosition({5, 0, -1});
    WorldBox("far", {5, 0}, {1, 1});
    EXPECT_THAT(Names(Physics2D::OverlapPointAll({5, 0})), ElementsAre("near", "far"));
    GameObject* pair = GameObject::Create("pair");
    pair->AddComponent<BoxCollider2D>()->SetSize({2, 2});
    pair->AddComponent<CircleCollider2D>()->SetRadius(1);
    auto kinds = [](const std::vector<Collider2D*>& cs) {
        std::vector<std::string> out;
        // Both colliders report their object's name, so the kind is added to tell them apart.
        for (Collider2D* c : cs) out.push_back(c->name() + (dynamic_cast<CircleCollider2D*>(c) ? ".circle" : ".box"));
        return out;
    };
    // The circle was added second but comes first: the order found is not the order in which the
    // components were added.
    EXPECT_THAT(kinds(Physics2D::OverlapPointAll({0, 0})), ElementsAre("pair.circle", "pair.box"));
    WorldBox("front", {0, 0}, {1, 1})->transform()->SetPosition({0, 0, -1});
    WorldBox("back", {0, 0}, {1, 1})->transform()->SetPosition({0, 0, 1});
    // The pair lies between z = -1 and z = 1. Sorting by depth must move the others around it
    // without swapping the two that tie, so the sort has to be stable.
    EXPECT_THAT(kinds(Physics2D::OverlapPointAll({0, 0})), ElementsAre("front.box", "pair.circle", "pair.box", "back.box"));
}

TEST_F(QueriesTest, CircleBoxAndColliderOverlapsIncludeTriggersAndSkipTheSameBody) {
    WorldBox("left", {-2, 0}, {1, 1});
    WorldBox("right", {2, 0}, {1, 1})->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    // At 3.2 wide it reaches from -1.6 to 1.6, overlapping by 0.1 the boxes whose inner faces are
    // at -1.5 and 1.5.
    GameObject* probe = WorldBox("probe", {0, 0}, {3.2f, 0.5f});
    Body(probe, RigidbodyType2D::Kinematic);
    // The child has no Rigidbody2D of its own, so its circle counts as part of the probe's body.
    GameObject* part = GameObject::Create("part", probe->transform());
    part->AddComponent<CircleCollider2D>()->SetRadius(0.1f);

    // The box's top is at y = 0.5, a gap of 0.5 below the circle's centre: a radius of 0.6 bridges
    // it, 0.45 does not.
    EXPECT_THAT(Names(Physics2D::OverlapCircleAll({-2, 1}, 0.6f)), ElementsAre("left"));
    EXPECT_TRUE(Physics2D::OverlapCircleAll({-2, 1}, 0.45f).empty());
    // The area runs from x = 1.9 to 4.1 and meets the right box, which ends at 2.5. Turned by 90
    // degrees it covers only 2.9 to 3.1.
    EXPECT_THAT(Names(Physics2D::OverlapBoxAll({3, 0}, {2.2f, 0.2f}, 0)), ElementsAre("right"));
    EXPECT_TRUE(Physics2D::OverlapBoxAll({3, 0}, {2.2f, 0.2f}, 90).empty()) << "turned upright it misses";
    EXPECT_THAT(Names(Physics2D::OverlapCollider(*probe->GetComponent<BoxCollider2D>())), ElementsAre("right", "left"));
    // The probe now covers -3.1 to 0.1, still over the left box but clear of the right one.
    probe->transform()->SetPosition({-1.5f, 0});
    EXPECT_THAT(Names(probe->GetComponent<BoxCollider2D>()->OverlapCollider()), ElementsAre("left"))
        << "moved by code, seen at once; its own body's circle is not listed";
}

// One row of the shape table: make places the object and adds its collider, and the points are in
// world coordinates. The name becomes part of the test's name, so it must be unique and made of
// characters GoogleTest accepts there.
struct ShapeCase {
    const char* name;
    std::function<void(GameObject&)> make;
    std::vector<Vector2> inside, outside;
};

// QueriesTest is a plain Test, so the parameter interface is mixed in here to provide GetParam.
class ShapeTest : public QueriesTest, public testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeTest, PointsInsideAndOutsideTheShapeAsPlaced) {
    GameObject* go = GameObject::Create("shape");
    GetParam().make(*go);
    // Asking for the base type finds whichever kind of collider the case added.
    Collider2D* c = go->GetComponent<Collider2D>();
    ASSERT_NE(c, nullptr);
    for (Vector2 p : GetParam().inside) {
        EXPECT_TRUE(c->OverlapPoint(p)) << p.ToString();
        EXPECT_TRUE(c->bounds().Contains(p)) << p.ToString();
        EXPECT_THAT(Names(Physics2D::OverlapPointAll(p)), ElementsAre("shape")) << p.ToString();
    }
    // Bounds are not checked here, since a point outside the shape may well lie inside its
    // bounding box, as (2, 2) does for the concave polygon.
    for (Vector2 p : GetParam().outside) EXPECT_FALSE(c->OverlapPoint(p)) << p.ToString();
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ShapeTest,
    testing::Values(
        // Offset and size scale with the object; a negative scale mirrors the offset.
        ShapeCase{"MirroredOffsetBox",
                  [](GameObject& g) {
                      // The offset of 1 becomes -2 and the width 2, so the box covers x from -3 to
                      // -1.
                      g.transform()->SetLocalScale({-2, 1, 1});
                      auto* b = g.AddComponent<BoxCollider2D>();
                      b->SetOffset({1, 0});
                      b->SetSize({1, 1});
                  },
                  {{-2, 0}, {-2.9f, 0.4f}},
                  {{2, 0}, {0, 0}}},
        // Mirrored by a half turn about y, as canvas elements are.
        ShapeCase{"TurnedAboutY",
                  [](GameObject& g) {
                      g.transform()->SetEulerAngles({0, 180, 0});
                      g.AddComponent<BoxCollider2D>()->SetOffset({1, 0});
                  },
                  {{-1, 0}},
                  {{1, 0}}},
        ShapeCase{"TurnedCircle",
                  [](GameObject& g) {
                      g.transform()->SetPosition({10, 0});
                      // The quarter turn carries the offset (1, 0) to (0, 1), so the circle is
                      // centred at (10, 1) and reaches up to y = 1.5. The outside point is where
                      // the centre would be without the turn.
                      g.transform()->SetEulerAngles({0, 0, 90});
                      auto* c = g.AddComponent<CircleCollider2D>();
                      c->SetOffset({1, 0});
                      c->SetRadius(0.5f);
                  },
                  {{10, 1.3f}},
                  {{11, 0}}},
        ShapeCase{"ConcavePolygon",
                  [](GameObject& g) {
                      // An L shape: both outside points are in the 3 by 3 bounding box but in the
                      // part cut away.
                      g.AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
                  },
                  {{2.5f, 0.5f}, {0.5f, 2.5f}, {0.5f, 0.5f}},
                  {{2, 2}, {2.9f, 2.9f}}},
        ShapeCase{"VerticalCapsule",
                  [](GameObject& g) { g.AddComponent<CapsuleCollider2D>()->SetSize({1, 3}); },
                  {{0, 1.4f}, {0.45f, 0}},
                  {{0.45f, 1.45f}, {0, 1.6f}}},
        ShapeCase{"SquashedFlat",
                  [](GameObject& g) {
                      // With no height left the box has no inside, not even at its centre. The
                      // list of inside points is empty, so only the outside check runs.
                      g.transform()->SetLocalScale({1, 0, 1});
                      g.AddComponent<BoxCollider2D>();
                  },
                  {},
                  {{0, 0}}}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST_F(QueriesTest, EdgesBlockRaysButHaveNoInside) {
    auto* edge = GameObject::Create("edge")->AddComponent<EdgeCollider2D>();
    // An open line of two segments, one level at y = 1 and one upright at x = 1. The point tested
    // next lies exactly on the first and still does not count as inside.
    edge->SetPoints({{-1, 1}, {1, 1}, {1, 3}});
    EXPECT_FALSE(edge->OverlapPoint({0, 1}));
    auto hit = Physics2D::Raycast({0, 0}, {0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 1.0f, 1e-4f);
    // This ray meets the upright segment, from x = 3 to x = 1, so the later segments of the line
    // block rays too.
    EXPECT_NEAR(Physics2D::Raycast({3, 2}, {-1, 0}).distance, 2.0f, 1e-4f);
}

TEST_F(QueriesTest, BoxSizedToItsRectFollowsTheRectAndReportsBounds) {
    GameObject* canvas = Canvas();
    GameObject* e = UiBox("e", canvas, {100, 100}, {200, 100});
    e->rectTransform()->SetPivot({0, 0});  // the rectangle now starts at the anchored position
    Bounds b = e->GetComponent<Collider2D>()->bounds();
    EXPECT_EQ(b.min(), Vector2(100, 100));
    EXPECT_EQ(b.max(), Vector2(300, 200));
    EXPECT_TRUE(b.Contains(Vector3(300, 150, -50))) << "an x/y test, edges included";
    EXPECT_TRUE(e->GetComponent<Collider2D>()->OverlapPoint({290, 190}));
    // Only the rectangle is changed, not the collider. With the pivot at the lower left corner it
    // now covers 100 to 150 on both axes.
    e->rectTransform()->SetSizeDelta({50, 50});
    EXPECT_FALSE(e->GetComponent<Collider2D>()->OverlapPoint({290, 190}));
    EXPECT_TRUE(e->GetComponent<Collider2D>()->OverlapPoint({140, 140}));
    e->SetActive(false);
    // The component can still be fetched from an inactive object, but its bounds have no size.
    EXPECT_EQ(e->GetComponent<Collider2D>()->bounds().size, Vector2(0, 0));
}

}  // namespace
