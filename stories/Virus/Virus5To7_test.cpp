// Virus levels 5 to 7: the antidote fed in order, the sprayed parcel and the falling rounds.
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "stories/Virus/VirusLevelTest.h"

namespace {

using virustest::VirusLevelTest;

float ScaleOf(const char* name, testkit::GameHarness& h) { return h.Get(name).transform()->localScale().x; }

TEST_F(VirusLevelTest, Virus5OutOfOrderTheVirusSwallowsTheAntidoteAndAllStartsOverInPlace) {
    Open(5);
    const engine::Vector2 start = At("Antidote");
    const float virus2Y = At("virus2").y;
    Play("drag Antidote virus1\n");
    h.Advance(1.0f);
    EXPECT_FLOAT_EQ(ScaleOf("virus1", h), 0.0f);
    EXPECT_NEAR(ScaleOf("Antidote", h), 0.7f, 0.001f);
    EXPECT_EQ(Played("virus5_eat"), 1);
    // A swallowed virus is gone for good.
    Play("drag Antidote 540,960\ndrag Antidote virus1\n");
    h.Advance(0.5f);
    EXPECT_EQ(Played("virus5_eat"), 1);
    EXPECT_NEAR(ScaleOf("Antidote", h), 0.7f, 0.001f);
    // The careless jump from 1 to 3.
    Play("drag Antidote virus3\n");
    EXPECT_EQ(Played("virus5_eat"), 1);
    EXPECT_FALSE(h.Get("Antidote").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_EQ(Effect(), nullptr) << "the cross once the antidote has vanished";
    ASSERT_TRUE(EffectCame(1.0f));
    EXPECT_TRUE(Shown("Wrong(Clone)"));
    EXPECT_NEAR(ScaleOf("Antidote", h), 0.0f, 0.001f);
    EXPECT_LT((At("Antidote") - At("virus3")).magnitude(), 30.0f) << "swallowed where the virus floats";
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 5.0f));
    h.Step();
    EXPECT_EQ(h.ActiveSceneName(), "Virus5") << "no reload";
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    EXPECT_EQ(At("Antidote"), start);
    EXPECT_FLOAT_EQ(ScaleOf("Antidote", h), 0.4f);
    for (const char* virus : {"virus1", "virus2", "virus3", "virus4"}) EXPECT_FLOAT_EQ(ScaleOf(virus, h), 1.0f) << virus;
    // The viruses bob on: up to 25 above where they float, and back.
    float low = 1e9f, high = -1e9f;
    h.RunUntil([&] {
        low = std::min(low, At("virus2").y);
        high = std::max(high, At("virus2").y);
        return false;
    }, 2.5f);
    EXPECT_GE(low, virus2Y - 25.01f);
    EXPECT_GT(high - low, 20.0f);
    EXPECT_LE(high - low, 25.01f);
    Solve();
    EXPECT_TRUE(PassedOnce());
}

// In order the antidote grows after each virus to the scale of its row; the win comes a second
// after the last growth has ended.
TEST_F(VirusLevelTest, Virus5TheAntidoteGrowsWithEachVirusInOrder) {
    Open(5);
    struct Row {
        const char* virus;
        float scale;
        float seconds;
    };
    const Row rows[] = {{"virus1", 0.7f, 0.7f}, {"virus2", 1.0f, 1.0f}, {"virus3", 1.3f, 1.0f}, {"virus4", 1.6f, 1.0f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.virus);
        Play(std::string("drag Antidote ") + r.virus + "\n");
        EXPECT_LT(ScaleOf("Antidote", h), r.scale) << "still growing";
        ASSERT_TRUE(h.RunUntil([&] { return std::abs(ScaleOf("Antidote", h) - r.scale) < 0.001f; }, r.seconds));
        EXPECT_FLOAT_EQ(ScaleOf(r.virus, h), 0.0f);
    }
    EXPECT_EQ(Played("virus5_eat"), 4);
    EXPECT_TRUE(StillUndecided(0.9f));
    EXPECT_TRUE(EffectCame(0.3f));
    EXPECT_TRUE(PassedOnce());
}

