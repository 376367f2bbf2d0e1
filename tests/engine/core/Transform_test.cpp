/*
 * Checks rotation, parenting, sibling order and UI rectangle maths against values that can be
 * worked out by hand. The quaternion tests need no engine, while the transform tests create
 * objects inside a harness and read back world and local values after each change. Comparisons of
 * computed vectors allow a small tolerance, because the results pass through floating point
 * rotations.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "testkit/core/EngineHarness.h"

using namespace engine;

namespace {

class TransformTest : public testing::Test {
protected:
    // Created before each test body, so the engine is there for the objects the test makes.
    testkit::EngineHarness h;
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Angles may read back in another form than they were set: -30 becomes 330, 370 becomes 10 and
// 1080 becomes 0.
TEST(QuaternionTest, EulerAnglesReadBackInTheUsualRange) {
    struct Case {
        Vector3 set, read;
    };
    const Case cases[] = {
        {{0, 0, -30}, {0, 0, 330}},     {{0, 0, 370}, {0, 0, 10}},       {{0, 180, 0}, {0, 180, 0}},
        {{0, 190, 55}, {0, 190, 55}},   {{30, 40, 50}, {30, 40, 50}},    {{-10, 0, 0}, {350, 0, 0}},
        {{0, 1080, 0}, {0, 0, 0}},      {{90, 0, 0}, {90, 0, 0}},
    };
    for (const auto& c : cases) {
        Vector3 e = Quaternion::Euler(c.set).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            // Measures the distance around the circle: 359.995 against 0 differs by 359.995, but
            // the shorter way is 0.005, which is within the limit.
            float d = std::fmod(std::fabs(e[i] - c.read[i]), 360.0f);
            EXPECT_LT(std::min(d, 360.0f - d), 1e-2f) << c.set.ToString() << " read " << e.ToString();
        }
        // Same rotation (q and -q are one rotation; == itself compares the sign too).
        EXPECT_GT(std::fabs(Quaternion::Dot(Quaternion::Euler(e), Quaternion::Euler(c.set))), 0.99999f)
            << c.set.ToString();
    }
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    // Turning (1,0,0) by z 90 gives (0,1,0); then x 90 takes it to (0,0,1); then y 90 to (1,0,0).
    ExpectNear(Quaternion::Euler(90, 90, 90) * Vector3(1, 0, 0), {1, 0, 0});
    // Leaving out the y turn shows where the first two turns lead; the full turn above ends where
    // it began, so alone it would also accept no rotation at all.
    ExpectNear(Quaternion::Euler(90, 0, 90) * Vector3(1, 0, 0), {0, 0, 1});
}

TEST_F(TransformTest, ReparentingKeepsOrResetsTheWorldPlacement) {
    auto* parent = GameObject::Create("P");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    parent->transform()->SetEulerAngles({0, 0, 90});
    auto* child = GameObject::Create("C");
    child->transform()->SetPosition({10, 4, 0});
    // Keeps the world placement. The offset from the parent is (0,4,0); undoing the 90 degree turn
    // gives (4,0,0), and dividing by the scale of 2 gives a local (2,0,0).
    child->transform()->SetParent(parent->transform());
    ExpectNear(child->transform()->position(), {10, 4, 0});
    ExpectNear(child->transform()->localPosition(), {2, 0, 0});
    ExpectNear(child->transform()->localScale(), {0.5f, 0.5f, 1});
    auto* other = GameObject::Create("O");
    other->transform()->SetLocalPosition({1, 0, 0});
    // With false the local values stay and the world position moves: (1,0,0) is scaled to (2,0,0),
    // turned to (0,2,0) and added to (10,0,0), giving (10,2,0).
    other->transform()->SetParent(parent->transform(), false);
    ExpectNear(other->transform()->localPosition(), {1, 0, 0});
    ExpectNear(other->transform()->position(), {10, 2, 0});
}

TEST_F(TransformTest, ZeroAndNegativeScalesDoNotBreakConversions) {
    auto* parent = GameObject::Create("Flat");
    parent->transform()->SetLocalScale({-1, 1, 0});
    auto* child = GameObject::Create("C", parent->transform());
    child->transform()->SetLocalPosition({3, 2, 0});
    ExpectNear(child->transform()->position(), {-3, 2, 0});
    // The x scale of -1 turns -5 into a local 5. The z scale of 0 has no inverse, so the 7 is lost
    // and local z reads 0 instead of infinity.
    child->transform()->SetPosition({-5, 1, 7});
    ExpectNear(child->transform()->localPosition(), {5, 1, 0});
    Vector3 back = parent->transform()->InverseTransformPoint({1, 1, 1});
    EXPECT_TRUE(std::isfinite(back.x) && std::isfinite(back.y) && std::isfinite(back.z));
}

TEST_F(TransformTest, SiblingOrderAndRightVector) {
    auto* parent = GameObject::Create("P");
    auto* a = GameObject::Create("A", parent->transform());
    auto* b = GameObject::Create("B", parent->transform());
    auto* c = GameObject::Create("C", parent->transform());
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 0);
    // The order here is C, A, B, so A moves from 1 to 2 and the result is C, B, A.
    a->transform()->SetSiblingIndex(b->transform()->GetSiblingIndex());  // takes b's place, b moves up
    EXPECT_EQ(parent->transform()->GetChild(2), a->transform());
    EXPECT_EQ(parent->transform()->GetChild(1), b->transform());
    EXPECT_EQ(parent->transform()->Find("B"), b->transform());

    a->transform()->SetRight({0, 1, 0});
    EXPECT_NEAR(a->transform()->eulerAngles().z, 90, 1e-3);
    // Half a turn about y or about z would both point right to (-1,0,0); the expected one is about
    // y, which keeps up at (0,1,0).
    a->transform()->SetRight({-1, 0, 0});
    ExpectNear(a->transform()->eulerAngles(), {0, 180, 0});
    ExpectNear(a->transform()->up(), {0, 1, 0});
}

TEST_F(TransformTest, RectTransformAnchorsSizeAndCorners) {
    auto* canvas = GameObject::CreateUI("Canvas");
    auto* root = canvas->rectTransform();
    root->SetSizeDelta({1080, 1920});
    auto* panel = GameObject::CreateUI("Panel", root);
    auto* rt = panel->rectTransform();
    // The anchors span the parent's full width at its bottom edge, so the size delta is relative
    // in x (1080 - 40 = 1040) but is the whole height in y (200).
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({-40, 200});
    rt->SetAnchoredPosition({0, 20});
    EXPECT_FLOAT_EQ(rt->rect().width, 1040);
    EXPECT_FLOAT_EQ(rt->rect().height, 200);
    auto corners = rt->GetWorldCorners();
    // The root is centred on the origin, so its bottom is at -960. The panel's pivot sits 20 above
    // that at -940, and its top is 200 higher at -740.
    ExpectNear(corners[0], {-520, -940, 0});
    ExpectNear(corners[2], {520, -740, 0});
    EXPECT_EQ(rt->offsetMin(), Vector2(20, 20));
    EXPECT_EQ(rt->offsetMax(), Vector2(-20, 220));
    // Only the parent changes: the width follows as 1000 - 40 = 960, while the anchored position
    // stays as it was set.
    root->SetSizeDelta({1000, 1920});
    EXPECT_FLOAT_EQ(rt->rect().width, 960) << "stretched children follow their parent";
    EXPECT_EQ(rt->anchoredPosition(), Vector2(0, 20));
}

}  // namespace
