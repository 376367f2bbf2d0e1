#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "platform/standins/StandInAnalytics.h"
#include "stories/PromDates/PromDates16.h"
#include "stories/PromDates/PromDates18.h"
#include "stories/PromDates/PromDates19.h"
#include "stories/PromDates/PromDates20.h"
#include "stories/PromDates/PromDatesLevelTest.h"
#include "testkit/core/InputDriver.h"

namespace {

using promdatestest::PromDatesLevelTest;

// ---- PromDates16: the perfume

TEST_F(PromDatesLevelTest, PromDates16BlueWinsAfterTheCharm) {
    Open(16);
    Solve();
    EXPECT_TRUE(Shown("GirlCatHappy"));
    EXPECT_TRUE(Shown("BoyCatHappyFace"));
    h.Advance(1.1f);
    EXPECT_FALSE(h.Get("DraggablePerfumeBlue").GetComponent<game::DraggableItem>()->enabled()) << "it flies to Jack";
    EXPECT_TRUE(Passed());
}

// The last colour sprayed counts: green or pink make her attack, and 2.3 s after the meeting
// he is back at his start, draggable, his face normal; blue after that wins.
TEST_F(PromDatesLevelTest, PromDates16TheWrongPerfumeSendsHimBack) {
    for (const char* wrong : {"DraggablePerfumeGreen", "DraggablePerfumePink"}) {
        SCOPED_TRACE(wrong);
        Open(16);
        const engine::Vector2 start = World("BoyCat");
        Play(std::string("drag ") + wrong + " BoyCatPerfumeSpot\nwait 1.2\n");
        EXPECT_TRUE(Shown(wrong)) << "the bottle is back";
        PlaceAt("BoyCat", "GirlCatSpot");
        EXPECT_EQ(h.Get("BoyCat").transform()->localScale().x, -1.0f) << "he faces her";
        EXPECT_TRUE(Shown("GirlCatAttack"));
        EXPECT_TRUE(Shown("BoyCatSadFace"));
        h.Advance(2.2f);
        EXPECT_FALSE(h.Get("BoyCat").GetComponent<game::DraggableItem>()->enabled());
        h.Advance(0.2f);
        EXPECT_NEAR(World("BoyCat").x, start.x, 0.5f);
        EXPECT_NEAR(World("BoyCat").y, start.y, 0.5f);
        EXPECT_TRUE(h.Get("BoyCat").GetComponent<game::DraggableItem>()->enabled());
        EXPECT_TRUE(Shown("BoyCatNormalFace"));
        EXPECT_TRUE(Shown("GirlCat"));
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// Brought to her unsprayed, he stays where he was dropped and the perfume still takes; blue
// after green wins.
// While the cats meet, the boy cat takes no perfume: after the wrong one only when he is back
// at his start, after the right one never again.
TEST_F(PromDatesLevelTest, PromDates16NoPerfumeWhileTheCatsMeet) {
    Open(16);
    auto& l = LevelOf<game::PromDates16>();
    Play("drag DraggablePerfumeGreen BoyCatPerfumeSpot\nwaitfor SmellCloudGreen\n");
    PlaceAt("BoyCat", "GirlCatSpot");
    EXPECT_FALSE(l.perfumeEmitter->enabled()) << "he is being sent back";
    h.Advance(2.0f);
    EXPECT_FALSE(l.perfumeEmitter->enabled()) << "still on his way back";
    h.Advance(0.5f);
    EXPECT_TRUE(l.perfumeEmitter->enabled()) << "back at his start";
    Play("drag DraggablePerfumeBlue BoyCatPerfumeSpot\nwaitfor SmellCloudBlue\n");
    PlaceAt("BoyCat", "GirlCatSpot");
    EXPECT_FALSE(l.perfumeEmitter->enabled());
    h.Advance(2.0f);
    EXPECT_FALSE(l.perfumeEmitter->enabled());
    EXPECT_TRUE(Passed());
}

TEST_F(PromDatesLevelTest, PromDates16NoPerfumeYetThenBlueAfterGreen) {
    Open(16);
    PlaceAt("BoyCat", "GirlCatSpot");
    const engine::Vector2 dropped = World("BoyCat");
    EXPECT_TRUE(StillUndecided(3.0f));
    EXPECT_NEAR(World("BoyCat").x, dropped.x, 0.5f);
    EXPECT_TRUE(h.Get("BoyCatPerfumeSpot").GetComponent<game::TriggerEmitter>()->enabled());
    Play("drag BoyCat 270,600\n"
         "drag DraggablePerfumeGreen BoyCatPerfumeSpot\nwaitfor SmellCloudGreen\n"
         "drag DraggablePerfumeBlue BoyCatPerfumeSpot\nwaitfor SmellCloudBlue\n");
    EXPECT_TRUE(h.Get("DraggablePerfumeGreen").GetComponent<game::DraggableItem>()->enabled()) << "sprayed, then back";
    EXPECT_FALSE(Shown("SmellCloudGreen"));
    const auto& l = LevelOf<game::PromDates16>();
    EXPECT_TRUE(l.blueUsed && !l.greenUsed && !l.pinkUsed);
    const float met = engine::Time::time();
    PlaceAt("BoyCat", "GirlCatSpot");
    ASSERT_TRUE(EffectCame(5.0f));
    EXPECT_NEAR(engine::Time::time() - met, 4.5f, 0.1f) << "walk, flight, fade, then 1.5 s";
    EXPECT_TRUE(Passed());
}

// ---- PromDates17: the long car

TEST_F(PromDatesLevelTest, PromDates17StretchedCarThenTheOfficerWins) {
    Open(17);
    Play("swipe Car right 300\n");
    auto* extras = h.Get("CarExtras").GetComponent<engine::CanvasGroup>();
    h.Advance(0.75f);
    EXPECT_EQ(extras->alpha(), 0.0f) << "the extras wait 1 s";
    EXPECT_LT(Rect("Car").sizeDelta().x, 710.0f) << "still stretching";
    h.Advance(0.85f);
    EXPECT_GT(extras->alpha(), 0.0f);
    EXPECT_NEAR(Rect("Car").sizeDelta().x, 720.0f, 0.5f);
    EXPECT_NEAR(Rect("Car").sizeDelta().y, 240.0f, 0.5f);
    PlaceAt("Officer", "CarSeat");
    EXPECT_FALSE(h.Get("Officer").GetComponent<game::DraggableItem>()->enabled()) << "he walks to the wheel";
    h.Advance(1.0f);
    EXPECT_TRUE(Shown("OfficerAtWheel"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_EQ(extras->alpha(), 0.0f) << "the door opens";
    EXPECT_TRUE(Shown("CarOpenDoor"));
    // Three waves 0.75 s apart, each vanishing when it has shrunk (1.5 s).
    h.Advance(1.55f);
    EXPECT_FALSE(Shown("Jack"));
    EXPECT_TRUE(Shown("Megan"));
    h.Advance(0.75f);
    EXPECT_FALSE(Shown("Megan"));
    EXPECT_FALSE(Shown("Lee"));
    EXPECT_TRUE(Shown("Regina"));
    EXPECT_TRUE(Shown("CarOpenDoor")) << "open until 3 s";
    h.Advance(0.75f);
    EXPECT_FALSE(Shown("Derek"));
    EXPECT_EQ(extras->alpha(), 1.0f) << "shut again 3 s after the officer sat down";
    EXPECT_FALSE(Shown("CarOpenDoor"));
    EXPECT_FALSE(EffectCame(0.35f)) << "the tick 3.5 s after the officer sat down";
    EXPECT_TRUE(Passed());
}

// The officer on the short car does nothing and stays draggable; a second swipe does not
// stretch again.
// The couples set off in waves: Jack and Tiffany at once, Megan and Lee 0.75 s later, Regina
// and Derek 1.5 s after the officer sat down.
TEST_F(PromDatesLevelTest, PromDates17TheWavesSetOffThreeQuartersOfASecondApart) {
    Open(17);
    Play("swipe Car right 300\nwait 1.6\n");
    PlaceAt("Officer", "CarSeat");
    ASSERT_TRUE(h.RunUntil([] { return Shown("OfficerAtWheel"); }, 1.5f));
    const char* couples[] = {"Jack", "Megan", "Regina"};
    engine::Vector2 home[3];
    for (int i = 0; i < 3; ++i) home[i] = World(couples[i]);
    const float at[] = {0.1f, 0.7f, 0.8f, 1.45f, 1.55f};
    const bool moved[][3] = {{true, false, false}, {true, false, false}, {true, true, false}, {true, true, false},
                             {true, true, true}};
    float now = 0.0f;
    for (int k = 0; k < 5; ++k) {
        h.Advance(at[k] - now);
        now = at[k];
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(std::string(couples[i]) + " at " + std::to_string(at[k]));
            EXPECT_EQ((World(couples[i]) - home[i]).magnitude() > 0.5f, moved[k][i]);
        }
    }
}

TEST_F(PromDatesLevelTest, PromDates17TheOfficerWaitsForTheLongCar) {
    Open(17);
    PlaceAt("Officer", "CarSeat");
    EXPECT_TRUE(StillUndecided(2.0f));
    EXPECT_TRUE(h.Get("Officer").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_FALSE(Shown("OfficerAtWheel"));
    Play("drag Officer 200,300\nswipe Car right 300\nwait 2\n");
    Rect("Car").SetSizeDelta({400.0f, 240.0f});
    Play("swipe Car right 300\nwait 2\n");
    EXPECT_NEAR(Rect("Car").sizeDelta().x, 400.0f, 0.5f);
    Play("drag Officer CarSeat\n");
    EXPECT_TRUE(Passed());
}

// ---- PromDates18: the dance

TEST_F(PromDatesLevelTest, PromDates18WhenTheSkirtIsShortened) {
    struct Case {
        const char* name;
        float skirtAt;  // seconds after play; negative: before it
        float tickAt;
    };
    const Case cases[] = {{"before play", -1.0f, 6.5f}, {"during the walk", 3.0f, 6.5f}, {"after the walk", 6.0f, 9.5f},
                         {"just before the late check", 7.5f, 9.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(18);
        if (c.skirtAt < 0) Play("swipe MeganSkirt up 250\n");
        Play("tap PlayButton\n");
        const float play = engine::Time::time();
        if (c.skirtAt >= 0) {
            h.Advance(c.skirtAt - (engine::Time::time() - play));
            Play("swipe MeganSkirt up 250\n");
        }
        ASSERT_TRUE(EffectCame(12.0f));
        EXPECT_NEAR(engine::Time::time() - play, c.tickAt, 0.1f);
        EXPECT_TRUE(Shown("Megan"));
        EXPECT_NEAR(Rect("MeganSkirt").sizeDelta().y, 160.0f, 0.5f);
        EXPECT_TRUE(Passed());
    }
}

// A long skirt trips Megan at 8 s; the banana on Regina's foot fails at once, before play too.
// Both reload and can then be won.
TEST_F(PromDatesLevelTest, PromDates18FallsFail) {
    Open(18);
    Play("tap PlayButton\n");
    const float play = engine::Time::time();
    EXPECT_FALSE(Shown("PlayButton"));
    EXPECT_TRUE(Shown("ActiveScreen"));
    ASSERT_TRUE(Lost(9.0f));
    EXPECT_NEAR(engine::Time::time() - play, 8.0f, 0.1f);
    EXPECT_TRUE(Shown("MeganDown"));
    EXPECT_TRUE(Shown("LeeSadFace"));
    EXPECT_FALSE(EffectCame(1.9f)) << "the cross 2 s after the fall";
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed(10.0f));

    for (bool played : {false, true}) {
        SCOPED_TRACE(played ? "dancing" : "before play");
        Open(18);
        Play(played ? "swipe MeganSkirt up 250\ntap PlayButton\nwait 1\n" : "");
        PlaceAt("DraggableBanana", "ReginaFoot");
        EXPECT_EQ(AttemptOutcome(), Outcome::Failed);
        EXPECT_TRUE(Shown("ReginaDown"));
        EXPECT_TRUE(Shown("DerekSadFace"));
        const engine::Vector2 couple = World("DerekAndRegina");
        EXPECT_FALSE(EffectCame(1.9f)) << "the cross 2 s after the fall";
        EXPECT_NEAR(World("DerekAndRegina").x, couple.x, 0.5f) << "the couple stops";
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed(10.0f));
    }
}

// Regina's fall late in the walk decides the level: Megan's long skirt no longer trips her at 8 s.
TEST_F(PromDatesLevelTest, PromDates18AFallBeforeTheLateCheckIsTheOnlyOne) {
    Open(18);
    Play("tap PlayButton\n");
    const float play = engine::Time::time();
    h.Advance(4.5f);
    PlaceAt("DraggableBanana", "ReginaFoot");
    ASSERT_EQ(AttemptOutcome(), Outcome::Failed);
    const auto* level = &LevelOf<game::PromDates18>();
    h.Advance(8.2f - (engine::Time::time() - play));
    ASSERT_EQ(engine::FindObjectOfType<game::PromDates18>(), level) << "still the same attempt";
    EXPECT_FALSE(Shown("MeganDown"));
    EXPECT_TRUE(Restarted());
}

TEST_F(PromDatesLevelTest, PromDates18TheBananaAfterTheWalkDoesNothing) {
    Open(18);
    Play("swipe MeganSkirt up 250\ntap PlayButton\n");
    auto& l = LevelOf<game::PromDates18>();
    ASSERT_TRUE(h.RunUntil([&] { return l.reginaStands; }, 6.0f));
    PlaceAt("DraggableBanana", "ReginaFoot");
    EXPECT_FALSE(l.reginaFell);
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_TRUE(Passed());
}

// With the skirt still long, the end of the walk wins nothing; the foot is off from then on, so
// a banana dropped on it between the walk and the late check trips nobody, and a skirt pulled
// up before 8 s still wins at the late check.
TEST_F(PromDatesLevelTest, PromDates18TheFootIsOffOnceTheWalkHasEnded) {
    Open(18);
    Play("tap PlayButton\n");
    auto& l = LevelOf<game::PromDates18>();
    ASSERT_TRUE(h.RunUntil([&] { return l.reginaStands; }, 6.0f));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    PlaceAt("DraggableBanana", "ReginaFoot");
    EXPECT_FALSE(l.reginaFell);
    EXPECT_TRUE(Shown("Regina"));
    EXPECT_FALSE(Shown("ReginaDown"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Play("swipe MeganSkirt up 250\n");
    EXPECT_TRUE(Passed(12.0f));
}

// ---- PromDates19: the crowns

// Crowns put on heads, in order, and what the level does after the last one.
TEST_F(PromDatesLevelTest, PromDates19CrownCounts) {
    const std::string cutKing = "drag DraggableKnife crownMaleBig\n";
    const std::string cutQueen = "drag DraggableKnife crownFemaleBig\nwaitfor crownFemaleBigPieces\n";
    const std::string knifeAway = "drag DraggableKnife 540,1780\n";
    struct Case {
        const char* name;
        std::string cuts;
        std::vector<std::pair<const char*, const char*>> crowns;  // the crown (a name or a spot) -> head
        Outcome outcome;
    };
    const Case cases[] = {
        {"one big and two small: not yet", cutQueen + knifeAway,
         {{"crownMaleBig", "JackHead"}, {"690,960", "TiffanyHead"}, {"800,960", "ReginaHead"}}, Outcome::Open},
        {"one big and three small", cutQueen + knifeAway,
         {{"crownMaleBig", "JackHead"}, {"690,960", "TiffanyHead"}, {"800,960", "ReginaHead"}, {"910,960", "MeganHead"}},
         Outcome::Failed},
        {"three small, then a big one", cutQueen + knifeAway,
         {{"690,960", "TiffanyHead"}, {"800,960", "ReginaHead"}, {"910,960", "MeganHead"}, {"crownMaleBig", "LeeHead"}},
         Outcome::Failed},
        {"two big", "", {{"crownMaleBig", "JackHead"}, {"crownFemaleBig", "TiffanyHead"}}, Outcome::Failed},
        {"five small", cutKing + cutQueen + knifeAway,
         {{"170,960", "JackHead"}, {"280,960", "DerekHead"}, {"390,960", "LeeHead"}, {"690,960", "TiffanyHead"},
          {"800,960", "ReginaHead"}},
         Outcome::Open},
        {"a second small crown on a head counts nothing", cutQueen + knifeAway,
         {{"crownMaleBig", "JackHead"}, {"690,960", "TiffanyHead"}, {"800,960", "TiffanyHead"}, {"910,960", "ReginaHead"}},
         Outcome::Open},
        {"a crown of the other kind counts nothing", cutQueen + knifeAway,
         {{"690,960", "JackHead"}, {"800,960", "DerekHead"}, {"910,960", "LeeHead"}}, Outcome::Open},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(19);
        std::string moves = c.cuts;
        for (const auto& [from, to] : c.crowns) moves += std::string("drag ") + from + " " + to + "\n";
        Play(moves);
        h.Steps(2);
        EXPECT_EQ(AttemptOutcome(), c.outcome);
    }
}

// A big crown makes the other two of its kind sadder; a small crown of the wrong kind does
// nothing; the level then fails 2 s later and can be won after the reload.
TEST_F(PromDatesLevelTest, PromDates19ABigCrownSaddensItsKind) {
    Open(19);
    Play("drag DraggableKnife crownFemaleBig\nwaitfor crownFemaleBigPieces\ndrag DraggableKnife 540,1780\n"
         "drag 690,960 JackHead\ndrag JackHead 690,960\n");
    EXPECT_EQ(LevelOf<game::PromDates19>().smallCrownCount, 0);
    EXPECT_TRUE(Shown("JackSad"));
    EXPECT_FALSE(h.Get("crownFemaleBig").GetComponent<game::DraggableItem>()->enabled()) << "cut, it stays";
    Play("drag crownMaleBig DerekHead\n");
    EXPECT_NEAR(World("crownMaleBig").x, World("DerekHead").x, 0.5f) << "it sits on his head";
    EXPECT_NEAR(World("crownMaleBig").y, World("DerekHead").y, 0.5f);
    EXPECT_TRUE(Shown("DerekHappy"));
    EXPECT_TRUE(Shown("JackSadder"));
    EXPECT_TRUE(Shown("LeeSadder"));
    EXPECT_FALSE(Shown("TiffanySadder"));
    EXPECT_EQ(Logged("rotation = " + h.Get("DerekHead").transform()->rotation().ToString()), 1);
    EXPECT_FALSE(h.Get("crownMaleBig").GetComponent<game::TriggerEmitter>()->enabled()) << "no longer cut";
    Play("drag 800,960 ReginaHead\ndrag 910,960 MeganHead\n");
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    EXPECT_FALSE(Shown("TiffanySadder")) << "small crowns sadden nobody";
    Play("drag 690,960 TiffanyHead\n");
    ASSERT_EQ(AttemptOutcome(), Outcome::Failed);
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());

    // Two big crowns: the cross 2 s after the second.
    Open(19);
    Play("drag crownMaleBig JackHead\n");
    PlaceAt("crownFemaleBig", "TiffanyHead");
    ASSERT_EQ(AttemptOutcome(), Outcome::Failed);
    PlaceAt("DraggableKnife", "crownFemaleBig");
    EXPECT_FALSE(Shown("crownFemaleBigPieces")) << "the level is decided";
    EXPECT_FALSE(EffectCame(1.9f));
    EXPECT_TRUE(Restarted());
}

TEST_F(PromDatesLevelTest, PromDates19SixSmallCrownsWin) {
    Open(19);
    Solve();
    EXPECT_EQ(LevelOf<game::PromDates19>().smallCrownCount, 6);
    for (const base::LogEntry& e : h.log().Entries())
        EXPECT_NE(e.message.rfind("rotation = ", 0), 0u) << "only a big crown is logged: " << e.message;
    for (const char* happy : {"JackHappy", "DerekHappy", "LeeHappy", "TiffanyHappy", "ReginaHappy", "MeganHappy"})
        EXPECT_TRUE(Shown(happy)) << happy;
    EXPECT_TRUE(Passed());
}

// ---- PromDates20: the photo

// Who a swipe swaps with, by where the character stands and the swipe's direction.
TEST_F(PromDatesLevelTest, PromDates20SwipeDirections) {
    struct Case {
        const char* swipe;
        std::vector<int> order;
    };
    const Case cases[] = {
        {"swipe Jack right 200", {2, 1, 3, 4, 5, 6}},
        {"swipe Jack left 200", {1, 2, 3, 4, 5, 6}},
        {"swipe Jack up 200", {1, 2, 3, 4, 5, 6}},
        {"swipe Derek right 200", {1, 2, 4, 3, 5, 6}},
        {"swipe Derek left 200", {1, 3, 2, 4, 5, 6}},
        {"swipe Derek up 200", {1, 3, 2, 4, 5, 6}},
        {"swipe Derek down 200", {1, 3, 2, 4, 5, 6}},
        {"swipe Regina right 200", {1, 2, 3, 4, 6, 5}},
        {"swipe Regina left 200", {1, 2, 3, 4, 6, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swipe);
        Open(20);
        Play(std::string(c.swipe) + "\nwait 0.6\n");
        EXPECT_EQ(LevelOf<game::PromDates20>().charactersOrder, c.order);
    }
    // Within 30 degrees of straight right a swipe goes to the right neighbour, beyond it to the left.
    const std::pair<float, std::vector<int>> angles[] = {{25.0f, {1, 2, 4, 3, 5, 6}},
                                                          {-25.0f, {1, 2, 4, 3, 5, 6}},
                                                          {35.0f, {1, 3, 2, 4, 5, 6}},
                                                          {-35.0f, {1, 3, 2, 4, 5, 6}}};
    for (const auto& [degrees, order] : angles) {
        SCOPED_TRACE(degrees);
        Open(20);
        testkit::InputDriver drive(h);
        const float r = degrees * 3.14159265f / 180.0f;
        drive.Swipe(drive.ScreenPositionOf("Derek"), engine::Vector2{std::cos(r), std::sin(r)}, 200.0f);
        h.Advance(0.6f);
        EXPECT_EQ(LevelOf<game::PromDates20>().charactersOrder, order);
    }
    // Both move over 0.5 s.
    Open(20);
    const engine::Vector2 jack = World("Jack");
    Play("swipe Jack right 200\nwait 0.2\n");
    EXPECT_GT(World("Lee").x, jack.x + 1.0f) << "Lee still on his way";
    // A swipe while a swap runs is ignored.
    Open(20);
    Play("swipe Jack right 200\nswipe Derek right 200\nwait 0.6\n");
    EXPECT_EQ(LevelOf<game::PromDates20>().charactersOrder, (std::vector<int>{2, 1, 3, 4, 5, 6}));
}

// Thirty degrees either side of straight right still count as a swipe to the right; just past
// them the swap goes to the left.
TEST_F(PromDatesLevelTest, PromDates20ThirtyDegreesIsStillARightSwipe) {
    const std::pair<float, std::vector<int>> angles[] = {{30.0f, {1, 2, 4, 3, 5, 6}},
                                                          {-30.0f, {1, 2, 4, 3, 5, 6}},
                                                          {30.5f, {1, 3, 2, 4, 5, 6}},
                                                          {-30.5f, {1, 3, 2, 4, 5, 6}}};
    for (const auto& [degrees, order] : angles) {
        SCOPED_TRACE(degrees);
        Open(20);
        auto* derek = h.Get("Derek").GetComponent<game::SwipeableItem>();
        derek->SetAngle(degrees);
        derek->onSwiped.Invoke();
        h.Advance(0.6f);
        EXPECT_EQ(LevelOf<game::PromDates20>().charactersOrder, order);
    }
}

TEST_F(PromDatesLevelTest, PromDates20WinningOrders) {
    struct Case {
        std::vector<int> order;
        bool wins;
    };
    const Case cases[] = {{{4, 1, 3, 6, 2, 5}, true}, {{5, 2, 6, 3, 1, 4}, true}, {{2, 5, 4, 1, 3, 6}, true},
                          {{1, 2, 3, 4, 5, 6}, false}, {{4, 1, 3, 6, 5, 1}, false}, {{1, 4, 3, 6, 2, 5}, false},
                          {{4, 1, 3, 2, 5, 6}, false}};
    Open(20);
    auto& l = LevelOf<game::PromDates20>();
    for (const Case& c : cases) {
        l.charactersOrder = c.order;
        EXPECT_EQ(l.isWin(), c.wins) << testing::PrintToString(c.order);
    }
}

// The looks turn happy on the swap that completes the couples and sad on the one that breaks
// them; the photo then shows the screen's order, the story's end is sent 1 s after the press
// and the tick 1.5 s later.
TEST_F(PromDatesLevelTest, PromDates20ThePhotoEndsTheStory) {
    Open(20);
    const std::string* solution = content::SolutionOf("PromDates20");
    ASSERT_NE(solution, nullptr);
    const std::string swaps = solution->substr(0, solution->find("waitfor"));
    const std::string last = "swipe Regina left 200\n";
    Play(swaps.substr(0, swaps.rfind(last)) + "wait 0.6\n");
    EXPECT_EQ(LevelOf<game::PromDates20>().charactersOrder, (std::vector<int>{4, 1, 3, 2, 6, 5}));
    EXPECT_TRUE(Shown("JackSad"));
    Play(last + "wait 0.6\n");
    EXPECT_TRUE(Shown("JackHappy"));
    EXPECT_TRUE(Shown("ReginaHappy"));
    // Megan and Lee swapped stay together; Regina stepping away breaks the couples.
    Play("swipe Megan right 200\nwait 0.6\n");
    EXPECT_EQ(LevelOf<game::PromDates20>().charactersOrder, (std::vector<int>{4, 1, 3, 6, 5, 2}));
    EXPECT_TRUE(Shown("JackHappy"));
    Play("swipe Lee left 200\nwait 0.6\nswipe Regina right 200\nwait 0.6\n");
    EXPECT_EQ(LevelOf<game::PromDates20>().charactersOrder, (std::vector<int>{4, 1, 3, 2, 6, 5}));
    EXPECT_TRUE(Shown("JackSad"));
    Play("swipe Regina left 200\nwait 0.6\n");
    EXPECT_TRUE(Shown("JackHappy"));
    Play("tap Camera\n");
    const float shot = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return Sent("c_complete_story_promdates"); }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - shot, 1.0f, 0.1f);
    // Place k of the photo shows the character standing k-th: Tiffany first, Megan last.
    EXPECT_LT(World("PhotoTiffany").x, World("PhotoJack").x);
    EXPECT_LT(World("PhotoRegina").x, World("PhotoLee").x);
    EXPECT_GT(World("PhotoMegan").x, World("PhotoLee").x);
    EXPECT_TRUE(Shown("Photo"));
    EXPECT_TRUE(Shown("Darkness"));
    EXPECT_NEAR(h.Get("Photo").transform()->localScale().x, 0.8f, 0.01f);
    ASSERT_TRUE(EffectCame(2.0f));
    EXPECT_NEAR(engine::Time::time() - shot, 2.5f, 0.1f);
    EXPECT_TRUE(Passed());
}

// A second press while the photo grows takes no second photo: the story ends once, one tick.
TEST_F(PromDatesLevelTest, PromDates20TheCameraShootsOnce) {
    Open(20);
    const std::string* solution = content::SolutionOf("PromDates20");
    ASSERT_NE(solution, nullptr);
    Play(solution->substr(0, solution->find("tap Camera")));
    Play("tap Camera\nwait 0.4\ntap Camera\n");
    EXPECT_EQ(MostEffectsUntilLeft(), 1);
    const auto events = h.analytics().eventNames();
    EXPECT_EQ(std::count(events.begin(), events.end(), "c_complete_story_promdates"), 1);
}

// The photo of the wrong order fails at once; the camera then takes no second shot, and after
// the reload the story can end.
TEST_F(PromDatesLevelTest, PromDates20AWrongPhotoFails) {
    Open(20);
    Play("tap Camera\n");
    EXPECT_GT(h.Get("Flash").GetComponent<engine::Image>()->color().a, 0.5f) << "the flash comes first";
    EXPECT_EQ(AttemptOutcome(), Outcome::Failed);
    EXPECT_TRUE(EffectCame(0.1f));
    EXPECT_FALSE(Sent("c_complete_story_promdates"));
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
    EXPECT_TRUE(Sent("c_complete_story_promdates"));
}

}  // namespace
