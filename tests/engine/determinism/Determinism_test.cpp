/*
 * Plays the same scripted input over the same scene twice, each time in a fresh harness, and
 * requires the two lists of hashes to match. The driver calls back with a time step; the callback
 * steps the engine and then hashes the world, so each entry describes the state after one frame.
 * Comparing whole lists instead of final states makes a failure name the first frame that differs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "testkit/core/EngineHarness.h"
#include "testkit/core/InputDriver.h"
#include "testkit/core/LevelSizedScene.h"

using namespace engine;

namespace {

// FNV-1a over every object's world position, rotation and scale, in creation order.
std::uint64_t StateHash() {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](float f) {
        std::uint32_t bits;
        // Hashing the raw bits keeps the check exact: 0.0f and -0.0f compare equal as floats but
        // hash differently.
        std::memcpy(&bits, &f, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            h ^= (bits >> (8 * i)) & 0xFF;
            h *= 1099511628211ull;
        }
    };
    for (const auto& go : Engine::Current().world().objects()) {
        Transform* t = go->transform();
        Vector3 p = t->position(), s = t->lossyScale();
        Quaternion q = t->rotation();
        for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z}) mix(f);
    }
    return h;
}

std::vector<std::uint64_t> PlayBusyScene() {
    testkit::EngineHarness h;
    h.scenes().Register("Busy", [] { testkit::LevelSizedScene::Build(); });
    h.LoadScene("Busy");
    std::vector<std::uint64_t> hashes;
    testkit::InputDriver drive([&](float dt) {
        h.Step(dt);
        hashes.push_back(StateHash());
    }, testkit::kFrame);
    drive.Hold(Vector2(100, 100), 0.5f);
    drive.Drag("Deco40", Vector2(200, 1500), 0.5f);
    drive.Tap("Box3");
    drive.Hold(Vector2(100, 100), 2.0f);
    return hashes;
}

TEST(DeterminismTest, TheSameSceneAndInputGiveTheSameStateFrameByFrame) {
    auto first = PlayBusyScene();
    auto second = PlayBusyScene();
    ASSERT_GT(first.size(), 150u);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i;
    // A scene that stood still would match itself trivially, so the run must end in another state
    // than it began.
    EXPECT_NE(first.front(), first.back()) << "the scene moves";
}

}  // namespace
