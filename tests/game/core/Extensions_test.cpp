/*
 * Tests the ExtensionMethods helpers for delayed calls, one-time listeners, sounds, range mapping,
 * angle wrapping, canvas conversion and path tweens, along with the Line and ExplosionFX
 * components. A compile-time check also requires a list of kit components to be copyable. Tests
 * that need a canvas or boxes use the KitScene fixture, while the pure arithmetic runs without a
 * harness. The timed tests advance the clock to just before and just after a delay, so both an
 * early and a missing call are caught.
 */
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/ButtonTrigger.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/DraggableItemResetter.h"
#include "game/kit/DraggableTrigger.h"
#include "game/kit/ExplosionFX.h"
#include "game/kit/Line.h"
#include "game/kit/PinchableItem.h"
#include "game/kit/PinchOfficer.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/ScratchableItem.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/SwipeableItemV2.h"
#include "game/kit/TriggerEmitter.h"
#include "game/kit/TriggerEventSystem.h"
#include "tests/game/kit/KitScene.h"

using namespace engine;
using game::ExtensionMethods;

namespace {

// Levels clone objects that carry these.
template <class... T>
constexpr bool kCopyable = (std::is_copy_constructible_v<T> && ...);
// Giving one of these a member that cannot be copied, such as a unique_ptr, stops the build here.
// The trait checks that a copy constructor is usable, not that the copy behaves correctly.
static_assert(kCopyable<game::AnimationEventEmitter, game::ButtonExtended, game::ButtonTrigger, game::DraggableItem,
                        game::DraggableItemResetter, game::DraggableTrigger, game::ExplosionFX, game::Line,
                        game::PinchOfficer, game::PinchableItem, game::RotateableItem, game::ScratchableItem,
                        game::ShakeDetector, game::SwipeableItem, game::SwipeableItemV2, game::TriggerEmitter,
                        game::TriggerEventSystem>);

using ExtensionsTest = kittest::KitScene;

// Empty on purpose: WaitAndDo needs a behaviour to own the wait, and its object is switched off
// later.
class Host : public Behaviour {};

// Both the clip and isPlaying are checked, as a listed source may already have finished. The
// result is also false when there is no AudioManager, so a negative answer means something only
// after Boot.
bool Playing(const AudioClip& clip) {
    game::AudioManager* am = game::AudioManager::instance();
    if (!am) return false;
    for (const auto& s : am->inUseSources)
        if (s && s->clip == clip && s->isPlaying()) return true;
    return false;
}

TEST_F(ExtensionsTest, WaitAndDoNeverRunsInTheFrameOfTheCallAndDiesWithItsObject) {
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    int zero = 0, negative = 0, later = 0, orphaned = 0;
    ExtensionMethods::WaitAndDo(host, 0.0f, [&] { ++zero; });
    ExtensionMethods::WaitAndDo(host, -1.0f, [&] { ++negative; });
    ExtensionMethods::WaitAndDo(host, 0.5f, [&] { ++later; });
    // A delay of zero or less still waits for the next frame, so neither callback has run yet.
    // Callers can rely on their own code finishing first.
    EXPECT_EQ(zero + negative, 0);
    h.Step();
    EXPECT_EQ(zero, 1);
    EXPECT_EQ(negative, 1);
    h.Advance(0.6f);
    EXPECT_EQ(later, 1);

    ExtensionMethods::WaitAndDo(host, 0.2f, [&] { ++orphaned; });
    // Switching the object off drops the wait for good. The 0.5 seconds after switching it on
    // again would be enough for the 0.2 second delay if it were merely suspended.
    host->gameObject()->SetActive(false);
    h.Advance(0.5f);
    host->gameObject()->SetActive(true);
    h.Advance(0.5f);
    EXPECT_EQ(orphaned, 0);
}

TEST_F(ExtensionsTest, AddListenerOnceRunsAtTheFirstRaisingOnly) {
    base::Event<> plain;
    base::Event<int> withValue;
    std::vector<int> seen;
    ExtensionMethods::AddListenerOnce(plain, [&] { seen.push_back(-1); });
    ExtensionMethods::AddListenerOnce(withValue, [&](int v) { seen.push_back(v); });
    plain.Invoke();
    plain.Invoke();
    withValue.Invoke(7);
    withValue.Invoke(8);
    // The -1 stands for the event without a value. A listener that stayed on would add a second -1
    // and an 8.
    EXPECT_THAT(seen, testing::ElementsAre(-1, 7));
}

TEST_F(ExtensionsTest, ADelayedSoundPlaysAfterItsDelay) {
    AudioClip clip = AudioClip::Named("curtain", 2.0f);
    ExtensionMethods::Play(clip, 0.5f);
    // The checks fall at 0.4 and 0.6 seconds, on either side of the delay, and the clip is long
    // enough to be still playing at the second.
    h.Advance(0.4f);
    EXPECT_FALSE(Playing(clip));
    h.Advance(0.2f);
    EXPECT_TRUE(Playing(clip));
}

TEST(ExtensionsWithoutAudio, ADelayedSoundWithoutAnAudioManagerAtTheCallNeverPlays) {
    testkit::GameHarness h;
    AudioClip clip = AudioClip::Named("curtain", 2.0f);
    ExtensionMethods::Play(clip, 0.5f);
    // The type of the second argument picks the overload: a float is a delay, a bool is the flag
    // that AudioManager::Play also takes.
    ExtensionMethods::Play(clip, false);
    // The manager appears well within the 0.5 second delay, yet the sound stays silent, because
    // the manager must exist when Play is called. The clip lasts 2 seconds, so it would still be
    // heard at the check.
    h.Boot();
    h.Advance(1.0f);
    EXPECT_FALSE(Playing(clip));
}

TEST(ExtensionMaps, TheFourMapsBetweenRanges) {
    using E = game::ExtensionMethods;
    struct Case {
        const char* name;
        float (*map)(float, float, float, float, float);
        float value, expected;
    };
    // From 0..10 onto 100..200.
    const Case cases[] = {
        {"Map", &E::Map, 2.5f, 125.0f},          {"Map past the end", &E::Map, 15.0f, 250.0f},
        {"MapClamped", &E::MapClamped, 15.0f, 200.0f}, {"MapClamped below", &E::MapClamped, -5.0f, 100.0f},
        {"MapInverse", &E::MapInverse, 2.5f, 175.0f},  {"MapInverse past", &E::MapInverse, 15.0f, 50.0f},
        {"MapClampedInverse", &E::MapClampedInverse, 15.0f, 100.0f},
        {"MapClampedInverse below", &E::MapClampedInverse, -5.0f, 200.0f},
    };
    // 2.5 is a quarter of 0..10, so Map gives 100 + 25 = 125 and MapInverse 200 - 25 = 175. At 15
    // the unclamped maps run past the range to 250 and 50, while the clamped ones stop at 200 and
    // 100.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.map(c.value, 0, 10, 100, 200), c.expected) << c.name;
    EXPECT_FLOAT_EQ(game::Mathf2::MapValue(2.5f, 0, 10, 100, 200), 125.0f);
}

TEST(ExtensionAngles, WrappingKeepsItsEdgesAndEndsForHugeOrEndlessAngles) {
    struct Case {
        float in, to0360, to180;
    };
    // Positive full turns stay at 360 and negative ones become 0, while the other form keeps both
    // 180 and -180. For -725.5, two turns leave -5.5, which becomes 354.5 in the range from 0. At
    // 1e30 a float is too coarse for subtracting 360 to change it, so a plain subtraction loop
    // would not end.
    const Case cases[] = {
        {360, 360, 0},   {-360, 0, 0},    {180, 180, 180},  {-180, 180, -180}, {540, 180, 180},
        {-540, 180, -180}, {725.5f, 5.5f, 5.5f}, {-725.5f, 354.5f, -5.5f}, {3600, 360, 0}, {-3600, 0, 0},
        {36000, 360, 0}, {-36000.25f, 359.75f, -0.25f}, {1e30f, std::fmod(1e30f, 360.0f), std::fmod(1e30f, 360.0f)},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ExtensionMethods::ClampAngle0360(c.in), c.to0360) << c.in;
        EXPECT_FLOAT_EQ(ExtensionMethods::ClampAngle_180(c.in), c.to180) << c.in;
    }
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(ExtensionMethods::ClampAngle0360(inf), inf) << "returns instead of looping for ever";
    // NaN compares unequal even to itself, so it needs isnan and not an equality check.
    EXPECT_TRUE(std::isnan(ExtensionMethods::ClampAngle_180(std::nanf(""))));
}

