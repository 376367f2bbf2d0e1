/*
 * Runs one scene with two clip players on the test harness and checks when playing starts, ends
 * and loops. One object is built inactive and switched on later, so the test sees playback begin
 * with activation. The clip's event reaches the test through a list of strings that the bound
 * callback fills.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "testkit/core/EngineHarness.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class LegacyAnimationTest : public testing::Test {
protected:
    std::vector<std::string> calls;
    testkit::EngineHarness h;
};

TEST_F(LegacyAnimationTest, PlaysItsClipWhenEnabledUntilTheClipEnds) {
    h.scenes().Register("Shelf", [this] {
        auto* jar = GameObject::Create("jar");
        jar->SetActive(false);
        auto* anim = jar->AddComponent<Animation>();
        anim->clip = {"wobble", 0.5f};
        anim->clip.AddEvent(0.25f, "Clink", 3);
        anim->clips.push_back({"spin", 1.0f, true});
        anim->BindEvent("Clink", [this](int n) { calls.push_back("Clink:" + std::to_string(n)); });
        auto* still = GameObject::Create("still")->AddComponent<Animation>();
        still->clip = {"idle", 1.0f};
        still->playAutomatically = false;
    });
    h.LoadScene("Shelf");
    auto* anim = h.Get("jar").GetComponent<Animation>();
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FALSE(h.Get("still").GetComponent<Animation>()->isPlaying());

    h.Get("jar").SetActive(true);
    EXPECT_TRUE(anim->IsPlaying("wobble"));
    // Four steps reach 0.4 s of the 0.5 s clip and pass the event at 0.25 s; the fifth step ends
    // it.
    h.Steps(4, 0.1f);
    EXPECT_TRUE(anim->isPlaying());
    h.Step(0.1f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_THAT(calls, ElementsAre("Clink:3"));

    EXPECT_TRUE(anim->Play("spin"));
    h.Steps(30, 0.1f);
    EXPECT_TRUE(anim->IsPlaying("spin")) << "a looping clip plays on";
    EXPECT_FALSE(anim->Play("fly"));
    EXPECT_TRUE(anim->IsPlaying("spin"));

    anim->SetEnabled(false);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FALSE(anim->Play());
    // Enabling again plays the default clip, not "spin", which was running when the component was
    // disabled.
    anim->SetEnabled(true);
    EXPECT_TRUE(anim->IsPlaying("wobble"));
}

}  // namespace
