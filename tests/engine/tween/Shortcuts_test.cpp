/*
 * Checks the tween shortcuts for transforms, canvas elements, sprites and sound by making real
 * tweens on live objects and reading the animated values back. The tests share a fixture that owns
 * the engine harness and one plain object; nothing moves until a test advances the harness, so
 * each expected number belongs to an exact amount of elapsed time. Most tweens get a linear ease,
 * which makes the value at a given time a plain proportion. Two tests cover handles whose object
 * has been destroyed, and the rest follow rotation, punches, shakes, jumps, paths, single axes and
 * generic values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/UiTweens.h"
#include "engine/tween/RenderTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/tween/AudioTweens.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "testkit/core/EngineHarness.h"

using namespace engine;

namespace {

// The members are built in the order they are declared, so the harness exists before the object is
// created and is torn down after the pointers. The object is never given a parent, so its world
// and local values agree, and tests may set one and read the other.
class ShortcutTest : public testing::Test {
protected:
    // Single frames here last up to 4 seconds. The raised limit lets them through at full length;
    // a frame cut short would leave tweens partway and the expected values wrong.
    ShortcutTest() { Time::SetMaximumDeltaTime(10.0f); }

    testkit::EngineHarness h;
    GameObject* go = GameObject::Create("Mover");
    Transform* t = go->transform();
};

// q and -q are the same rotation.
bool Same(Quaternion a, Quaternion b) { return std::fabs(Quaternion::Dot(a, b)) > 0.99999f; }

// Compares axis by axis with non-fatal checks, so one failure still reports the other axes.
// Callers widen eps where the value is only approximate, as for the curved path.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Level scripts hold handles (Ref) to what they animate and pass them straight to the shortcuts;
// a handle whose object is gone makes no tween (and says so), never a crash.
TEST_F(ShortcutTest, ShortcutsTakeHandlesAndAHandleToNothingMakesNoTween) {
    GameObject* element = GameObject::CreateUI("Element");
    Ref<RectTransform> rect = element->rectTransform();
    Ref<Transform> transform = element->transform();
    Ref<Image> image = element->AddComponent<Image>();
    Ref<CanvasGroup> group = element->AddComponent<CanvasGroup>();
    Ref<SpriteRenderer> sprite = go->AddComponent<SpriteRenderer>();
    // The handles go in as they are, without being turned into raw pointers first. The first two
    // tweens both write the rect's x, one heading for 100 and the later one for 1, which settles
    // the check on x below.
    std::vector<Tween> made = {
        Tweens::AnchorPosX(rect, 100.0f, 1.0f), Tweens::Move(rect, {1, 2, 0}, 1.0f),
        Tweens::Scale(transform, 2.0f, 1.0f),   Tweens::Fade(image, 0.0f, 1.0f),
        Tweens::Fade(group, 0.0f, 1.0f),        Tweens::ColorTo(sprite, Color::red(), 1.0f),
    };
    for (const Tween& t : made) EXPECT_TRUE(t.IsActive());
    h.Advance(1.1f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 1.0f) << "the later move wins";
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);

    Object::Destroy(element);
    // The destroyed element is looked at only after a frame has run; the handles are expected to
    // read as empty from then on.
    h.Step();
    ASSERT_FALSE(rect);
    // Empties the log so that the warnings found below can only come from the two calls that
    // follow.
    h.log().Clear();
    EXPECT_FALSE(Tweens::AnchorPosX(rect, 0.0f, 1.0f).IsActive());
    EXPECT_FALSE(Tweens::Fade(image, 1.0f, 1.0f).IsActive());
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Warning, "Tweens.AnchorPosX: the target is missing"));
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Warning, "Tweens.Fade: the target is missing"));
}

// Every shortcut, handed a handle whose object is gone, makes no tween and touches nothing.
TEST_F(ShortcutTest, EveryShortcutGivenAHandleToNothingMakesNoTween) {
    GameObject* element = GameObject::CreateUI("Element");
    Ref<Transform> tr = element->transform();
    Ref<RectTransform> rt = element->rectTransform();
    Ref<Image> image = element->AddComponent<Image>();
    Ref<CanvasGroup> group = element->AddComponent<CanvasGroup>();
    Ref<ScrollRect> scroll = element->AddComponent<ScrollRect>();
    GameObject* other = GameObject::Create("Other");
    Ref<SpriteRenderer> sprite = other->AddComponent<SpriteRenderer>();
    Ref<AudioSource> audio = other->AddComponent<AudioSource>();
    Object::Destroy(element);
    Object::Destroy(other);
    h.Step();
    // Fatal checks, because the whole table below relies on the handles being empty. One handle is
    // tested for each of the two destroyed objects.
    ASSERT_FALSE(tr);
    ASSERT_FALSE(sprite);
    const Vector3 v(1, 1, 1);
    // Each call is wrapped in a function so that it runs inside the loop, against a freshly
    // cleared log, and not while the list is being built. Shortcuts that accept either a number or
    // a vector appear once with each, and Fade appears once for each kind of target. A new
    // shortcut needs its own entry here to be covered.
    const std::vector<std::function<Tween()>> shortcuts = {
        [&] { return Tweens::Move(tr, v, 1); }, [&] { return Tweens::MoveX(tr, 1, 1); },
        [&] { return Tweens::MoveY(tr, 1, 1); }, [&] { return Tweens::MoveZ(tr, 1, 1); },
        [&] { return Tweens::LocalMove(tr, v, 1); }, [&] { return Tweens::LocalMoveX(tr, 1, 1); },
        [&] { return Tweens::LocalMoveY(tr, 1, 1); }, [&] { return Tweens::LocalMoveZ(tr, 1, 1); },
        [&] { return Tweens::Rotate(tr, v, 1); }, [&] { return Tweens::LocalRotate(tr, v, 1); },
        [&] { return Tweens::Scale(tr, v, 1); }, [&] { return Tweens::Scale(tr, 2.0f, 1); },
        [&] { return Tweens::ScaleX(tr, 1, 1); }, [&] { return Tweens::ScaleY(tr, 1, 1); },
        [&] { return Tweens::ScaleZ(tr, 1, 1); }, [&] { return Tweens::PunchPosition(tr, v, 1); },
        [&] { return Tweens::PunchScale(tr, v, 1); }, [&] { return Tweens::PunchRotation(tr, v, 1); },
        [&] { return Tweens::ShakePosition(tr, 1, 1.0f); }, [&] { return Tweens::ShakePosition(tr, 1, v); },
        [&] { return Tweens::ShakeRotation(tr, 1, v); }, [&] { return Tweens::ShakeScale(tr, 1, 1.0f); },
        [&] { return Tweens::ShakeScale(tr, 1, v); }, [&] { return Tweens::Jump(tr, v, 1, 1, 1); },
        [&] { return Tweens::Path(tr, {v, v * 2.0f}, 1); }, [&] { return Tweens::LocalPath(tr, {v, v * 2.0f}, 1); },
        [&] { return Tweens::AnchorPos(rt, {1, 1}, 1); }, [&] { return Tweens::AnchorPosX(rt, 1, 1); },
        [&] { return Tweens::AnchorPosY(rt, 1, 1); }, [&] { return Tweens::AnchorPos3D(rt, v, 1); },
        [&] { return Tweens::SizeDelta(rt, {1, 1}, 1); },
        [&] { return Tweens::SizeDeltaX(rt, 1, 1); }, [&] { return Tweens::SizeDeltaY(rt, 1, 1); },
        [&] { return Tweens::ShakeAnchorPos(rt, 1, 1.0f); }, [&] { return Tweens::ShakeAnchorPos(rt, 1, Vector2(1, 1)); },
        [&] { return Tweens::AnchorJump(rt, {1, 1}, 1, 1, 1); }, [&] { return Tweens::AnchorPath(rt, {v, v * 2.0f}, 1); },
        [&] { return Tweens::ColorTo(image, Color::red(), 1); }, [&] { return Tweens::Fade(image, 0, 1); },
        [&] { return Tweens::Fade(group, 0, 1); }, [&] { return Tweens::FillAmount(image, 0, 1); },
        [&] { return Tweens::NormalizedPos(scroll, {0, 0}, 1); },
        [&] { return Tweens::HorizontalNormalizedPos(scroll, 0, 1); },
        [&] { return Tweens::VerticalNormalizedPos(scroll, 0, 1); },
        [&] { return Tweens::ColorTo(sprite, Color::red(), 1); }, [&] { return Tweens::Fade(sprite, 0, 1); },
        [&] { return Tweens::Fade(audio, 0, 1); },
    };
    for (std::size_t i = 0; i < shortcuts.size(); ++i) {
        // Without clearing on each pass, the warning of an earlier shortcut would satisfy the
        // check for a later one that stayed silent.
        h.log().Clear();
        EXPECT_FALSE(shortcuts[i]().IsActive()) << "shortcut " << i;
        EXPECT_TRUE(h.log().Contains(base::LogLevel::Warning, "the target is missing")) << "shortcut " << i;
    }
    // Runs past the one-second durations, so a tween that had been made after all would be updated
    // while its target is gone.
    h.Advance(2.0f);
}

TEST_F(ShortcutTest, RotationModes) {
    // The poses on the way matter as much as the end: a turn of 1080 degrees ends where it began
    // in both modes, and only the quarter and half poses tell spinning from standing still.
    struct Case {
        const char* name;
        Vector3 start;
        std::function<Tween()> make;
        Vector3 atQuarter, atHalf, end;  // Euler angles
    };
    // The shortest way from 350 to 10 is +20 degrees, so a quarter gives 355 and a half gives 360,
    // which is 0. Running the raw angles is -340 degrees instead: 350 - 85 = 265, then 180. In the
    // two axis rows the object is first turned 180 degrees about y, so its own z points against
    // the world's z, and the same +90 shows up with opposite signs.
    const Case cases[] = {
        {"shortest way", {0, 0, 350}, [&] { return Tweens::Rotate(t, {0, 0, 10}, 1); }, {0, 0, 355}, {0, 0, 0}, {0, 0, 10}},
        {"shortest way ignores whole turns", {0, 0, 0}, [&] { return Tweens::Rotate(t, {0, 1080, 0}, 1); },
         {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {"beyond 360 spins", {0, 0, 0}, [&] { return Tweens::Rotate(t, {0, 1080, 0}, 1, RotateMode::FastBeyond360); },
         {0, 270, 0}, {0, 180, 0}, {0, 0, 0}},
        {"beyond 360 runs the angles", {0, 0, 350},
         [&] { return Tweens::LocalRotate(t, {0, 0, 10}, 1, RotateMode::FastBeyond360); }, {0, 0, 265}, {0, 0, 180},
         {0, 0, 10}},
        {"relative full turn", {0, 0, 30}, [&] { return Tweens::LocalRotate(t, {0, 0, -360}, 1).SetRelative(); },
         {0, 0, -60}, {0, 0, -150}, {0, 0, 30}},
        {"about the own axis", {0, 180, 0},
         [&] { return Tweens::LocalRotate(t, {0, 0, 90}, 1, RotateMode::LocalAxisAdd); }, {0, 180, 22.5f},
         {0, 180, 45}, {0, 180, 90}},
        {"about the world axis", {0, 180, 0},
         [&] { return Tweens::Rotate(t, {0, 0, 90}, 1, RotateMode::WorldAxisAdd); }, {0, 180, -22.5f},
         {0, 180, -45}, {0, 180, -90}},
        {"from an explicit start", {0, 0, 0},
         [&] { return Tweens::LocalRotate(t, {0, 0, -30}, 1).From(Vector3(0, 0, 30)); }, {0, 0, 15}, {0, 0, 0},
         {0, 0, -30}},
    };
    for (const Case& c : cases) {
        // The start pose is set before make() runs, and the three steps below add up to the full
        // second, so one row's tween has finished before the next row begins.
        t->SetLocalEulerAngles(c.start);
        c.make().SetEase(Ease::Linear);
        h.Step(0.25f);
        EXPECT_TRUE(Same(t->localRotation(), Quaternion::Euler(c.atQuarter))) << c.name << " " << t->localEulerAngles().ToString();
        h.Step(0.25f);
        EXPECT_TRUE(Same(t->localRotation(), Quaternion::Euler(c.atHalf))) << c.name << " " << t->localEulerAngles().ToString();
        h.Step(0.5f);
        EXPECT_TRUE(Same(t->localRotation(), Quaternion::Euler(c.end))) << c.name << " " << t->localEulerAngles().ToString();
    }
}

TEST_F(ShortcutTest, RotationSpeedAndIncrementalSteps) {
    Tween turn = Tweens::LocalRotate(t, {0, 0, 90}, 45).SetSpeedBased().SetEase(Ease::Linear);
    // With a speed instead of a time, the duration is known only once the tween has started, so a
    // frame must pass before it is read: 90 degrees at 45 per second is 2 seconds.
    h.Step();
    EXPECT_NEAR(turn.Duration(), 2.0f, 1e-4f);
    // Stops the turn early, so that the endless tween below is the only one writing the rotation.
    turn.Kill();

    t->SetLocalEulerAngles({0, 0, 0});
    Tweens::LocalRotate(t, {0, 60, 0}, 0.1f, RotateMode::LocalAxisAdd)
        .SetLoops(-1, LoopType::Incremental)
        .SetEase(Ease::Linear);
    // One frame crosses two loop ends. 0.25 s is two and a half loops of 0.1 s, each adding 60
    // degrees to the last, so the turn stands at 150.
    h.Step(0.25f);
    EXPECT_TRUE(Same(t->localRotation(), Quaternion::Euler(0, 150, 0))) << t->localEulerAngles().ToString();
}

TEST_F(ShortcutTest, PunchesSwingOutAndSettleBack) {
    // Vibrato 10 over 0.5 s: five segments, swings 1, -0.75, 0.5, -0.25 of the punch (elasticity 1).
    struct Case {
        float elasticity;
        // Expected x at the second peak. With elasticity 1 it is 0.5 * -0.75 = -0.375; with 0 the
        // object returns to its start without swinging past it.
        float secondSwing;
    };
    for (const Case& c : {Case{1.0f, -0.375f}, Case{0.0f, 0.0f}}) {
        Tweens::PunchPosition(t, {0.5f, 0, 0}, 0.5f, 10, c.elasticity).SetEase(Ease::Linear);
        // Five segments over 0.5 s are 0.1 s each, so these steps land exactly on the peaks.
        h.Step(0.1f);
        EXPECT_NEAR(t->localPosition().x, 0.5f, 1e-4f);
        h.Step(0.1f);
        EXPECT_NEAR(t->localPosition().x, c.secondSwing, 1e-4f);
        h.Step(0.3f);
        // Compared with zero itself, without a tolerance argument. The second case also depends on
        // it, since it punches from wherever the first one left the object.
        EXPECT_EQ(t->localPosition(), Vector3::zero());
    }
    Tweens::PunchScale(t, {0.5f, 0.5f, 0.5f}, 1, 2, 1).SetEase(Ease::Linear);
    // The first swing peaks at half the duration, adding the full punch to the resting scale: 1 +
    // 0.5 = 1.5.
    h.Step(0.5f);
    ExpectNear(t->localScale(), {1.5f, 1.5f, 1.5f});
    h.Step(0.5f);
    EXPECT_EQ(t->localScale(), Vector3::one());

    t->SetLocalEulerAngles({0, 0, 10});
    Tweens::PunchRotation(t, {0, 0, 20}, 0.5f, 5);
    // Thirty default frames are the half second of the punch.
    h.Steps(30);
    EXPECT_TRUE(t->localRotation() == Quaternion::Euler(0, 0, 10));
}

TEST_F(ShortcutTest, ShakesRepeatWithTheSameSeedAndStayWithinTheirStrength) {
    t->SetLocalPosition({100, 50, 7});
    // Seeds the random numbers, shakes for one second and records the position after each frame.
    // The sixty frames cover the whole shake, so the object is back at its resting place and the
    // next run starts from the same spot; otherwise two runs with one seed could not be compared.
    auto run = [&](int seed, bool snapping) {
        Random::InitState(seed);
        std::vector<Vector3> seen;
        Tweens::ShakePosition(t, 1, 10, 10, 90, snapping);
        for (int i = 0; i < 60; ++i) {
            h.Step();
            seen.push_back(t->localPosition());
        }
        return seen;
    };
    std::vector<Vector3> a = run(42, false), b = run(42, false), c = run(43, false);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // Greatest distance from the resting place. The upper bound holds the shake to its strength of
    // 10, and the lower bound makes sure the object really moved, as one standing still would pass
    // the first check.
    float far = 0;
    for (Vector3 p : a) {
        EXPECT_EQ(p.z, 7.0f);  // a float strength shakes x and y only
        far = std::max(far, (p - Vector3(100, 50, 7)).magnitude());
    }
    EXPECT_LE(far, 10.0f + 1e-3f);
    EXPECT_GT(far, 5.0f);
    EXPECT_EQ(a.back(), Vector3(100, 50, 7));
    // With snapping on, x must be a whole number in every frame, the resting value of 100
    // included.
    for (Vector3 p : run(42, true)) EXPECT_EQ(p.x, std::round(p.x));

    // A rotation shake with a vector strength turns about z only.
    Tweens::ShakeRotation(t, 0.5f, {0, 0, 15});
    float turned = 0;
    for (int i = 0; i < 30; ++i) {
        h.Step();
        Vector3 e = t->localEulerAngles();
        // Euler angles may come back just under 360. The shift maps 359.999 to -0.001, so a tiny
        // negative tilt counts as near zero.
        EXPECT_NEAR(std::fmod(e.x + 180.0f, 360.0f) - 180.0f, 0.0f, 1e-3f);
        // DeltaAngle gives the signed short way round, so 350 counts as a turn of 10 and not of
        // 350.
        turned = std::max(turned, std::fabs(Mathf::DeltaAngle(0, e.z)));
    }
    EXPECT_GT(turned, 1.0f);
    EXPECT_LE(turned, 15.0f + 1e-3f);
    EXPECT_TRUE(t->localRotation() == Quaternion::identity());
}

TEST_F(ShortcutTest, JumpsHopOnTheirWay) {
    Tweens::Jump(t, {10, 0, 0}, 3, 1, 1).SetEase(Ease::Linear);
    // Halfway through a single hop is its top: x has covered 5 of 10 and y stands at the full
    // height of 3.
    h.Step(0.5f);
    ExpectNear(t->position(), {5, 3, 0});
    h.Step(0.5f);
    EXPECT_EQ(t->position(), Vector3(10, 0, 0));

    auto* rt = GameObject::CreateUI("Hero")->rectTransform();
    Tweens::AnchorJump(rt, {0, -100}, 50, 2, 1).SetEase(Ease::Linear);
    // Two hops in one second take half a second each, so this is the top of the first. The
    // straight way down has reached -25 and the hop adds 50.
    h.Step(0.25f);
    EXPECT_NEAR(rt->anchoredPosition().y, -25 + 50, 1e-3f);
    h.Step(0.25f);
    EXPECT_NEAR(rt->anchoredPosition().y, -50, 1e-3f);  // between the two hops
    h.Step(0.5f);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(0, -100));
}

TEST_F(ShortcutTest, PathsMoveAtAnEvenSpeedThroughTheirPoints) {
    Tweens::Path(t, {{10, 0, 0}, {10, 10, 0}}, 1).SetEase(Ease::Linear);
    // The route starts where the object stands, so it is 10 + 10 = 20 units long. Half the time
    // covers 10 units, which is the corner, and three quarters covers 15, halfway up the second
    // side.
    h.Step(0.5f);
    ExpectNear(t->position(), {10, 0, 0});
    h.Step(0.25f);
    ExpectNear(t->position(), {10, 5, 0});
    h.Step(0.25f);
    EXPECT_EQ(t->position(), Vector3(10, 10, 0));

    // Speed-based: the path's length over the speed; closed: back to the start.
    t->SetPosition({0, 0, 0});
    // The third argument is a speed here. The triangle's sides are 10, 10 and the square root of
    // 200, about 34.14 units in all, which takes 3.41 seconds; the 4-second step below outlasts
    // it.
    Tween closed = Tweens::Path(t, {{10, 0, 0}, {10, 10, 0}}, 10, PathType::Linear, 10, true).SetSpeedBased();
    h.Step();
    EXPECT_NEAR(closed.Duration(), (20.0f + std::sqrt(200.0f)) / 10.0f, 1e-4f);
    h.Step(4.0f);
    EXPECT_EQ(t->position(), Vector3(0, 0, 0));

    // A Catmull-Rom curve passes through its points and bends between them.
    t->SetPosition({0, 0, 0});
    Tweens::Path(t, {{10, 10, 0}, {20, 0, 0}}, 1, PathType::CatmullRom).SetEase(Ease::Linear);
    bool bent = false;
    for (int i = 0; i < 30; ++i) {
        h.Step();
        // The straight line to the first point has y equal to x, so y running ahead of x by more
        // than 0.5 shows a curve.
        bent = bent || t->position().y > t->position().x + 0.5f;
    }
    // Both halves of the curve are equally long by symmetry, so even speed puts the object at the
    // middle point after half a second.
    ExpectNear(t->position(), {10, 10, 0}, 0.05f);
    EXPECT_TRUE(bent);
    h.Steps(30);
    EXPECT_EQ(t->position(), Vector3(20, 0, 0));

    // On a canvas element: x and y along the path, z kept.
    auto* rt = GameObject::CreateUI("Fly")->rectTransform();
    // The waypoints all have z 0, so a final z of 7 can only be the one set here.
    rt->SetAnchoredPosition3D({0, 0, 7});
    Tweens::AnchorPath(rt, {{10, 0, 0}, {10, 10, 0}}, 1, PathType::CatmullRom);
    h.Step(1.0f);
    EXPECT_EQ(rt->anchoredPosition3D(), Vector3(10, 10, 7));
}

TEST_F(ShortcutTest, OneAxisTweensLeaveTheOtherAxesAlone) {
    auto* rt = GameObject::CreateUI("Car")->rectTransform();
    rt->SetSizeDelta({100, 40});
    Tweens::AnchorPosX(rt, 10, 1).SetEase(Ease::Linear);
    Tweens::AnchorPosY(rt, -20, 1).SetEase(Ease::Linear);
    Tweens::SizeDeltaX(rt, 720, 1).SetEase(Ease::Linear).From(100.0f);
    Tweens::ScaleY(rt, 3, 1).SetEase(Ease::Linear);
    // Halfway, the width is 100 + 620 / 2 = 410 and the y scale is 1 + 2 / 2 = 2. The height of 40
    // and the other scale axes must not change.
    h.Step(0.5f);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(5, -10));
    EXPECT_EQ(rt->sizeDelta(), Vector2(410, 40));
    EXPECT_EQ(rt->localScale(), Vector3(1, 2, 1));
    // The one-axis tweens still have half a second to run and end in the same frame as these two.
    // The later ones must win: width 0 over 720, and x 1 over 10.
    Tweens::SizeDelta(rt, {0, 0}, 0.5f).SetEase(Ease::Linear);
    Tweens::AnchorPos3D(rt, {1, 2, 3}, 0.5f);
    h.Step(0.5f);
    EXPECT_EQ(rt->sizeDelta(), Vector2(0, 0));
    EXPECT_EQ(rt->anchoredPosition3D(), Vector3(1, 2, 3));
}

TEST_F(ShortcutTest, NumbersAndGenericValues) {
    std::vector<float> values;
    // Counts down from 1 to 0 and calls back once per update. The first value seen is 0.75, so the
    // starting 1 is not reported when the tween is made.
    Tweens::Number(1, 0, 1, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear);
    Color color = Color::black();
    Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color::white(), 1).SetEase(Ease::Linear);
    // The callbacks hold references to locals of this test; four quarter seconds finish both
    // tweens while those locals still exist.
    h.Steps(4, 0.25f);
    EXPECT_EQ(values, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
    EXPECT_EQ(color, Color::white());

    // A missing target makes no tween.
    EXPECT_FALSE(Tweens::Move(nullptr, {1, 1, 1}, 1));
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Warning, "Tweens.Move"));
}

}  // namespace
