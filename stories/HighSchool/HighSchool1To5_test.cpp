#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/AutoDestroySelf.h"
#include "game/kit/DraggableItem.h"
#include "stories/HighSchool/HighSchool1.h"
#include "stories/HighSchool/HighSchool3.h"
#include "stories/HighSchool/HighSchoolLevelTest.h"

namespace {

using highschooltest::HighSchoolLevelTest;

// ---- HighSchool1: the bag and the hairband

TEST_F(HighSchoolLevelTest, HighSchool1PackedAndDressedWinsAndStartsTheStory) {
    Open(1);
    EXPECT_TRUE(Sent("c_start_story_highschool"));
    Solve();
    EXPECT_TRUE(Shown("BagReady"));
    EXPECT_FALSE(Shown("BagOpen"));
    EXPECT_TRUE(Shown("MeganHeadAfter"));
    EXPECT_FALSE(Shown("MeganHead"));
    EXPECT_FALSE(Shown("Hairband"));
    EXPECT_EQ(Played("highschool1_snap"), 2);
    EXPECT_EQ(Played("highschool1_yerlesme"), 1);
    EXPECT_EQ(Played("highschool1_toka"), 1);
    h.Advance(1.4f);
    EXPECT_EQ(Effect(), nullptr) << "the tick waits 1.5 s";
    EXPECT_TRUE(EffectCame(0.2f));
    EXPECT_TRUE(Passed());
}

// The two tasks in either order: the one finished second wins; either alone does not.
TEST_F(HighSchoolLevelTest, HighSchool1BothTasksInEitherOrder) {
    const std::string books = "drag Book1 BagOpen\ndrag Book2 BagOpen\ndrag Book3 BagOpen\n";
    const std::string band = "drag Hairband MeganHead\n";
    for (const auto& [first, second] : {std::pair{books, band}, std::pair{band, books}}) {
        SCOPED_TRACE(first);
        Open(1);
        Play(first);
        EXPECT_TRUE(StillUndecided(2.0f)) << "one task alone";
        Play(second);
        EXPECT_TRUE(Passed());
    }
}

// A book is taken only closer than 100 units to the bag; one left out keeps the bag open.
TEST_F(HighSchoolLevelTest, HighSchool1ABookGoesInOnlyCloserThanAHundred) {
    struct Case {
        float off;
        bool taken;
    };
    for (const Case c : {Case{100.0f, false}, Case{101.0f, false}, Case{99.5f, true}, Case{0.0f, true}}) {
        SCOPED_TRACE(c.off);
        Open(1);
        PlaceAt("Book1", "BagOpen", {c.off, 0.0f});
        Release("Book1");
        EXPECT_EQ(Shown("Book1"), !c.taken);
    }
    Open(1);
    Play("drag Hairband MeganHead\ndrag Book1 BagOpen\ndrag Book2 BagOpen\n");
    EXPECT_TRUE(Shown("BagOpen"));
    EXPECT_FALSE(Shown("BagReady"));
    EXPECT_TRUE(StillUndecided(2.0f)) << "two books of three";
}

// The hairband must reach Megan's head; dropped short it stays where it was let go.
TEST_F(HighSchoolLevelTest, HighSchool1TheHairbandOnlyOnHerHead) {
    Open(1);
    PlaceAt("Hairband", "MeganHead", {0.0f, -100.0f});
    Release("Hairband");
    EXPECT_TRUE(Shown("Hairband"));
    EXPECT_TRUE(Shown("MeganHead"));
    PlaceAt("Hairband", "MeganHead", {60.0f, -60.0f});
    Release("Hairband");
    EXPECT_FALSE(Shown("Hairband"));
    EXPECT_TRUE(Shown("MeganHeadAfter"));
}

// ---- HighSchool2: the steamed mirror

TEST_F(HighSchoolLevelTest, HighSchool2HotWaterSteamsTheMirrorAndReginaLeaves) {
    Open(2);
    const engine::Vector2 exit = World("ReginaLastPos");
    Play("swipe Arrow right 150\ntap Faucet\n");
    EXPECT_TRUE(Shown("FaucetWater"));
    EXPECT_EQ(Played("highschool2_faucet"), 1);
    h.Advance(0.9f);
    EXPECT_FALSE(Shown("Water")) << "the basin fills 1 s after the faucet opens";
    h.Advance(0.2f);
    EXPECT_TRUE(Shown("Water"));
    EXPECT_FALSE(Shown("Fog")) << "the steam a second later";
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Fog"); }, 1.1f));
    EXPECT_EQ(Played("highschool2_steam"), 1);
    h.Advance(1.05f);
    EXPECT_TRUE(Shown("ReginaWalking"));
    EXPECT_FALSE(Shown("Regina"));
    EXPECT_FALSE(Shown("MirrorReflection"));
    EXPECT_EQ(Played("highschool2_laugh"), 1);
    h.Advance(4.0f);
    EXPECT_NEAR(World("ReginaWalking").x, exit.x, 1.0f);
    EXPECT_TRUE(StillUndecided(1.3f)) << "the win call 4 s after she sets off, the tick 1.5 s later";
    EXPECT_TRUE(EffectCame(0.4f));
    // Once the steam has begun the arrow and the faucet do nothing.
    const engine::Vector2 arrow = World("Arrow");
    Play("swipe Arrow left 150\ntap Faucet\n");
    EXPECT_EQ(World("Arrow"), arrow);
    EXPECT_EQ(Played("highschool2_shift"), 1);
    EXPECT_TRUE(Shown("FaucetWater"));
    EXPECT_TRUE(Passed());
}

// However the arrow and the faucet are worked, hot running water starts the steam once, and
// only hot running water does.
TEST_F(HighSchoolLevelTest, HighSchool2OnlyHotRunningWaterSteams) {
    struct Case {
        const char* name;
        const char* moves;
        bool steams;
    };
    const Case cases[] = {
        {"cold water", "tap Faucet\nwait 1.5\n", false},
        {"cold, then the arrow to hot", "tap Faucet\nwait 1.5\nswipe Arrow right 150\n", true},
        {"hot, then back to cold within the second", "swipe Arrow right 150\ntap Faucet\nswipe Arrow left 150\n", false},
        {"opened and shut within the second", "swipe Arrow right 150\ntap Faucet\ntap Faucet\n", false},
        {"the arrow alone", "swipe Arrow right 150\n", false},
        {"flipped about with the water on",
         "tap Faucet\nswipe Arrow right 150\nswipe Arrow left 150\nswipe Arrow right 150\ntap Faucet\ntap Faucet\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(2);
        const int steam = Played("highschool2_steam");
        Play(c.moves);
        h.Advance(3.0f);
        EXPECT_EQ(Shown("Fog"), c.steams);
        EXPECT_EQ(Played("highschool2_steam") - steam, c.steams ? 1 : 0);
        if (c.steams) {
            EXPECT_TRUE(Passed(12.0f));
            EXPECT_EQ(Played("highschool2_steam") - steam, 1);
        } else {
            EXPECT_TRUE(StillUndecided(6.0f));
        }
    }
}

// ---- HighSchool3: the bus

TEST_F(HighSchoolLevelTest, HighSchool3SkatedOntoTheBusInTime) {
    Open(3);
    auto* engineSound = h.Get("Bus").GetComponent<engine::AudioSource>();
    engineSound->Play();
    Solve();
    EXPECT_TRUE(Shown("JackOnBus"));
    EXPECT_FALSE(Shown("Jack"));
    EXPECT_EQ(h.Get("JackOnBus").transform()->parent(), h.Get("Bus").transform());
    EXPECT_FALSE(engineSound->isPlaying());
    EXPECT_EQ(Played("highschool3_yerlesme"), 2);
    EXPECT_EQ(Played("highschool3_bus_off"), 1);
    EXPECT_EQ(Played("highschool3_jack_yes"), 1);
    EXPECT_TRUE(Passed());
}

// Swiping Jack does nothing before both skates are on; a covered foot takes no second skate.
TEST_F(HighSchoolLevelTest, HighSchool3BothSkatesFirstEachOnItsOwnFoot) {
    Open(3);
    const engine::Vector2 jack = World("Jack");
    Play("swipe Jack right 250\n");
    h.Advance(1.0f);
    EXPECT_EQ(World("Jack"), jack);
    EXPECT_EQ(Played("highschool3_skate"), 0);
    Play("drag Roller1 Foot1\n");
    EXPECT_TRUE(Shown("FootRoller1"));
    EXPECT_FALSE(Shown("Foot1"));
    PlaceAt("Roller2", "FootRoller1");
    Release("Roller2");
    EXPECT_TRUE(Shown("Roller2")) << "the covered foot is skipped";
    EXPECT_FALSE(Shown("FootRoller2"));
    Play("swipe Jack right 250\n");
    h.Advance(1.0f);
    EXPECT_FALSE(Shown("JackOnBus"));
    Play("drag Roller2 Foot2\nwait 0.9\nswipe Jack right 250\n");
    EXPECT_TRUE(Passed());
}

// A skate goes on a foot only closer than 50 units; Jack rides off 0.8 s after the swipe and the
// win call comes 1.2 s after he is aboard.
TEST_F(HighSchoolLevelTest, HighSchool3ASkateFitsCloserThanFiftyAndTheRideTakesItsTime) {
    for (const auto& [off, fits] : {std::pair{50.0f, false}, std::pair{49.5f, true}}) {
        SCOPED_TRACE(off);
        Open(3);
        PlaceAt("Roller1", "Foot2", {0.0f, off});
        Release("Roller1");
        EXPECT_EQ(Shown("FootRoller2"), fits);
        EXPECT_EQ(Shown("Roller1"), !fits);
    }
    Open(3);
    Play("drag Roller1 Foot1\ndrag Roller2 Foot2\nwait 0.9\nswipe Jack right 250\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("JackOnBus"); }, 1.0f));
    h.Advance(2.6f);
    EXPECT_EQ(Effect(), nullptr) << "1.2 s, then the tick's 1.5 s";
    EXPECT_TRUE(EffectCame(0.3f));
}

// The bus leaves after 30 s: the cross, then the level as at its start in the same scene, and
// the next 30 s begin; it can still be won, and it can be lost again.
TEST_F(HighSchoolLevelTest, HighSchool3TheBusLeavingStartsTheLevelOverInPlace) {
    Open(3);
    const engine::Vector2 bus = World("Bus");
    const engine::Vector2 jack = World("Jack");
    const engine::Vector2 roller = World("Roller1");
    Play("drag Roller1 Foot1\ndrag Roller2 Foot2\n");
    h.Advance(29.0f);
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_NEAR(World("Bus").x, bus.x + 500.0f * 29.5f / 30.0f, 25.0f);
    // A menu animating over the level while it starts over goes on with it.
    engine::Tween menu = engine::Tweens::Scale(h.Get("LevelBottomPanel").transform(), 1.2f, 30.0f);
    ASSERT_TRUE(ResetInPlace(2.0f));
    EXPECT_TRUE(menu.IsActive());
    EXPECT_NEAR(World("Bus").x, bus.x, 2.0f);
    EXPECT_EQ(World("Jack"), jack);
    EXPECT_EQ(World("Roller1"), roller);
    for (const char* shown : {"Roller1", "Roller2", "Foot1", "Foot2"}) EXPECT_TRUE(Shown(shown)) << shown;
    EXPECT_FALSE(Shown("FootRoller1"));
    EXPECT_FALSE(testkit::LevelOf<game::HighSchool3>().isDone1);
    Play("swipe Jack right 250\n");
    EXPECT_FALSE(Shown("JackOnBus")) << "after a reset the swipe needs the skates again";
    h.Advance(20.0f);
    EXPECT_EQ(Effect(), nullptr) << "the bus waits its whole 30 s again";
    EXPECT_TRUE(ResetInPlace(11.0f));
    Solve();
    EXPECT_TRUE(Passed());
}

// While the cross shows the level takes no input: Jack on skates swiped then does not catch the
// bus that has already gone (which would win and then start over under the tick).
TEST_F(HighSchoolLevelTest, HighSchool3NoInputWhileTheCrossShows) {
    Open(3);
    Play("drag Roller1 Foot1\ndrag Roller2 Foot2\n");
    ASSERT_TRUE(EffectCame(31.0f));
    Play("swipe Jack right 250\n");
    h.Advance(1.0f);
    EXPECT_FALSE(Shown("JackOnBus"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 3.0f));
    h.Step();
    EXPECT_TRUE(Shown("Foot1")) << "the reset came";
    Solve();
    EXPECT_TRUE(Passed());
}

// ---- HighSchool4: friends

TEST_F(HighSchoolLevelTest, HighSchool4EachFriendToItsOwnCrowd) {
    Open(4);
    Solve();
    EXPECT_TRUE(Shown("JackFaceHappy"));
    EXPECT_TRUE(Shown("ReginaFaceHappy"));
    EXPECT_NEAR(World("JackFriend1").x, World("JackFriendPos1").x, 0.5f);
    EXPECT_NEAR(World("ReginaFriend2").y, World("ReginaFriendPos2").y, 0.5f);
    // Switched off in its own drop handler, each placed friend is placed once.
    EXPECT_EQ(Played("highschool4_yerlesme"), 4);
    EXPECT_TRUE(Passed());
}

// Where a friend is let go: only at its own crowd's leader (the owner first, even near Megan);
// at the other leader or Megan it goes back, and at Megan she pulls a face for 1 s.
TEST_F(HighSchoolLevelTest, HighSchool4WhereAFriendIsLetGo) {
    struct Case {
        const char* item;
        const char* at;
        engine::Vector2 off;
        bool placed;
        bool meganAnnoyed;
    };
    const Case cases[] = {
        {"JackFriend1", "Jack", {149.0f, 0.0f}, true, false},
        {"JackFriend1", "Jack", {150.0f, 0.0f}, false, false},
        {"JackFriend1", "Regina", {}, false, false},
        {"ReginaFriend1", "Jack", {}, false, false},
        {"ReginaFriend2", "Regina", {0.0f, 120.0f}, true, false},
        {"JackFriend2", "Megan", {99.0f, 0.0f}, false, true},
        {"JackFriend2", "Megan", {100.0f, 0.0f}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " at " + c.at);
        Open(4);
        const engine::Vector2 start = World(c.item);
        PlaceAt(c.item, c.at, c.off);
        Release(c.item);
        auto* drag = h.Get(c.item).GetComponent<game::DraggableItem>();
        EXPECT_EQ(!drag->enabled(), c.placed);
        EXPECT_EQ(Shown("MeganFaceAnnoyed"), c.meganAnnoyed);
        h.Advance(0.9f);
        EXPECT_EQ(Shown("MeganFaceAnnoyed"), c.meganAnnoyed) << "her face for 1 s";
        h.Advance(0.2f);
        EXPECT_FALSE(Shown("MeganFaceAnnoyed"));
        EXPECT_TRUE(Shown("MeganFace"));
        if (!c.placed) {
            EXPECT_NEAR(engine::Vector2::Distance(World(c.item), start), 0.0f, 1.0f) << "sent back";
        }
    }
    // Owner first: a friend within reach of Jack and of Megan sits with Jack.
    Open(4);
    h.Get("Megan").transform()->SetPosition(h.Get("Jack").transform()->position() + engine::Vector3{60, 0, 0});
    PlaceAt("JackFriend1", "Jack", {30.0f, 0.0f});
    Release("JackFriend1");
    EXPECT_FALSE(h.Get("JackFriend1").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_FALSE(Shown("MeganFaceAnnoyed"));
}

// Three friends placed of four is not a win; a crowd complete changes its leader's face.
TEST_F(HighSchoolLevelTest, HighSchool4ThreeOfFourIsNoWin) {
    Open(4);
    const int topIndex = h.Get("JackFriend2").transform()->parent()->childCount() - 1;
    Play("drag JackFriend1 Jack\ndrag JackFriend2 Jack\ndrag ReginaFriend1 Regina\n");
    EXPECT_TRUE(Shown("JackFaceHappy"));
    EXPECT_FALSE(Shown("ReginaFaceHappy"));
    EXPECT_EQ(h.Get("JackFriend2").transform()->GetSiblingIndex(), topIndex) << "drawn on top while dragged";
    EXPECT_TRUE(StillUndecided(2.5f));
    Play("drag ReginaFriend2 Regina\n");
    EXPECT_TRUE(Shown("ReginaFaceHappy"));
    EXPECT_TRUE(Passed());
}

// ---- HighSchool5: the banana

TEST_F(HighSchoolLevelTest, HighSchool5TheBananaInHerWay) {
    Open(5);
    Solve();
    EXPECT_TRUE(Shown("MeganFallen"));
    EXPECT_FALSE(Shown("Megan"));
    EXPECT_EQ(World("MeganFallen"), World("Megan"));
    EXPECT_EQ(Played("highschool5_fall"), 1);
    EXPECT_EQ(Played("highschool5_bin"), 1);
    EXPECT_TRUE(Passed());
}

// Her walk ending starts the level over in place: Megan, the banana and the lid back, the whole
// 6 s walk again, the bin's sound once a scene; then it can still be won.
TEST_F(HighSchoolLevelTest, HighSchool5AWalkThatEndsStartsOverInPlace) {
    Open(5);
    const engine::Vector2 megan = World("Megan"), banana = World("banana"), lid = World("Lid");
    Play("drag Lid 960,1700 0.3\ndrag banana 540,1700 0.3\n");
    EXPECT_EQ(Played("highschool5_yerlesme"), 1);
    h.Advance(4.0f);
    EXPECT_EQ(Effect(), nullptr) << "6 s of walking";
    ASSERT_TRUE(ResetInPlace(2.5f));
    // She set off again in the frame of the reset, as in the level's first frame.
    EXPECT_NEAR(World("Megan").x, megan.x, 8.0f);
    EXPECT_EQ(World("Megan").y, megan.y);
    EXPECT_EQ(World("banana"), banana);
    EXPECT_EQ(World("Lid"), lid);
    h.Advance(5.7f);
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_TRUE(ResetInPlace(0.5f));
    Play("drag Lid 960,1700 0.3\n");
    EXPECT_EQ(Played("highschool5_bin"), 1) << "once a scene";
    Solve();
    EXPECT_TRUE(Passed());
}

// Only the thing named "banana" makes her fall.
TEST_F(HighSchoolLevelTest, HighSchool5OnlyTheBananaTripsHer) {
    for (const char* name : {"Banana", "bananas", "peel"}) {
        SCOPED_TRACE(name);
        Open(5);
        h.Get("banana").SetName(name);
        Play(std::string("drag Lid 960,1700 0.3\ndrag ") + name + " 840,660 0.3\n");
        h.Advance(3.0f);
        EXPECT_FALSE(Shown("MeganFallen"));
        EXPECT_TRUE(ResetInPlace(3.0f));
    }
}

// While the cross shows nothing can be dragged: the peel dropped in her way then makes no fall.
TEST_F(HighSchoolLevelTest, HighSchool5NoInputWhileTheCrossShows) {
    Open(5);
    Play("drag Lid 960,1700 0.3\n");
    ASSERT_TRUE(EffectCame(7.0f));
    Play("drag banana Megan 0.3\n");
    h.Advance(0.5f);
    EXPECT_FALSE(Shown("MeganFallen"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
}

}  // namespace