TEST_F(ExtensionsTest, ScreenPointsBecomeCanvasUnitsWithOneDivisorOnBothAxes) {
    canvas->SetScaleFactor(2.0f);
    h.Step();
    RectTransform* rect = canvas->rectTransform();
    // At scale 2 the offset of (100, 60) pixels from the centre becomes (50, 30). With true as the
    // last argument it comes back undivided.
    Vector2 p = ExtensionMethods::ScreenToCanvasPoint(rect, kCentre + Vector2(100, 60), false);
    EXPECT_FLOAT_EQ(p.x, 50.0f);
    EXPECT_FLOAT_EQ(p.y, 30.0f);
    p = ExtensionMethods::ScreenToCanvasPoint(rect, kCentre + Vector2(100, 60), true);
    EXPECT_FLOAT_EQ(p.x, 100.0f);
    EXPECT_FLOAT_EQ(p.y, 60.0f);
}

TEST_F(ExtensionsTest, TheAnchoredPathTweenWalksThePointsAndTargetsTheRectangle) {
    auto* card = Box("Card", {0, 0}, {50, 50});
    RectTransform* rt = card->rectTransform();
    // Both legs are 100 long, so with linear easing half the time ends at the corner (100, 0).
    // Another ease would move that point, and the tolerance of 4 allows for the frame steps.
    ExtensionMethods::DOAnchorPosPath(rt, {{100, 0, 0}, {100, 100, 0}}, 1.0f, PathType::Linear,
                                      game::PathMode::TopDown2D, 0)
        .SetEase(Ease::Linear);
    h.Advance(0.5f);
    EXPECT_NEAR(Anchored(card).x, 100.0f, 4.0f);
    EXPECT_NEAR(Anchored(card).y, 0.0f, 4.0f);
    h.Advance(0.6f);
    EXPECT_NEAR(Anchored(card).x, 100.0f, 0.01f);
    EXPECT_NEAR(Anchored(card).y, 100.0f, 0.01f);

    ExtensionMethods::DOAnchorPosPath(rt, {{0, 0, 0}}, 1.0f);
    // The first tween has already finished, so the one tween killed here is the path just started.
    EXPECT_EQ(Tweens::Kill(rt), 1) << "the rectangle is the tween's target";
}

