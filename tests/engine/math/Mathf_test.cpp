// The maths helpers as the game's scripts use them, in one table: each row a call and what the
// scripts' runtime answered.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

using namespace engine;

namespace {

// One row of the table. The call text is only the label shown on a failure; the function makes the
// real call when the loop at the end gets to the row. Wrapping it in a function lets a row keep a
// velocity variable of its own, and lets int and bool results be turned into floats so that one
// table holds them all.
struct Row {
    const char* call;
    std::function<float()> value;
    float expected;
    // Rows that end on a bound, such as Clamp(11, 0, 10) giving 10, can leave this out and ask for
    // the very same float.
    float tolerance = 0.0f;  // 0: exact
};

TEST(MathfTest, HelpersAnswerAsTheScriptsExpect) {
    // Used as the speed limit in the SmoothDamp rows, where it means no limit.
    const float inf = std::numeric_limits<float>::infinity();
    // Some of the less obvious rows, worked out. Repeat(-0.5, 2) adds one length: -0.5 + 2 = 1.5.
    // PingPong(2.5, 2) runs 0.5 back from the end: 1.5. DeltaAngle(10, 350) is 340, or -20 the
    // short way, and an exact half turn comes out as +180 even for a target of -180. LerpAngle(0,
    // 270, 0.5) takes half of the short turn of -90, so -45, and a fraction of 2 counts as 1.
    // MoveTowardsAngle(358, 10, 5) goes up to 363 and is not brought back to 3.
    const std::vector<Row> rows = {
        // Clamp: the lower bound is tested first, so crossed bounds give the upper one for values
        // above both and the lower one for values below it.
        {"Clamp(5, 0, 10)", [] { return Mathf::Clamp(5.0f, 0.0f, 10.0f); }, 5.0f},
        {"Clamp(-1, 0, 10)", [] { return Mathf::Clamp(-1.0f, 0.0f, 10.0f); }, 0.0f},
        {"Clamp(11, 0, 10)", [] { return Mathf::Clamp(11.0f, 0.0f, 10.0f); }, 10.0f},
        {"Clamp(10, 5, 1)", [] { return Mathf::Clamp(10.0f, 5.0f, 1.0f); }, 1.0f},
        {"Clamp(3, 5, 1)", [] { return Mathf::Clamp(3.0f, 5.0f, 1.0f); }, 5.0f},
        {"Clamp(int 10, 5, 1)", [] { return static_cast<float>(Mathf::Clamp(10, 5, 1)); }, 1.0f},
        {"Clamp(int 0, 5, 1)", [] { return static_cast<float>(Mathf::Clamp(0, 5, 1)); }, 5.0f},
        {"Clamp01(1.5)", [] { return Mathf::Clamp01(1.5f); }, 1.0f},
        {"Clamp01(-0.5)", [] { return Mathf::Clamp01(-0.5f); }, 0.0f},
        {"InverseLerp(0, 10, 15)", [] { return Mathf::InverseLerp(0.0f, 10.0f, 15.0f); }, 1.0f},
        // Repeat wraps into [0, length), negative values included.
        {"Repeat(5.5, 2)", [] { return Mathf::Repeat(5.5f, 2.0f); }, 1.5f},
        {"Repeat(-0.5, 2)", [] { return Mathf::Repeat(-0.5f, 2.0f); }, 1.5f},
        {"Repeat(4, 2)", [] { return Mathf::Repeat(4.0f, 2.0f); }, 0.0f},
        {"PingPong(1.5, 2)", [] { return Mathf::PingPong(1.5f, 2.0f); }, 1.5f},
        {"PingPong(2.5, 2)", [] { return Mathf::PingPong(2.5f, 2.0f); }, 1.5f},
        // DeltaAngle: the shortest turn, in [-180, 180].
        {"DeltaAngle(10, 350)", [] { return Mathf::DeltaAngle(10.0f, 350.0f); }, -20.0f},
        {"DeltaAngle(350, 10)", [] { return Mathf::DeltaAngle(350.0f, 10.0f); }, 20.0f},
        {"DeltaAngle(0, 540)", [] { return Mathf::DeltaAngle(0.0f, 540.0f); }, 180.0f},
        {"DeltaAngle(0, -180)", [] { return Mathf::DeltaAngle(0.0f, -180.0f); }, 180.0f},
        // LerpAngle goes the short way and is not wrapped.
        {"LerpAngle(350, 10, 0.5)", [] { return Mathf::LerpAngle(350.0f, 10.0f, 0.5f); }, 360.0f},
        {"LerpAngle(0, 270, 0.5)", [] { return Mathf::LerpAngle(0.0f, 270.0f, 0.5f); }, -45.0f},
        {"LerpAngle(0, 90, 2)", [] { return Mathf::LerpAngle(0.0f, 90.0f, 2.0f); }, 90.0f},
        // MoveTowards stops at the target, from either side.
        {"MoveTowards(0, 10, 3)", [] { return Mathf::MoveTowards(0.0f, 10.0f, 3.0f); }, 3.0f},
        {"MoveTowards(0, 2, 3)", [] { return Mathf::MoveTowards(0.0f, 2.0f, 3.0f); }, 2.0f},
        {"MoveTowards(5, 0, 2)", [] { return Mathf::MoveTowards(5.0f, 0.0f, 2.0f); }, 3.0f},
        {"MoveTowardsAngle(350, 10, 5)", [] { return Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f); }, 355.0f},
        {"MoveTowardsAngle(358, 10, 5), not wrapped", [] { return Mathf::MoveTowardsAngle(358.0f, 10.0f, 5.0f); }, 363.0f},
        // SmoothDamp: one step of the critically damped spring, velocity carried.
        {"SmoothDamp(0, 10, v=0, 0.3, inf, 0.02)",
         [inf] {
             // The expected value fits the usual approximation of the exponential. With omega = 2
             // / 0.3 and x = omega * 0.02 = 0.1333, the decay is 1 / (1 + x + 0.48x^2 + 0.235x^3)
             // = 0.87533, and 10 - (10 + 1.3333) * 0.87533 = 0.0796. The true exponential would
             // give 0.0814, which is outside the tolerance, so swapping the formula for it fails
             // here.
             float v = 0.0f;
             return Mathf::SmoothDamp(0.0f, 10.0f, v, 0.3f, inf, 0.02f);
         },
         0.0796f, 1e-3f},
        {"SmoothDamp velocity after that step",
         [inf] {
             float v = 0.0f;
             // Called for its effect on v, which is passed by reference. With the numbers of the
             // row above, 6.6667 * 1.3333 * 0.87533 = 7.781.
             Mathf::SmoothDamp(0.0f, 10.0f, v, 0.3f, inf, 0.02f);
             return v;
         },
         7.781f, 1e-2f},
        {"SmoothDamp carried past the target stops on it",
         [inf] {
             // At this speed one step of 0.1 from 9 would end near 14.3 by the same formula. The
             // result is put on the target itself, so the row can ask for exactly 10.
             float v = 100.0f;
             return Mathf::SmoothDamp(9.0f, 10.0f, v, 0.3f, inf, 0.1f);
         },
         10.0f},
        {"SmoothDamp velocity when stopped on the target",
         [inf] {
             float v = 100.0f;
             // The same step as above, now read for its velocity. It has to drop to 0, or the next
             // call would start from the target with speed left over.
             Mathf::SmoothDamp(9.0f, 10.0f, v, 0.3f, inf, 0.1f);
             return v;
         },
         0.0f},
        {"3D SmoothDamp, one step",
         [inf] {
             // The motion lies along x, so the numbers of the scalar row apply unchanged.
             Vector3 v;
             return Vector3::SmoothDamp({}, {10, 0, 0}, v, 0.3f, inf, 0.02f).x;
         },
         0.0796f, 1e-3f},
        {"3D SmoothDamp carried past the target stops on it",
         [inf] {
             // The scalar case of passing the target, laid along x, with y and z zero throughout.
             Vector3 v(100, 0, 0);
             return Vector3::SmoothDamp({9, 0, 0}, {10, 0, 0}, v, 0.3f, inf, 0.1f).x;
         },
         10.0f},
        // Approximately: a relative 1e-6, or eight of the smallest floats near zero.
        {"Approximately(1, 1 + 1e-7)", [] { return Mathf::Approximately(1.0f, 1.0000001f) ? 1.0f : 0.0f; }, 1.0f},
        {"Approximately(1, 1.00001)", [] { return Mathf::Approximately(1.0f, 1.00001f) ? 1.0f : 0.0f; }, 0.0f},
        {"Approximately(0, 1e-45)", [] { return Mathf::Approximately(0.0f, 1e-45f) ? 1.0f : 0.0f; }, 1.0f},
        {"Approximately(0, 1e-40)", [] { return Mathf::Approximately(0.0f, 1e-40f) ? 1.0f : 0.0f; }, 0.0f},
        {"Approximately(0, 8 Epsilon)", [] { return Mathf::Approximately(0.0f, 8.0f * Mathf::Epsilon) ? 1.0f : 0.0f; }, 0.0f},
        {"Epsilon", [] { return Mathf::Epsilon; }, 1.401298e-45f},
        // Rounding: half to even.
        {"Round(0.5)", [] { return Mathf::Round(0.5f); }, 0.0f},
        {"Round(1.5)", [] { return Mathf::Round(1.5f); }, 2.0f},
        {"Round(2.5)", [] { return Mathf::Round(2.5f); }, 2.0f},
        {"Round(-2.5)", [] { return Mathf::Round(-2.5f); }, -2.0f},
        {"RoundToInt(3.5)", [] { return static_cast<float>(Mathf::RoundToInt(3.5f)); }, 4.0f},
        {"RoundToInt(2.5)", [] { return static_cast<float>(Mathf::RoundToInt(2.5f)); }, 2.0f},
        {"Sign(0)", [] { return Mathf::Sign(0.0f); }, 1.0f},
        // Angles between vectors: unsigned in [0, 180], signed counter-clockwise positive.
        {"Angle((1,0), (0,1))", [] { return Vector2::Angle({1, 0}, {0, 1}); }, 90.0f, 1e-4f},
        {"Angle((1,0), (-1,0))", [] { return Vector2::Angle({1, 0}, {-1, 0}); }, 180.0f, 1e-4f},
        {"Angle with a zero vector", [] { return Vector2::Angle({1, 0}, {0, 0}); }, 0.0f},
        // Parallel vectors whose cosine rounds a hair above 1.
        {"Angle((0.2,0.7), (0.6,2.1))", [] { return Vector2::Angle({0.2f, 0.7f}, {0.6f, 2.1f}); }, 0.0f, 1e-3f},
        {"3D Angle of parallel vectors",
         [] { return Vector3::Angle({0.1f, 0.1f, 0.7f}, {0.3f, 0.3f, 2.1f}); }, 0.0f, 1e-3f},
        {"SignedAngle((1,0), (-1,0))", [] { return Vector2::SignedAngle({1, 0}, {-1, 0}); }, 180.0f, 1e-4f},
        {"SignedAngle((1,0), (0,1))", [] { return Vector2::SignedAngle({1, 0}, {0, 1}); }, 90.0f, 1e-4f},
        {"SignedAngle((1,0), (0,-1))", [] { return Vector2::SignedAngle({1, 0}, {0, -1}); }, -90.0f, 1e-4f},
        {"SignedAngle((1,0), (1,1))", [] { return Vector2::SignedAngle({1, 0}, {1, 1}); }, 45.0f, 1e-4f},
        {"3D SignedAngle about +z", [] { return Vector3::SignedAngle({1, 0, 0}, {0, 1, 0}, {0, 0, 1}); }, 90.0f, 1e-4f},
        {"3D SignedAngle about -z", [] { return Vector3::SignedAngle({1, 0, 0}, {0, 1, 0}, {0, 0, -1}); }, -90.0f, 1e-4f},
        {"Atan2Deg(1, -1)", [] { return Mathf::Atan2Deg(1.0f, -1.0f); }, 135.0f, 1e-4f},
        // Normalising: unit length, or zero below 1e-5.
        {"(3,4).normalized.x", [] { return Vector2(3, 4).normalized().x; }, 0.6f, 1e-6f},
        {"(1e-6, 0).normalized.x", [] { return Vector2(1e-6f, 0).normalized().x; }, 0.0f},
        {"(2e-5, 0).normalized.x", [] { return Vector2(2e-5f, 0).normalized().x; }, 1.0f, 1e-6f},
        {"3D (0, 0, 1e-6).normalized.z", [] { return Vector3(0, 0, 1e-6f).normalized().z; }, 0.0f},
        {"3D (0, 0, 5).normalized.z", [] { return Vector3(0, 0, 5).normalized().z; }, 1.0f},
    };
    // Rows do not depend on each other, and EXPECT goes on after a failure, so one run lists all
    // the rows that are wrong.
    for (const Row& row : rows) {
        const float got = row.value();
        // EXPECT_EQ compares floats by value, so -0 passes for 0. A NaN fails in either branch.
        if (row.tolerance == 0.0f) EXPECT_EQ(got, row.expected) << row.call;
        else EXPECT_NEAR(got, row.expected, row.tolerance) << row.call;
    }
}