TEST_F(VirusLevelTest, Virus6AnUnsprayedParcelHandedOverFailsAndReloads) {
    Open(6);
    EXPECT_FALSE(Shown("Parcel"));
    Play("tap DoorButton\n");
    EXPECT_TRUE(Shown("Parcel"));
    EXPECT_TRUE(Shown("DoorOpen"));
    EXPECT_FALSE(Shown("DoorClosed"));
    Play("tap DoorButton\n");
    EXPECT_EQ(Played("virus6_door"), 1) << "the door opens once";
    Play("drag Parcel guy\n");
    EXPECT_TRUE(Restarted());
    EXPECT_FALSE(Shown("Parcel"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
}

TEST_F(VirusLevelTest, Virus6SprayedTheParcelIsSafeToHandOverAndTheSprayIsSpent) {
    Open(6);
    const engine::Vector2 sprayAt = At("spray");
    Play("tap DoorButton\nwaitfor Parcel\n");
    const engine::Vector2 parcelAt = At("Parcel");
    Play("drag spray Parcel\n");
    EXPECT_FALSE(Shown("spray"));
    // The parcel stays put while it is being cleaned.
    Play("drag Parcel guy\n");
    EXPECT_EQ(At("Parcel"), parcelAt);
    EXPECT_EQ(Effect(), nullptr);
    Play("waitfor spray\n");
    EXPECT_EQ(At("spray"), sprayAt);
    EXPECT_FALSE(h.Get("spray").GetComponent<engine::Collider2D>()->enabled());
    Play("drag spray 540,200\n");
    EXPECT_EQ(At("spray"), sprayAt) << "used once, the spray does not move again";
    Play("drag Parcel guy\n");
    EXPECT_TRUE(EffectCame(0.2f)) << "the tick at once";
    EXPECT_TRUE(Shown("Correct(Clone)"));
    EXPECT_TRUE(PassedOnce());
}

const char* const kRound[3][3] = {{"virusGreen", "Banana", "Apple"}, {"chocolate", "Carrot", "Milk"},
                                  {"virusBlue", "Orange", "virusRed"}};

bool ImageOn(testkit::GameHarness& h, const char* name) { return h.Get(name).GetComponent<engine::Image>()->enabled(); }

// Each round's three things come down three different chutes; the third round's start 1.5 s
// apart, and the level is won when the last of them lands, caught or not.
TEST_F(VirusLevelTest, Virus7RoundsComeDownDifferentChutesAndTheLastLandingWins) {
    Open(7);
    auto chutesOf = [&](int round) {
        std::set<float> xs;
        for (const char* name : kRound[round]) xs.insert(At(name).x);
        return xs;
    };
    const std::set<float> all{-330.0f, 0.0f, 330.0f};
    EXPECT_EQ(chutesOf(0), all);
    Play("drag Guy Apple\n");
    EXPECT_TRUE(Shown("Round1"));
    Play("waitfor Round2\n");
    EXPECT_FALSE(ImageOn(h, "Apple"));
    EXPECT_TRUE(ImageOn(h, "Banana")) << "only what falls on him is caught";
    EXPECT_EQ(Played("virus7_healthy"), 1);
    EXPECT_EQ(chutesOf(1), all);
    Play("drag Guy Milk\nwaitfor Round3\n");
    EXPECT_EQ(chutesOf(2), all);
    // He stands clear of all three chutes: nothing of round 3 is caught.
    Play("drag Guy 1040,300\n");
    // Round 3: one falls at once, the next 1.5 s later, the last after 3 s.
    auto falling = [&] {
        int n = 0;
        for (const char* name : kRound[2]) n += At(name).y < 800.0f;
        return n;
    };
    h.Advance(0.5f);
    EXPECT_EQ(falling(), 1);
    h.Advance(1.5f);
    EXPECT_EQ(falling(), 2);
    // The last starts at 3 s and lands 4.8 s later: the win then, nothing caught.
    EXPECT_TRUE(StillUndecided(5.0f));
    EXPECT_TRUE(EffectCame(0.6f));
    EXPECT_TRUE(ImageOn(h, "Orange"));
    EXPECT_TRUE(PassedOnce());
}

TEST_F(VirusLevelTest, Virus7CatchingAVirusOrChocolateFailsAndStopsTheFall) {
    struct Case {
        const char* script;
        const char* harmful;
        int healthy;  // healthy things caught before
    };
    const Case cases[] = {{"drag Guy virusGreen\n", "virusGreen", 0},
                          {"drag Guy Apple\nwaitfor Round2\ndrag Guy chocolate\n", "chocolate", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.harmful);
        Open(7);
        Play(c.script);
        ASSERT_TRUE(EffectCame(6.0f));
        EXPECT_TRUE(Shown("Wrong(Clone)"));
        EXPECT_FALSE(h.Get(c.harmful).GetComponent<engine::Collider2D>()->enabled()) << "caught once";
        EXPECT_TRUE(ImageOn(h, c.harmful)) << "it does not vanish as food does";
        EXPECT_EQ(Played("virus7_healthy"), c.healthy);
        EXPECT_FALSE(h.Get("Guy").GetComponent<game::DraggableItem>()->enabled());
        const float y = At(c.harmful).y;
        h.Advance(0.5f);
        EXPECT_EQ(At(c.harmful).y, y) << "nothing falls on";
        EXPECT_TRUE(Restarted());
    }
}

// The careless catch: a healthy thing of round 1, but not its last; the last falls uncaught.
TEST_F(VirusLevelTest, Virus7TheLastOfARoundLetFallFails) {
    Open(7);
    Play("drag Guy Banana\n");
    ASSERT_TRUE(h.RunUntil([&] { return !ImageOn(h, "Banana"); }, 6.0f));
    EXPECT_EQ(Played("virus7_healthy"), 1);
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_TRUE(Restarted(8.0f));
    Solve();
    EXPECT_TRUE(PassedOnce(12.0f));
}

}  // namespace
