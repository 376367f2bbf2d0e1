#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "stories/PromDates/PromDatesLevelTest.h"

namespace {

using promdatestest::PromDatesLevelTest;

int Count(const std::vector<std::string>& events, const std::string& event) {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

// ---- PromDates1: the pin on the teacher's chair

TEST_F(PromDatesLevelTest, PromDates1ThePinOnHerChairWinsWhenSheSits) {
    Open(1);
    EXPECT_EQ(Count(h.AnalyticsEvents(), "c_start_story_promdates"), 1);
    Play("drag pin Chair\n");
    EXPECT_FALSE(Shown("pin"));
    EXPECT_TRUE(Shown("PlacedPin"));
    PlaceAt("pencil", "Jack");
    EXPECT_FALSE(Shown("pencil"));
    EXPECT_TRUE(Shown("JackStanding"));
    EXPECT_FALSE(Shown("Jack"));
    EXPECT_TRUE(Shown("RightArmSitting"));
    EXPECT_EQ(Played("promdates1_yerlesme"), 2);
    EXPECT_EQ(Played("promdates1_kaydirak"), 1);
    // She is on her chair 1.5 s after Jack has his pencil; the tick 1.5 s after that.
    h.Advance(1.35f);
    EXPECT_FALSE(Shown("LegSitting"));
    EXPECT_EQ(Played("promdates1_igne_batma"), 0);
    h.Advance(0.2f);
    EXPECT_TRUE(Shown("LegSitting"));
    EXPECT_FALSE(Shown("LegStanding"));
    EXPECT_EQ(h.Get("TeacherHead").transform()->localScale().x, -1.0f);
    EXPECT_EQ(Played("promdates1_igne_batma"), 1);
    EXPECT_EQ(Played("promdates1_man_angry_hey"), 1);
    EXPECT_EQ(Played("promdates1_jack_yes"), 1);
    EXPECT_TRUE(On("TeacherPainFace"));
    EXPECT_FALSE(On("TeacherNormalFace"));
    EXPECT_TRUE(On("JackHappyFace"));
    EXPECT_TRUE(On("StudentHappyFace"));
    EXPECT_TRUE(Shown("LeftArmSuprised"));
    EXPECT_FALSE(Shown("LeftArmSitting"));
    EXPECT_EQ(Played("promdates1_appear_uzun"), 1);
    EXPECT_FALSE(Shown("JackOnBoardArm"));
    h.Advance(0.5f);
    EXPECT_TRUE(Shown("JackOnBoardArm")) << "at the board 2 s after standing up";
    h.Advance(0.8f);
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_TRUE(EffectCame(0.3f));
    EXPECT_TRUE(Passed());
    EXPECT_EQ(Count(h.AnalyticsEvents(), "c_start_story_promdates"), 1);
}

// Without the pin she sits down unhurt: the cross 2 s later, the classroom again (and the story
// start again), and then the prank can still be played.
TEST_F(PromDatesLevelTest, PromDates1NoPinFailsThenTheReloadCanWin) {
    Open(1);
    PlaceAt("pencil", "Jack");
    h.Advance(1.6f);
    EXPECT_TRUE(Shown("LegSitting"));
    EXPECT_FALSE(On("TeacherPainFace"));
    EXPECT_EQ(Played("promdates1_igne_batma"), 0);
    EXPECT_EQ(AttemptOutcome(), Outcome::Failed);
    h.Advance(1.7f);
    EXPECT_EQ(Effect(), nullptr) << "the cross waits 2 s";
    // A pin dropped once the level is lost changes nothing.
    PlaceAt("pin", "Chair");
    EXPECT_TRUE(Shown("pin"));
    EXPECT_TRUE(Restarted());
    EXPECT_EQ(Count(h.AnalyticsEvents(), "c_start_story_promdates"), 2);
    EXPECT_TRUE(Shown("pin"));
    EXPECT_TRUE(Shown("Jack"));
    Solve();
    EXPECT_TRUE(Passed());
}

// The pin counts until she sits: also when dropped after Jack has his pencil.
TEST_F(PromDatesLevelTest, PromDates1APinDroppedBeforeSheSitsStillCounts) {
    struct Case {
        float after;  // seconds after the pencil
        bool wins;
    };
    for (const Case c : {Case{0.2f, true}, Case{1.2f, true}, Case{1.7f, false}}) {
        SCOPED_TRACE(c.after);
        Open(1);
        PlaceAt("pencil", "Jack");
        h.Advance(c.after);
        PlaceAt("pin", "Chair");
        EXPECT_EQ(Shown("PlacedPin"), c.wins);
        EXPECT_EQ(Lost(4.0f), !c.wins);
        if (c.wins) {
            EXPECT_TRUE(Passed());
        }
    }
}

// Each thing only where it belongs: the pin on Jack and the pencil on the chair do nothing.
TEST_F(PromDatesLevelTest, PromDates1EachThingOnlyWhereItBelongs) {
    Open(1);
    PlaceAt("pin", "Jack");
    PlaceAt("pencil", "Chair");
    Release("pin");
    Release("pencil");
    EXPECT_TRUE(Shown("pin"));
    EXPECT_TRUE(Shown("pencil"));
    EXPECT_FALSE(Shown("PlacedPin"));
    EXPECT_TRUE(Shown("Jack"));
    EXPECT_TRUE(StillUndecided(3.0f));
}

}  // namespace