TEST(MathfTest, SmoothDampSettlesWithoutOvershoot) {
    float x = 0.0f, v = 0.0f, previous = 0.0f;
    // Each result is the next starting point and v carries the speed between calls. 150 steps of
    // 0.02 make 3 seconds, ten times the smoothing time of 0.3.
    for (int i = 0; i < 150; ++i) {
        x = Mathf::SmoothDamp(x, 10.0f, v, 0.3f, Mathf::Infinity, 0.02f);
        // Stops at the first bad step, as the later ones build on it. Together the two checks
        // demand a climb that neither passes the target nor turns back.
        ASSERT_LE(x, 10.0f) << "step " << i;
        ASSERT_GE(x, previous) << "step " << i;
        previous = x;
    }
    // After ten smoothing times the remaining gap is far smaller than this tolerance.
    EXPECT_NEAR(x, 10.0f, 1e-2f);

    // With a speed limit it never moves faster than the limit.
    x = 0.0f;
    // The velocity belongs to the run that built it up, so it is reset along with the position.
    v = 0.0f;
    for (int i = 0; i < 50; ++i) {
        const float before = x;
        // At 50 units a second a step of 0.1 may cover 5 units. Fifty steps reach 250 at most, so
        // the target of 1000 stays far off and the limit is in force all the way.
        x = Mathf::SmoothDamp(x, 1000.0f, v, 0.1f, 50.0f, 0.1f);
        // The extra 1e-3 leaves room for rounding in the subtraction as x grows.
        ASSERT_LE(x - before, 50.0f * 0.1f + 1e-3f) << "step " << i;
    }
    // A value stuck at 0 would keep to the limit as well, so some progress is required: on average
    // more than 2 of the 5 units allowed a step.
    EXPECT_GT(x, 100.0f);  // but it moves on
}

}  // namespace
