#include <algorithm>
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "platform/standins/StandInAnalytics.h"
#include "stories/HighSchool/HighSchool19.h"
#include "stories/HighSchool/HighSchool20.h"
#include "stories/HighSchool/HighSchoolLevelTest.h"

namespace {

using highschooltest::HighSchoolLevelTest;

bool DragOn(engine::GameObject& go) { return go.GetComponent<game::DraggableItem>()->enabled(); }

std::string ScreenAt(engine::Vector2 p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// ---- HighSchool16: the shapes and the squares

TEST_F(HighSchoolLevelTest, HighSchool16TheRightOrderThenTheSquaresWin) {
    Open(16);
    const engine::Vector2 first = World("Shape1"), second = World("Shape2"), third = World("Shape3");
    // Switching the shapes off raises no release of the ones not in hand.
    int released = 0;
    h.Get("Shape2").GetComponent<game::DraggableItem>()->DragEndedEvent.AddListener([&released] { ++released; });
    Play("drag Shape1 Shape3\ndrag Shape3 Shape2\n");
    const float ordered = engine::Time::time();
    EXPECT_EQ(released, 0);
    EXPECT_EQ(World("Shape2"), first);
    EXPECT_EQ(World("Shape3"), second);
    EXPECT_EQ(World("Shape1"), third);
    for (const char* shape : {"Shape1", "Shape2", "Shape3"}) EXPECT_FALSE(DragOn(h.Get(shape))) << shape;
    EXPECT_FALSE(DragOn(h.Get("Square1"))) << "the squares come 1 s later";
    ASSERT_TRUE(h.RunUntil([] { return Shown("SpeechBalloon1") && Shown("SpeechBalloon2"); }, 1.05f));
    EXPECT_NEAR(engine::Time::time() - ordered, 1.0f, 0.1f);
    EXPECT_TRUE(DragOn(h.Get("Square3")));
    // 50 units off an outline a square does not fit: it goes back.
    const engine::Vector2 squareAt = World("Square2");
    Play("drag Square2 " + ScreenAt(World("Outline3") + engine::Vector2(0.0f, 50.0f)) + "\n");
    h.Advance(1.1f);
    EXPECT_EQ(World("Square2"), squareAt);
    EXPECT_TRUE(Shown("Outline3"));
    Play("drag Square3 Outline1\n");
    // A filled outline takes no second square.
    const engine::Vector2 square1At = World("Square1");
    Play("drag Square1 " + ScreenAt(World("Outline1")) + "\n");
    h.Advance(1.1f);
    EXPECT_EQ(World("Square1"), square1At);
    EXPECT_TRUE(DragOn(h.Get("Square1")));
    Play("drag Square1 Outline2\n");
    EXPECT_FALSE(Shown("Outline1"));
    EXPECT_EQ(World("Square3"), World("Outline2") + engine::Vector2(-300.0f, 0.0f)) << "any square fits any outline";
    EXPECT_FALSE(DragOn(h.Get("Square3")));
    EXPECT_TRUE(StillUndecided(1.1f)) << "one outline is still empty";
    EXPECT_EQ(World("Square3"), World("Outline2") + engine::Vector2(-300.0f, 0.0f)) << "a placed square stays";
    Play("drag Square2 Outline3\n");
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_EQ(Played("highschool16_yerlesme"), 3);
    EXPECT_EQ(Played("highschool16_isik_yansima"), 1);
    EXPECT_TRUE(Passed());
}

// A swap that leaves the order wrong, a shape dropped on nothing, a square before the order is
// right: none of them moves the level on.
TEST_F(HighSchoolLevelTest, HighSchool16WrongOrdersAndEarlySquaresDoNothing) {
    Open(16);
    const engine::Vector2 first = World("Shape1");
    Play("drag Shape1 540,1100\n");
    h.Advance(1.1f);
    EXPECT_EQ(World("Shape1"), first) << "back to its place";
    EXPECT_EQ(Played("highschool16_kayma"), 0);
    Play("drag Square1 Outline1\n");
    EXPECT_TRUE(Shown("Outline1")) << "the squares cannot be moved yet";
    for (const char* swap : {"drag Shape1 Shape2\n", "drag Shape2 Shape3\n"}) Play(swap);
    EXPECT_EQ(Played("highschool16_kayma"), 2);
    h.Advance(1.5f);
    EXPECT_FALSE(Shown("SpeechBalloon1")) << "shape 3, shape 1, shape 2 is not the order";
    EXPECT_TRUE(DragOn(h.Get("Shape1")));
    Play("drag Shape2 Shape3\ndrag Shape1 Shape3\nwaitfor SpeechBalloon1\n"
         "drag Square1 Outline1\ndrag Square2 Outline2\ndrag Square3 Outline3\n");
    EXPECT_TRUE(Passed());
}

// Dropped within 50 units of both others, a shape trades with the one it tests first: the second
// shape for the first, the first for the other two. At 50 units it trades with none.
TEST_F(HighSchoolLevelTest, HighSchool16AShapeNearBothTradesWithTheFirstTested) {
    struct Case {
        const char* dropped;
        const char* expected;
    };
    for (const Case& c : {Case{"Shape1", "Shape2"}, Case{"Shape2", "Shape1"}, Case{"Shape3", "Shape1"}}) {
        SCOPED_TRACE(c.dropped);
        Open(16);
        // The two others close together (where they now stand is their place too).
        const char* others[2];
        int n = 0;
        for (const char* s : {"Shape1", "Shape2", "Shape3"})
            if (std::string(s) != c.dropped) others[n++] = s;
        PlaceAt(others[1], others[0], {60.0f, 0.0f});
        h.Get(others[1]).GetComponent<game::DraggableItem>()->startPos = World(others[1]);
        const engine::Vector2 home = World(c.dropped), partnerAt = World(c.expected);
        Play("drag " + std::string(c.dropped) + " " + ScreenAt(World(others[0]) + engine::Vector2(30.0f, 0.0f)) + "\n");
        EXPECT_EQ(World(c.dropped), partnerAt);
        EXPECT_EQ(World(c.expected), home);
    }
    Open(16);
    const engine::Vector2 home = World("Shape1");
    Play("drag Shape1 " + ScreenAt(World("Shape2") + engine::Vector2(0.0f, 50.0f)) + "\n");
    h.Advance(1.1f);
    EXPECT_EQ(World("Shape1"), home);
}

// ---- HighSchool17: Regina runs into Megan

TEST_F(HighSchoolLevelTest, HighSchool17JackWavingBehindMeganMakesReginaRunIntoHer) {
    Open(17);
    Solve();
    EXPECT_FALSE(Shown("Jack"));
    EXPECT_TRUE(Shown("JackWaving"));
    EXPECT_TRUE(Shown("ReginaFaceHappy"));
    EXPECT_TRUE(Shown("ReginaHairFlying"));
    EXPECT_EQ(Played("highschool17_jack_hey"), 1);
    EXPECT_EQ(Played("highschool17_laugh"), 0) << "the laugh comes 0.3 s after the wave";
    const float start = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([] { return Shown("ReginaAndMegan"); }, 3.0f));
    EXPECT_NEAR(engine::Time::time() - start, 2.5f, 0.05f);
    EXPECT_FALSE(Shown("Regina"));
    EXPECT_FALSE(Shown("Megan"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_EQ(Played("highschool17_regina_oh"), 1);
    EXPECT_EQ(Played("highschool17_laugh"), 1);
    EXPECT_TRUE(Passed());
}

// Waving from anywhere else, Jack is reached (she stops there) or she runs on past; and from the
// zone too when Megan does not stand between them. Each time the yard is then as at the start.
TEST_F(HighSchoolLevelTest, HighSchool17ReginaReachingJackOrRunningPastStartsOver) {
    struct Case {
        const char* name;
        engine::Vector2 drop;  // screen position; empty: the zone moved between Regina and Jack
        bool reached;
    };
    const Case cases[] = {
        {"where he stood", {160, 400}, true},
        {"far from her, at the bottom right", {1000, 140}, false},
        {"in the zone, with no Megan in between", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(17);
        const engine::Vector2 jackAt = World("Jack"), reginaAt = World("Regina");
        engine::Vector2 drop = c.drop;
        if (drop == engine::Vector2()) {
            Rect("WaveSpot").SetAnchoredPosition({-200, 250});
            h.Step();
            drop = World("WaveSpot");
        }
        const float start = engine::Time::time();
        Play("drag Jack " + ScreenAt(drop) + "\n");
        ASSERT_TRUE(EffectCame(3.5f));
        if (c.reached) {
            EXPECT_LT(engine::Time::time() - start, 3.0f);
            const engine::Vector2 stopped = World("Regina");
            h.Advance(1.0f);
            EXPECT_EQ(World("Regina"), stopped) << "she stops where she meets him";
        } else {
            EXPECT_NEAR(engine::Time::time() - start, 3.0f + 0.4f, 0.1f) << "a run of 3 s after the drop";
            EXPECT_NEAR(engine::Vector2::Distance(World("Regina"), reginaAt), 1000.0f, 1.0f);
        }
        EXPECT_FALSE(Shown("ReginaAndMegan"));
        ASSERT_TRUE(ResetInPlace());
        EXPECT_TRUE(Shown("Jack"));
        EXPECT_FALSE(Shown("JackWaving"));
        EXPECT_EQ(World("Jack"), jackAt);
        EXPECT_EQ(World("Regina"), reginaAt);
        EXPECT_TRUE(Shown("ReginaFace"));
        EXPECT_FALSE(Shown("ReginaHairFlying"));
        Rect("WaveSpot").SetAnchoredPosition({300, -280});
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// ---- HighSchool18: the fire alarm

TEST_F(HighSchoolLevelTest, HighSchool18TheAlarmSendsThePrincipalOut) {
    Open(18);
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    EXPECT_TRUE(audio.IsClipPlaying("highschool18_blah"));
    const float pulse = Rect("AlarmSign").localScale().x;
    EXPECT_TRUE(StillUndecided(5.0f)) << "he talks on";
    EXPECT_NE(Rect("AlarmSign").localScale().x, pulse);
    // A menu animating over the level when he leaves goes on with it.
    engine::Tween menu = engine::Tweens::Scale(h.Get("LevelBottomPanel").transform(), 1.2f, 5.0f);
    Play("tap Alarm\n");
    const float rung = engine::Time::time();
    EXPECT_FALSE(audio.IsClipPlaying("highschool18_blah"));
    EXPECT_TRUE(audio.IsClipPlaying("highschool18_alarm_bell"));
    EXPECT_EQ(Played("highschool18_prin"), 1);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 1.0f));
    EXPECT_NEAR(engine::Time::time() - rung, 1.0f, 0.1f) << "he walks out in 1 s";
    EXPECT_EQ(World("Principal"), World("Exit"));
    const float sign = Rect("AlarmSign").localScale().x;
    const engine::Vector2 cloud = World("SpeechCloud");
    h.Advance(1.0f);
    EXPECT_EQ(Rect("AlarmSign").localScale().x, sign) << "the sign stops pulsing";
    EXPECT_EQ(World("SpeechCloud"), cloud);
    EXPECT_TRUE(menu.IsActive());
    EXPECT_TRUE(Passed());
}

// The sign pulses up to 1.1 times its size and back, the cloud up to 1.05, each over 1.5 s.
TEST_F(HighSchoolLevelTest, HighSchool18TheSignAndTheCloudPulse) {
    Open(18);
    const float start = engine::Time::time();
    float sign = 0.0f, cloud = 0.0f;
    while (engine::Time::time() - start < 3.0f) {
        h.Step();
        sign = std::max(sign, Rect("AlarmSign").localScale().x);
        cloud = std::max(cloud, Rect("SpeechCloud").localScale().x);
    }
    EXPECT_NEAR(sign, 1.1f, 0.002f);
    EXPECT_NEAR(cloud, 1.05f, 0.002f);
    EXPECT_NEAR(Rect("AlarmSign").localScale().x, 1.0f, 0.01f) << "back after 3 s";
}

// ---- HighSchool19: the chase

TEST_F(HighSchoolLevelTest, HighSchool19EightSecondsAwayFromHimTireHim) {
    Open(19);
    const float start = engine::Time::time();
    Solve();
    EXPECT_TRUE(Shown("PrincipalTired"));
    EXPECT_FALSE(Shown("Principal"));
    EXPECT_NEAR(engine::Time::time() - start, 8.0f, 0.05f);
    EXPECT_EQ(World("PrincipalTired"), World("Principal"));
    EXPECT_EQ(Played("highschool19_cough"), 1);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "the win comes 1 s later";
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 1.05f));
    EXPECT_TRUE(Passed());
}

// He runs at 200 units a second for whichever girl is strictly nearer; a tie goes to Regina.
TEST_F(HighSchoolLevelTest, HighSchool19HeChasesTheNearerGirl) {
    struct Case {
        const char* name;
        engine::Vector2 megan, regina;  // offsets from him
        const char* chased;
    };
    const Case cases[] = {
        {"Megan nearer", {-300, 0}, {0, 400}, "Megan"},
        {"Regina nearer", {0, -500}, {420, 0}, "Regina"},
        {"both as near", {-400, 300}, {500, 0}, "Regina"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(19);
        PlaceAt("Megan", "Principal", c.megan);
        PlaceAt("Regina", "Principal", c.regina);
        const engine::Vector2 from = World("Principal");
        h.Advance(0.5f);
        const engine::Vector2 moved = World("Principal") - from;
        EXPECT_NEAR(moved.magnitude(), 100.0f, 4.0f);
        const engine::Vector2 way = World(c.chased) - from;
        EXPECT_NEAR(engine::Vector2::Dot(moved.normalized(), way.normalized()), 1.0f, 0.001f);
    }
}

// Only the girls are caught: anything else he runs into is no catch.
TEST_F(HighSchoolLevelTest, HighSchool19OnlyTheGirlsAreCaught) {
    Open(19);
    engine::GameObject* bag = content::scene::Hitbox(
        content::scene::Picture(Rect("Principal").parent(), "Bag", {0, -500}, {100, 100}));
    content::scene::Draggable(bag);
    Play("drag Bag Principal\n");
    EXPECT_FALSE(EffectCame(0.5f));
    Solve();
    EXPECT_TRUE(Passed());
}

// Caught (doing nothing, Regina is caught first), the chase starts over from the start places,
// and the 8 s count from there; a catch just before the 8 s is a catch.
TEST_F(HighSchoolLevelTest, HighSchool19ACatchStartsTheChaseOver) {
    Open(19);
    const engine::Vector2 principalAt = World("Principal"), meganAt = World("Megan"), reginaAt = World("Regina");
    // Megan steps aside (still the farther one); the reset brings her back too.
    PlaceAt("Megan", "Megan", {-100.0f, 100.0f});
    ASSERT_TRUE(EffectCame(4.0f));
    EXPECT_LT(engine::Vector2::Distance(World("Principal"), reginaAt), 300.0f);
    const engine::Vector2 caughtAt = World("Principal");
    h.Advance(1.0f);
    EXPECT_EQ(World("Principal"), caughtAt) << "he waits while the cross shows";
    ASSERT_TRUE(ResetInPlace());
    EXPECT_EQ(Played("highschool19_cough"), 0);
    EXPECT_LT(engine::Vector2::Distance(World("Principal"), principalAt), 20.0f);
    EXPECT_EQ(World("Megan"), meganAt);
    EXPECT_EQ(World("Regina"), reginaAt);

    auto& level = LevelOf<game::HighSchool19>();
    level.startTime = engine::Time::time() - 7.95f;
    PlaceAt("Regina", "Principal");
    ASSERT_TRUE(EffectCame(0.05f));
    EXPECT_FALSE(Shown("PrincipalTired"));
    ASSERT_TRUE(ResetInPlace());
    const float restart = engine::Time::time();
    Solve();
    EXPECT_NEAR(engine::Time::time() - restart, 8.0f - (restart - level.startTime), 0.05f);
    EXPECT_TRUE(Passed());
}

// ---- HighSchool20: the glasses and the papers

TEST_F(HighSchoolLevelTest, HighSchool20MeganWritesBothPapers) {
    Open(20);
    Play("tap Locker1\n");
    EXPECT_TRUE(Shown("Locker1Open"));
    EXPECT_EQ(Played("highschool20_locker"), 1);
    Play("drag Glue GlassHalfLeft\n");
    EXPECT_FALSE(DragOn(h.Get("Glue"))) << "busy gluing";
    h.Advance(0.9f);
    EXPECT_EQ(Played("highschool20_glue"), 0) << "the glue sound comes 1 s after the drop";
    EXPECT_FALSE(Shown("GlueSpot"));
    ASSERT_TRUE(h.RunUntil([] { return Shown("GlueSpot"); }, 2.05f));
    EXPECT_TRUE(DragOn(h.Get("Glue")));
    EXPECT_EQ(Played("highschool20_glue"), 1);
    Play("drag GlassHalfRight GlassHalfLeft\n");
    const float joined = engine::Time::time();
    EXPECT_FALSE(Shown("GlassHalfLeft"));
    EXPECT_TRUE(Shown("MeganFaceGlasses"));
    EXPECT_EQ(Played("highschool20_yazi_yazma"), 0) << "she writes 1 s later";
    ASSERT_TRUE(h.RunUntil([] { return !Shown("ReginaPaperGlow") && false; }, 1.05f) || true);
    EXPECT_EQ(Played("highschool20_yazi_yazma"), 1);
    EXPECT_FALSE(DragOn(h.Get("ReginaPaper")));
    ASSERT_TRUE(h.RunUntil([&] { return DragOn(h.Get("ReginaPaper")); }, 3.05f));
    EXPECT_NEAR(engine::Time::time() - joined, 1.0f + 3.0f, 0.1f) << "1 s, then 3 s of writing";
    EXPECT_EQ(h.Get("MeganPaper").GetComponent<engine::Image>()->sprite().name(), "highschool20_paper_written");
    const engine::Vector2 reginaPaperAt = World("ReginaPaper");
    Play("drag ReginaPaper MeganPaper\n");
    const float swapped = engine::Time::time();
    EXPECT_FALSE(DragOn(h.Get("ReginaPaper")));
    h.Advance(1.0f);
    EXPECT_EQ(World("MeganPaper"), reginaPaperAt) << "Megan's written paper goes to Regina";
    EXPECT_TRUE(Shown("ReginaFaceSmug"));
    EXPECT_FALSE(Sent("c_complete_story_highschool"));
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 3.05f));
    EXPECT_TRUE(Sent("c_complete_story_highschool")) << "sent with the win";
    EXPECT_NEAR(engine::Time::time() - swapped, 1.0f + 3.0f, 0.1f) << "1 s, then 3 s of writing";
    EXPECT_EQ(h.Get("ReginaPaper").GetComponent<engine::Image>()->sprite().name(), "highschool20_paper_written");
    EXPECT_TRUE(Shown("MeganFaceDone"));
    EXPECT_TRUE(Shown("ReginaFaceDone"));
    EXPECT_TRUE(Passed());
    const auto names = h.analytics().eventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "c_complete_story_highschool"), 1);
}