TEST_F(ExtensionsTest, ALineSpansFromItsStartObjectToItsEndInCanvasUnits) {
    canvas->SetScaleFactor(2.0f);
    auto* from = Box("From", {-100, 0}, {10, 10});
    auto* go = Box("Rope", {0, 0}, {1, 8});
    // With the pivot at the middle of the left edge, the position is the start of the line, and
    // the width grows towards its end.
    go->rectTransform()->SetPivot({0.0f, 0.5f});
    auto* line = go->AddComponent<game::Line>()->Init(canvas->rectTransform());
    line->startTarget = from->transform();
    h.Step();
    Vector3 start = from->transform()->position();
    // The offset (300, 400) has length 500, which is 250 canvas units at scale 2, and its
    // direction is (0.6, 0.8). Just the width follows the distance; the height keeps its 8.
    line->endPos = {start.x + 300, start.y + 400};  // 500 pixels away
    h.Step();
    EXPECT_NEAR(go->transform()->position().x, start.x, 0.01f);
    EXPECT_NEAR(go->rectTransform()->sizeDelta().x, 250.0f, 0.01f) << "500 pixels at scale 2";
    EXPECT_FLOAT_EQ(go->rectTransform()->sizeDelta().y, 8.0f);
    Vector3 right = go->transform()->right();
    EXPECT_NEAR(right.x, 0.6f, 1e-4f);
    EXPECT_NEAR(right.y, 0.8f, 1e-4f);
}

TEST_F(ExtensionsTest, AnExplosionReportsItsEndAndRemovesItself) {
    auto* fx = GameObject::Create("Boom")->AddComponent<game::ExplosionFX>();
    // Taken before the explosion, since a Ref turns false once its object is destroyed, while the
    // plain pointer fx would be left dangling.
    Ref<GameObject> object = fx->gameObject();
    int exploded = 0;
    fx->OnExploded.AddListener([&] { ++exploded; });
    // Called directly to reach the end of the explosion without playing it. The step after it
    // gives the object time to be removed.
    fx->_InternalExploded();
    h.Step();
    EXPECT_EQ(exploded, 1);
    EXPECT_FALSE(object);
}

}  // namespace
