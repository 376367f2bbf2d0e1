#include <algorithm>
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
        EXPECT_TRUE(EffectCame(0.2f));
        EXPECT_TRUE(Restarted());
    }
}

// The first bounce arcs low on a miss (10) and high through the hoop (100); Jack lands back
// where he jumped from.
TEST_F(PromDatesLevelTest, PromDates6TheFirstArcAndJacksLanding) {
    struct Case {
        float scale;
        const char* target;
        float height;
    };
    for (const Case c : {Case{0.7f, "BallTarget1", 10.0f}, Case{1.5f, "BallTargetSuccesfull1", 100.0f}}) {
        SCOPED_TRACE(c.target);
        Open(6);
        SetScale(h.Get("Hoop"), c.scale);
        const engine::Vector2 jack = World("Jack");
        const engine::Vector2 from = At("Ball");
        const engine::Vector2 to = At(c.target);
        Play("swipe Jack up 250\n");
        // The highest the ball stands over the straight line to its landing point.
        float arc = 0.0f;
        h.RunUntil([&] {
            const engine::Vector2 p = At("Ball");
            const float along = (p.x - from.x) / (to.x - from.x);
            arc = std::max(arc, p.y - (from.y + (to.y - from.y) * along));
            return (p - to).magnitude() < 0.5f;
        }, 2.0f);
        EXPECT_NEAR(arc, c.height, c.height * 0.15f);
        EXPECT_LT((World("Jack") - jack).magnitude(), 0.5f);
        if (c.scale > 1.0f) {
            // The chime 0.3 s after the first landing.
            EXPECT_EQ(Played("promdates6_bug_appear"), 0);
            h.Advance(0.35f);
            EXPECT_EQ(Played("promdates6_bug_appear"), 1);
        }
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
        h.Advance(0.3f);
        EXPECT_EQ(Effect(), nullptr) << "the cross a second after the explosion";
        EXPECT_TRUE(EffectCame(0.2f));
        EXPECT_TRUE(Restarted());
    }
}