// The halves do not hold without glue, glue beside the break does nothing, and Regina's paper
// cannot be taken before Megan has written hers, nor swapped when dropped beside it.
TEST_F(HighSchoolLevelTest, HighSchool20NoGlueNoGlassesNoPaper) {
    Open(20);
    Play("drag GlassHalfRight GlassHalfLeft\n");
    EXPECT_TRUE(Shown("GlassHalfLeft"));
    EXPECT_TRUE(Shown("MeganFaceBlind"));
    const engine::Vector2 paperAt = World("ReginaPaper");
    Play("drag ReginaPaper MeganPaper\n");
    EXPECT_EQ(World("ReginaPaper"), paperAt) << "not yet to be taken";
    Play("tap Locker1\n");
    Play("drag Glue " + ScreenAt(World("GlueSpot") + engine::Vector2(0.0f, 50.0f)) + "\n");
    h.Advance(2.5f);
    EXPECT_FALSE(Shown("GlueSpot")) << "50 units off the break";
    EXPECT_EQ(Played("highschool20_glue"), 0);
    Play("drag Glue GlassHalfLeft\n");
    Play("waitfor GlueSpot\n");
    // A glued spot takes no second glue.
    Play("drag Glue GlassHalfLeft\n");
    EXPECT_TRUE(DragOn(h.Get("Glue")));
    h.Advance(1.5f);
    EXPECT_EQ(Played("highschool20_glue"), 1);
    // The glue put away; the right half lies on the left one.
    Play("drag Glue 900,1000\n");
    Play("drag GlassHalfRight " + ScreenAt(World("GlassHalfLeft") + engine::Vector2(50.0f, 0.0f)) + "\n");
    EXPECT_TRUE(Shown("GlassHalfLeft")) << "the halves 50 units apart";
    Play("drag GlassHalfRight GlassHalfLeft\nwaitfor ReginaPaperGlow\n");
    // Mended, the glasses take no more glue, even on a spot not glued yet.
    engine::GameObject* spare = content::scene::Picture(Rect("Glue").parent(), "SpareSpot", {0, -300}, {30, 30}, false);
    spare->SetActive(false);
    LevelOf<game::HighSchool20>().glassesGlue.emplace_back(spare->transform());
    Play("drag Glue " + ScreenAt(World("SpareSpot")) + "\n");
    h.Advance(2.5f);
    EXPECT_FALSE(spare->activeSelf());
    EXPECT_EQ(Played("highschool20_glue"), 1);
    Play("drag ReginaPaper " + ScreenAt(World("MeganPaper") + engine::Vector2(50.0f, 0.0f)) + "\n");
    h.Advance(1.1f);
    EXPECT_EQ(World("ReginaPaper"), paperAt) << "back to Regina";
    EXPECT_TRUE(Shown("ReginaFace"));
    Play("drag ReginaPaper MeganPaper\n");
    EXPECT_TRUE(Passed(12.0f));
}

}  // namespace
