/*
 * Pins the easing functions and the keyframe curve to known numbers. Eases are checked for exact
 * ends, for midpoints worked out from their formulas and for the effect of the overshoot argument;
 * curves are checked inside a segment, outside their keys and with too few keys to form a segment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/tween/Ease.h"
#include "engine/tween/KeyframeCurve.h"

using namespace engine;

namespace {

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so an ease is covered only if its value lies between Linear and
    // InOutBounce.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const Ease ease = static_cast<Ease>(e);
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f) << e;
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f) << e;
        // A custom overshoot may bend the path but must not move the end point.
        EXPECT_EQ(EvaluateEase(ease, 1.0f, 2.5f), 1.0f) << e;
        EXPECT_TRUE(std::isfinite(EvaluateEase(ease, 0.37f))) << e;
    }
}

TEST(EaseTest, MidpointsFollowThePennerCurves) {
    struct Case {
        Ease ease;
        float t;
        float overshoot;
        float expected;
    };
    // An overshoot of -1 selects the default, 1.70158 for the Back eases: InBack at 0.5 gives 0.25
    // * (2.70158 * 0.5 - 1.70158) = -0.0876975. With 2.5 given, OutBack at 0.5 gives 1 + 0.25 *
    // (2.5 - 3.5 * 0.5) = 1.1875.
    const Case cases[] = {
        {Ease::Linear, 0.3f, -1, 0.3f},         {Ease::InQuad, 0.5f, -1, 0.25f},
        {Ease::OutQuad, 0.5f, -1, 0.75f},       {Ease::InOutQuad, 0.25f, -1, 0.125f},
        {Ease::InOutCubic, 0.75f, -1, 0.9375f}, {Ease::OutQuint, 0.5f, -1, 0.96875f},
        {Ease::InSine, 0.5f, -1, 0.2928932f},   {Ease::InOutSine, 0.5f, -1, 0.5f},
        {Ease::InExpo, 0.5f, -1, 0.03125f},     {Ease::InOutExpo, 0.5f, -1, 0.5f},
        {Ease::OutCirc, 0.5f, -1, 0.8660254f},  {Ease::OutBounce, 0.5f, -1, 0.765625f},
        {Ease::InBounce, 0.5f, -1, 0.234375f},  {Ease::OutElastic, 0.3f, -1, 0.875f},
        {Ease::InElastic, 0.7f, -1, 0.125f},    {Ease::InBack, 0.5f, -1, -0.0876975f},
        {Ease::OutBack, 0.5f, -1, 1.0876975f},  {Ease::OutBack, 0.5f, 2.5f, 1.1875f},
        {Ease::InOutBack, 0.5f, 1.05f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.t, c.overshoot), c.expected, 1e-5f) << static_cast<int>(c.ease);
}

TEST(EaseTest, LargerOvershootSwingsFurther) {
    float peak105 = 0, peak14 = 0;
    // Samples the inside of the curve only; the peaks come out near 1.04 and 1.07.
    for (int i = 1; i < 100; ++i) {
        peak105 = std::max(peak105, EvaluateEase(Ease::OutBack, i / 100.0f, 1.05f));
        peak14 = std::max(peak14, EvaluateEase(Ease::OutBack, i / 100.0f, 1.4f));
    }
    EXPECT_GT(peak105, 1.0f);
    EXPECT_GT(peak14, peak105);
}

TEST(KeyframeCurveTest, EvaluatesHermiteSegmentsAndHoldsTheEnds) {
    KeyframeCurve flat{{1, 1, 0, 0}, {0, 0, 0, 0}};  // unsorted on purpose
    // Flat tangents give 3t² - 2t³, here 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(flat.Evaluate(-3.0f), 0.0f);
    EXPECT_FLOAT_EQ(flat.Evaluate(7.0f), 1.0f);

    KeyframeCurve straight{{0, 0, 1, 1}, {1, 1, 1, 1}};
    EXPECT_FLOAT_EQ(straight.Evaluate(0.25f), 0.25f);

    // Tangents scale with the segment's length: a slope of 2 over a 2 s segment is a line too.
    KeyframeCurve longer{{0, 0, 0.5f, 0.5f}, {2, 1, 0.5f, 0.5f}};
    // A slope of 0.5 over 2 s climbs exactly the 1 between the keys.
    EXPECT_FLOAT_EQ(longer.Evaluate(1.0f), 0.5f);

    const float inf = std::numeric_limits<float>::infinity();
    // An infinite outgoing tangent turns the segment into a step: the first value holds until the
    // next key's time is reached.
    KeyframeCurve step{{0, 0, 0, inf}, {1, 1, 0, 0}};
    EXPECT_FLOAT_EQ(step.Evaluate(0.9f), 0.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 1.0f);

    // No keys evaluate to 0, and a single key gives its value at other times too.
    EXPECT_FLOAT_EQ(KeyframeCurve{}.Evaluate(0.5f), 0.0f);
    EXPECT_FLOAT_EQ((KeyframeCurve{{0, 3, 0, 0}}.Evaluate(0.5f)), 3.0f);
}

}  // namespace
