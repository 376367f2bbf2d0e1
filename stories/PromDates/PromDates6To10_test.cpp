#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/LevelBase.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/PinchableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDates7.h"
#include "stories/PromDates/PromDates8.h"
#include "stories/PromDates/PromDates9.h"
#include "stories/PromDates/PromDates10.h"
#include "stories/PromDates/PromDatesLevelTest.h"

namespace {

using promdatestest::PromDatesLevelTest;

void SetScale(engine::GameObject& go, float s) { go.transform()->SetLocalScale({s, s, 1.0f}); }

// ---- PromDates6: the shot at the hoop

TEST_F(PromDatesLevelTest, PromDates6TheBiggerHoopTakesTheBall) {
    Open(6);
    Play("pinch Hoop 100 300\n");
    EXPECT_EQ(Played("promdates6_bulut_appear"), 1);
    EXPECT_GT(h.Get("Hoop").transform()->localScale().x, 1.0f);
    Play("swipe Jack up 250\n");
    EXPECT_EQ(Played("promdates6_swish"), 1);
    EXPECT_TRUE(On("HoopFrontImage"));
    EXPECT_EQ(h.Get("HoopFrontImage").transform()->localScale(), h.Get("Hoop").transform()->localScale());
    EXPECT_FALSE(h.Get("Hoop").GetComponent<game::PinchableItem>()->enabled()) << "the hoop keeps its size";
    // The win call 2.5 s after the throw, the tick 1.5 s later.
    h.Advance(3.7f);
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_TRUE(Shown("JackWin"));
    EXPECT_TRUE(Shown("TiffanyHappy"));
    EXPECT_FALSE(Shown("TiffanyLying"));
    EXPECT_EQ(Played("promdates6_bug_appear"), 1);
    EXPECT_EQ(Played("promdates6_laugh"), 1);
    EXPECT_TRUE(EffectCame(0.6f));
    EXPECT_TRUE(Passed());
}

// The hoop's size when Jack throws decides: only larger than its own size takes the ball.
TEST_F(PromDatesLevelTest, PromDates6OnlyAHoopAboveItsSizeScores) {
    struct Case {
        float scale;
        bool scores;
    };
    for (const Case c : {Case{0.7f, false}, Case{1.0f, false}, Case{1.02f, true}, Case{1.5f, true}}) {
        SCOPED_TRACE(c.scale);
        Open(6);
        SetScale(h.Get("Hoop"), c.scale);
        Play("swipe Jack up 250\n");
        if (c.scores) {
            EXPECT_TRUE(Passed());
            continue;
        }
        // Three bounces, the second knocks Tiffany down; the fail call after the last.
        h.Advance(2.1f);
        EXPECT_TRUE(Shown("TiffanyLying"));
        EXPECT_TRUE(On("JackSadFace"));
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
        EXPECT_TRUE(Lost(1.2f));
        h.Advance(0.9f);
        EXPECT_EQ(Effect(), nullptr) << "the cross a second after the last bounce";
        EXPECT_TRUE(Restarted());
    }
}

// A miss is decided at the throw: pinching the hoop bigger afterwards does not save it; the
// reload can then be won.
TEST_F(PromDatesLevelTest, PromDates6PinchingAfterTheThrowIsTooLate) {
    Open(6);
    Play("swipe Jack up 250\nswipe Jack up 250\n");
    EXPECT_EQ(Played("promdates6_swish"), 1) << "one throw";
    Play("pinch Hoop 100 300\n");
    EXPECT_FALSE(On("HoopFrontImage"));
    EXPECT_TRUE(Lost(4.0f));
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// ---- PromDates7: the potion

class PromDates7Test : public PromDatesLevelTest {
protected:
    // Minerals into the tube, one after another once the tube has swallowed the last.
    void Pour(const std::vector<const char*>& minerals) {
        for (const char* m : minerals) {
            PlaceAt(m, "Tube");
            h.Advance(0.6f);
        }
    }
    game::PromDates7& L() { return LevelOf<game::PromDates7>(); }
};

TEST_F(PromDates7Test, TwoThreeAndTwoTurnThePotionPurple) {
    Open(7);
    Solve();
    EXPECT_TRUE(Shown("PurpleTube"));
    EXPECT_FALSE(Shown("Tube"));
    EXPECT_FALSE(Shown("OrangeCloud"));
    EXPECT_TRUE(On("FaceHappy"));
    EXPECT_EQ(Played("promdates7_potion_change_color"), 1);
    EXPECT_EQ(Played("promdates7_birlesme"), 7);
    EXPECT_TRUE(Passed());
}

// The seventh mineral decides; six of any kind decide nothing, and one wrong kind anywhere in
// the seven explodes, also when the first six were right.
TEST_F(PromDates7Test, TheSeventhMineralDecidesTheMix) {
    struct Case {
        const char* name;
        std::vector<const char*> minerals;
        bool wins;
    };
    const Case cases[] = {
        {"right, mixed order", {"mineral2", "mineral1", "mineral3", "mineral2", "mineral1", "mineral3", "mineral2"}, true},
        {"six right, a wrong seventh", {"mineral1", "mineral1", "mineral2", "mineral2", "mineral2", "mineral3", "mineral1"}, false},
        {"three, three, one", {"mineral1", "mineral1", "mineral1", "mineral2", "mineral2", "mineral2", "mineral3"}, false},
        {"three, two, two", {"mineral1", "mineral2", "mineral1", "mineral3", "mineral2", "mineral3", "mineral1"}, false},
        {"two, two, three", {"mineral3", "mineral1", "mineral2", "mineral3", "mineral1", "mineral2", "mineral3"}, false},
        {"one short of each", {"mineral2", "mineral2", "mineral2", "mineral2", "mineral1", "mineral3", "mineral3"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(7);
        const std::vector<const char*> six(c.minerals.begin(), c.minerals.end() - 1);
        Pour(six);
        EXPECT_EQ(L().count, 6);
        EXPECT_TRUE(StillUndecided(1.0f)) << "six of seven";
        Pour({c.minerals.back()});
        if (c.wins) {
            EXPECT_TRUE(Passed());
            continue;
        }
        EXPECT_TRUE(Shown("Explosion"));
        EXPECT_TRUE(Shown("HeadBurnt"));
        EXPECT_FALSE(Shown("HeadNormal"));
        EXPECT_TRUE(Lost(0.1f));
        EXPECT_TRUE(Restarted());
    }
}

// While the tube swallows (half a second) it takes nothing: a mineral dropped then is not
// counted, and the seventh only counts once it is dropped in again.
TEST_F(PromDates7Test, AMineralDuringTheSwallowIsNotCounted) {
    Open(7);
    Pour({"mineral1", "mineral1", "mineral2", "mineral2", "mineral2"});
    PlaceAt("mineral3", "Tube");
    h.Advance(0.2f);
    PlaceAt("mineral3", "Tube");
    EXPECT_EQ(L().count, 6);
    EXPECT_EQ(L().m3Count, 1);
    EXPECT_TRUE(Shown("mineral3"));
    h.Advance(0.6f);
    EXPECT_TRUE(StillUndecided(1.0f));
    PlaceAt("mineral3", "Shelf");
    PlaceAt("mineral3", "Tube");
    EXPECT_EQ(L().count, 7);
    EXPECT_TRUE(Passed());
}

// The fan blows the gas apart while it is over it and the cloud comes back when it leaves, as
// often as the player likes; it decides nothing.
TEST_F(PromDates7Test, TheFanOnlyBlowsTheGasAbout) {
    Open(7);
    auto& fanSource = *L().fanSource;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        PlaceAt("draggableFan", "Gas");
        EXPECT_TRUE(fanSource.isPlaying());
        EXPECT_TRUE(Shown("GasPieces"));
        EXPECT_FALSE(Shown("OrangeCloud"));
        h.Advance(1.0f);
        PlaceAt("draggableFan", "Jack");
        EXPECT_FALSE(fanSource.isPlaying());
        EXPECT_FALSE(Shown("GasPieces"));
        EXPECT_TRUE(Shown("OrangeCloud"));
        EXPECT_EQ(h.Get("FanLines").GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
    }
    EXPECT_TRUE(StillUndecided(2.0f));
}

// ---- PromDates8: the flooded party

TEST_F(PromDatesLevelTest, PromDates8ThreePoursFloodTheParty) {
    Open(8);
    EXPECT_EQ(MusicClip(), "music_party");
    EXPECT_FLOAT_EQ(MusicVolume(), 0.6f);
    Play("pinch Bowl 100 300\n");
    EXPECT_EQ(Played("promdates8_appear"), 1);
    for (int pour = 0; pour < 3; ++pour) {
        PlaceAt("water", "Bowl");
        h.Advance(1.7f);
    }
    EXPECT_EQ(LevelOf<game::PromDates8>().waterLevel, 3);
    EXPECT_EQ(Played("promdates8_pour_water"), 3);
    EXPECT_TRUE(Shown("BrownHappy"));
    EXPECT_TRUE(Shown("ReginaHappy"));
    EXPECT_TRUE(On("MeganHappy"));
    EXPECT_TRUE(Passed());
    EXPECT_FLOAT_EQ(MusicVolume(), 0.6f) << "the party music stays";
}

// The bowl takes water only above 0.95 of its size.
TEST_F(PromDatesLevelTest, PromDates8TheBowlTakesWaterOnlyBigEnough) {
    struct Case {
        float scale;
        bool takes;
    };
    for (const Case c : {Case{0.7f, false}, Case{0.95f, false}, Case{0.96f, true}, Case{1.4f, true}}) {
        SCOPED_TRACE(c.scale);
        Open(8);
        SetScale(h.Get("Bowl"), c.scale);
        PlaceAt("water", "Bowl");
        EXPECT_EQ(Shown("FillingBottle"), c.takes);
        EXPECT_EQ(LevelOf<game::PromDates8>().fillingBottle->gameObject()->activeSelf(), c.takes);
    }
}

// One pour at a time, 1.67 s each; the third wins (the tick 2 s later) and a fourth is not taken.
TEST_F(PromDatesLevelTest, PromDates8OnePourAtATime) {
    Open(8);
    SetScale(h.Get("Bowl"), 1.2f);
    PlaceAt("water", "Bowl");
    // The bottle tips over for 0.67 s before the water falls.
    h.Advance(0.6f);
    EXPECT_EQ(Played("promdates8_pour_water"), 0);
    h.Advance(0.1f);
    EXPECT_EQ(Played("promdates8_pour_water"), 1);
    h.Advance(0.3f);
    PlaceAt("water", "Bowl");
    EXPECT_EQ(Played("promdates8_pantolon_cikma"), 1) << "not during a pour";
    Release("water");
    h.Advance(0.8f);
    EXPECT_FALSE(Shown("FillingBottle"));
    EXPECT_EQ(LevelOf<game::PromDates8>().waterLevel, 1);
    for (int pour = 2; pour <= 3; ++pour) {
        PlaceAt("water", "Shelf");
        PlaceAt("water", "Bowl");
        h.Advance(1.7f);
    }
    EXPECT_EQ(LevelOf<game::PromDates8>().waterLevel, 3);
    EXPECT_EQ(Effect(), nullptr);
    PlaceAt("water", "Shelf");
    PlaceAt("water", "Bowl");
    EXPECT_TRUE(Shown("water")) << "after the win";
    // The tick 2 s after the third pour's water falls (0.67 s into the pour).
    h.Advance(0.8f);
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_TRUE(EffectCame(0.3f));
    EXPECT_EQ(Played("promdates8_pantolon_cikma"), 3);
    EXPECT_TRUE(Passed());
}

// ---- PromDates9: headphones or loud music

TEST_F(PromDatesLevelTest, PromDates9HeadphonesForBothAndTheMusicStaysDown) {
    Open(9);
    EXPECT_EQ(MusicClip(), "music_party");
    EXPECT_FLOAT_EQ(MusicVolume(), 0.4f);
    Solve();
    EXPECT_TRUE(Shown("BrownHappy"));
    EXPECT_TRUE(Shown("YellowHappy"));
    EXPECT_TRUE(Shown("ReginaHappyFace"));
    EXPECT_FALSE(On("JackHeadphoneLeft"));
    EXPECT_TRUE(Passed());
    EXPECT_FLOAT_EQ(MusicVolume(), 0.4f);
}

// Turning the music up cracks the window and fails half a second later, with the cross 2 s
// after that; the reloaded party can still be won.
TEST_F(PromDatesLevelTest, PromDates9TheMusicUpFailsThenTheReloadCanWin) {
    Open(9);
    Play("swipe SoundHandle up 150\n");
    EXPECT_TRUE(Shown("Note1"));
    EXPECT_FALSE(On("WindowCrack"));
    EXPECT_TRUE(Lost(0.6f));
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);
    h.Advance(0.6f);
    EXPECT_TRUE(On("WindowCrack"));
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_TRUE(Restarted());
    EXPECT_FLOAT_EQ(MusicVolume(), 0.4f);
    Solve();
    EXPECT_TRUE(Passed());
}

// Both dancing while the handle is still on its way up: the party is won, and the handle
// arriving neither fails it nor turns the music up.
TEST_F(PromDatesLevelTest, PromDates9TheHandleArrivingAfterTheWinChangesNothing) {
    Open(9);
    int failed = 0;
    const auto id = game::LevelBase::OnLevelFailed().AddListener([&failed](int) { ++failed; });
    Play("tap JackHeadphones\nswipe SoundHandle up 150\n");
    PlaceAt("draggableHeadphone", "Brown");
    PlaceAt("draggableHeadphone", "Yellow");
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    h.Advance(1.0f);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.4f);
    EXPECT_TRUE(Passed());
    EXPECT_EQ(failed, 0);
    game::LevelBase::OnLevelFailed().RemoveListener(id);
}

// Jack's pair comes off once; a guest who dances takes no second pair.
TEST_F(PromDatesLevelTest, PromDates9OnePairAGuest) {
    Open(9);
    Play("tap JackHeadphones\n");
    EXPECT_FALSE(h.Get("JackHeadphones").GetComponent<game::ButtonExtended>()->interactable);
    PlaceAt("draggableHeadphone", "Brown");
    EXPECT_EQ(Played("promdates9_ziplama"), 1);
    EXPECT_TRUE(Shown("BrownHappy"));
    PlaceAt("draggableHeadphone", "Brown");
    EXPECT_TRUE(Shown("draggableHeadphone")) << "Brown has his pair";
    EXPECT_TRUE(StillUndecided(1.5f));
    EXPECT_EQ(Played("promdates9_ziplama"), 2) << "once more a second into the dance";
    PlaceAt("draggableHeadphone", "Yellow");
    EXPECT_TRUE(Passed());
}

// ---- PromDates10: nobody leaves

TEST_F(PromDatesLevelTest, PromDates10ShutTapedAndCleaningWins) {
    Open(10);
    EXPECT_EQ(MusicClip(), "music_high_school");
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);
    Solve();
    EXPECT_TRUE(On("Band"));
    EXPECT_TRUE(Shown("MeganCleaning"));
    EXPECT_TRUE(Shown("BrownCleaning"));
    EXPECT_FALSE(Shown("Megan"));
    EXPECT_TRUE(On("ReginaHappyFace"));
    EXPECT_TRUE(Passed());
}

// Left open, or only shut, the last guest reaches the door 5.75 s after the start and the level
// fails at once; Jack opens a shut door again. Then the reload can be won.
TEST_F(PromDatesLevelTest, PromDates10AnUntapedDoorLetsThemAllGo) {
    for (const char* moves : {"", "tap Door\n"}) {
        SCOPED_TRACE(moves);
        Open(10);
        Play(std::string(moves) + "drag draggableNapkin Megan\n");
        EXPECT_TRUE(Shown("draggableNapkin")) << "no napkin before the door is taped";
        h.Advance(4.0f);
        EXPECT_TRUE(Shown("Jack"));
        h.Advance(0.6f);
        EXPECT_FALSE(Shown("Jack"));
        EXPECT_TRUE(On("OpenDoor"));
        EXPECT_FALSE(h.Get("Door").GetComponent<game::ButtonExtended>()->enabled());
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
        EXPECT_TRUE(Lost(1.0f));
        EXPECT_FALSE(Shown("Brown"));
        EXPECT_TRUE(Restarted());
    }
    Solve();
    EXPECT_TRUE(Passed());
}

// Taped, nobody leaves however long it takes; only a napkin in the hand gets them cleaning.
TEST_F(PromDatesLevelTest, PromDates10OnlyANapkinInTheHand) {
    Open(10);
    Play("drag draggableBand Door\n");
    EXPECT_TRUE(Shown("draggableBand")) << "the open door cannot be taped";
    PlaceAt("draggableBand", "Regina");
    Play("tap Door\n");
    const float from = World("Megan").x;
    PlaceAt("draggableBand", "Door");
    EXPECT_TRUE(LevelOf<game::PromDates10>().doorSealed);
    // They pace where they stand, turning at each end: Jack turned round at once, Megan after
    // her first 1.5 s.
    const float megan = h.Get("Megan").transform()->localScale().x;
    EXPECT_LT(h.Get("Jack").transform()->localScale().x, 0.0f);
    EXPECT_GT(megan, 0.0f);
    h.Advance(1.4f);
    EXPECT_NEAR(World("Megan").x, from + 80.0f * 1.4f / 1.5f, 3.0f);
    EXPECT_GT(h.Get("Megan").transform()->localScale().x, 0.0f);
    h.Advance(0.1f);
    EXPECT_LT(h.Get("Megan").transform()->localScale().x, 0.0f);
    h.Advance(8.0f);
    EXPECT_TRUE(Shown("Jack"));
    EXPECT_TRUE(Shown("Brown"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    PlaceAt("draggableNapkin", "Megan");
    EXPECT_TRUE(Shown("draggableNapkin")) << "lying there, not carried";
    EXPECT_TRUE(Shown("Megan"));
    PlaceAt("draggableNapkin", "Regina");
    Play("drag draggableNapkin Brown\n");
    EXPECT_TRUE(Shown("BrownCleaning"));
    EXPECT_TRUE(Passed());
}

}  // namespace