// Once the potion has exploded, neither a further mineral nor the fan does anything.
TEST_F(PromDates7Test, AfterTheExplosionNothingMoves) {
    Open(7);
    Pour({"mineral1", "mineral1", "mineral1", "mineral2", "mineral2", "mineral2", "mineral3"});
    ASSERT_EQ(AttemptOutcome(), Outcome::Failed);
    PlaceAt("mineral2", "Tube");
    EXPECT_TRUE(Shown("mineral2"));
    EXPECT_EQ(L().count, 7);
    EXPECT_EQ(Played("promdates7_birlesme"), 7);
    PlaceAt("draggableFan", "Gas");
    EXPECT_FALSE(L().fanSource->isPlaying());
    EXPECT_FALSE(Shown("GasPieces"));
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
    const engine::Vector3 cloud = h.Get("OrangeCloud").transform()->localPosition();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        PlaceAt("draggableFan", "Gas");
        EXPECT_TRUE(fanSource.isPlaying());
        EXPECT_TRUE(Shown("GasPieces"));
        EXPECT_FALSE(Shown("OrangeCloud"));
        EXPECT_GT(h.Get("GasPiece1").GetComponent<engine::CanvasGroup>()->alpha(), 0.9f) << "the pieces fade from full";
        h.Advance(1.0f);
        EXPECT_GT(h.Get("FanLines").GetComponent<engine::CanvasGroup>()->alpha(), 0.9f) << "the air lines show";
        PlaceAt("draggableFan", "Jack");
        EXPECT_FALSE(fanSource.isPlaying());
        EXPECT_FALSE(Shown("GasPieces"));
        EXPECT_TRUE(Shown("OrangeCloud"));
        EXPECT_EQ(h.Get("FanLines").GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
        // The cloud starts again from where it stood, at its own size, whatever its bob had done.
        EXPECT_NEAR(h.Get("OrangeCloud").transform()->localPosition().y, cloud.y, 0.5f);
        EXPECT_NEAR(h.Get("OrangeCloud").transform()->localScale().x, 1.0f, 0.005f);
        h.Advance(1.0f);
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
    const float upright = h.Get("FillingBottle").transform()->eulerAngles().z;
    for (const char* target : {"WaterTarget1", "WaterTarget2", "WaterTarget3"}) {
        SCOPED_TRACE(target);
        PlaceAt("water", "Bowl");
        EXPECT_NEAR(h.Get("FillingBottle").transform()->eulerAngles().z, upright, 6.0f) << "each pour starts upright";
        h.Advance(1.7f);
        EXPECT_NEAR(h.Get("Water").transform()->localPosition().y, h.Get(target).transform()->localPosition().y, 0.5f);
    }
    EXPECT_EQ(LevelOf<game::PromDates8>().waterLevel, 3);
    EXPECT_EQ(Played("promdates8_pour_water"), 3);
    EXPECT_TRUE(Shown("BrownHappy"));
    EXPECT_TRUE(Shown("ReginaHappy"));
    EXPECT_TRUE(On("MeganHappy"));
    h.Advance(0.6f);
    EXPECT_TRUE(Shown("Wave1"));
    EXPECT_TRUE(Shown("Wave2"));
    EXPECT_TRUE(Shown("Wave3"));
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
    EXPECT_NEAR(h.Get("Note1").transform()->localScale().x, 1.0f, 0.01f);
    // Lost is lost: headphones for a guest now change nothing.
    Play("tap JackHeadphones\n");
    PlaceAt("draggableHeadphone", "Brown");
    EXPECT_FALSE(Shown("BrownHappy"));
    h.Advance(1.1f);
    EXPECT_EQ(Effect(), nullptr) << "the cross 2 s after the fail";
    EXPECT_TRUE(EffectCame(0.2f));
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
    EXPECT_FALSE(On("JackHeadphoneLeft"));
    EXPECT_FALSE(On("JackHeadphoneRight"));
    PlaceAt("draggableHeadphone", "Brown");
    EXPECT_EQ(Played("promdates9_ziplama"), 1);
    EXPECT_TRUE(Shown("BrownHappy"));
    const engine::Vector2 home = World("BrownHappy");
    EXPECT_TRUE(h.RunUntil([&] { return (World("BrownHappy") - World("BrownHappyTarget")).magnitude() < 1.0f; }, 0.6f))
        << "he dances out to his far point";
    EXPECT_TRUE(h.RunUntil([&] { return (World("BrownHappy") - home).magnitude() < 2.0f; }, 0.6f)) << "and back";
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
    EXPECT_FALSE(On("ReginaNormalFace"));
    EXPECT_TRUE(Passed());
}

// The cleaning arms wipe a few times and stop: an odd count of half-wipes ends out, an even one
// back where the arm began.
TEST_F(PromDatesLevelTest, PromDates10TheWipesEnd) {
    auto z = [this](const char* arm) {
        const float a = h.Get(arm).transform()->localEulerAngles().z;
        return a > 180.0f ? a - 360.0f : a;
    };
    Open(10);
    const float boy1 = z("Boy1ArmRotator");
    Play("tap Door\ndrag draggableBand Door\ndrag draggableNapkin Megan\n");
    ASSERT_EQ(AttemptOutcome(), Outcome::Won);
    h.Advance(3.0f);
    struct Case {
        const char* arm;
        float end;
    };
    for (const Case c : {Case{"MeganArmRotator", -15.0f}, Case{"JackArmRotator", -10.0f}, Case{"Boy1ArmRotator", boy1}}) {
        SCOPED_TRACE(c.arm);
        EXPECT_NEAR(z(c.arm), c.end, 0.5f);
    }
    const float megan = z("MeganArmRotator");
    h.Advance(0.3f);
    EXPECT_EQ(z("MeganArmRotator"), megan) << "no more wiping";
}

// The door shuts when the finger lifts off it, not when it presses.
TEST_F(PromDatesLevelTest, PromDates10TheDoorShutsOnRelease) {
    Open(10);
    Play("press Door\n");
    EXPECT_TRUE(On("OpenDoor"));
    EXPECT_FALSE(On("ClosedDoor"));
    h.Get("Door").GetComponent<game::ButtonExtended>()->OnPointerUp(nullptr);
    EXPECT_TRUE(On("ClosedDoor"));
    EXPECT_FALSE(On("OpenDoor"));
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
        EXPECT_TRUE(EffectCame(0.1f)) << "the cross at once";
        EXPECT_FALSE(Shown("Brown"));
        EXPECT_FALSE(Shown("Megan"));
        EXPECT_FALSE(Shown("Boy1"));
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
    EXPECT_LT(h.Get("Boy1").transform()->localScale().x, 0.0f);
    EXPECT_GT(h.Get("Brown").transform()->localScale().x, 0.0f);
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
