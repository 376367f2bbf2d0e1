#include <algorithm>

#include "content/LevelSceneKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "stories/Joe/JoeLevelTest.h"

namespace {

using engine::GameObject;
using engine::Ref;
using joetest::JoeLevelTest;
float AnchoredX(const Ref<GameObject>& go) { return go->rectTransform()->anchoredPosition().x; }

TEST_F(JoeLevelTest, Joe1DressedInOrderWins) {
    Open(1);
    auto* snore = h.Get("Level").GetComponent<engine::AudioSource>();
    EXPECT_TRUE(snore->isPlaying());
    Play("drag Jacket 400,800\n");  // to where Joe will stand: he is still in bed
    EXPECT_FALSE(Shown("JoeJacket"));
    Play("swipe Window right\n");
    EXPECT_TRUE(Shown("JoeBody"));
    EXPECT_FALSE(Shown("SleepFX"));
    EXPECT_FALSE(snore->isPlaying());
    EXPECT_TRUE(Shown("JoeJacket")) << "the jacket lay where Joe now stands";
    Play("drag Hat hatTrig\nwaitfor JoeHat\ndrag Crossbow crossbowTrig\n");
    EXPECT_TRUE(Shown("Bolt"));
    EXPECT_FALSE(Shown("Crossbow"));
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe1HatAndCrossbowTooEarlyStayWhereDropped) {
    Open(1);
    Play("swipe Window right\nwaitfor JoeBody\ndrag Hat hatTrig\ndrag Crossbow crossbowTrig\n");
    h.Advance(0.3f);
    EXPECT_FALSE(Shown("JoeHat"));
    ASSERT_TRUE(Shown("Hat"));
    ASSERT_TRUE(Shown("Crossbow"));
    Play("drag Jacket jacketTrig\nwaitfor JoeJacket\ndrag Crossbow 800,1200\ndrag Crossbow crossbowTrig\n");
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("Crossbow"));  // the hat is not on yet
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    // Lying on their spots they need to be brought again.
    Play("drag Hat 800,1200\ndrag Hat hatTrig\nwaitfor JoeHat\ndrag Crossbow 800,1200\ndrag Crossbow crossbowTrig\n");
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe1SendsTheStoryStartAtEveryStart) {
    auto starts = [&] {
        auto events = h.AnalyticsEvents();
        return std::count(events.begin(), events.end(), "c_start_story_joe");
    };
    Open(1);
    h.Steps(2);
    EXPECT_EQ(starts(), 1);
    game::GameManager::LoadScene("Joe1");
    ASSERT_TRUE(h.RunUntil([&] { return starts() == 2; }, 5.0f));
    Solve();
    EXPECT_TRUE(Passed());
    EXPECT_EQ(starts(), 2);
}

TEST_F(JoeLevelTest, Joe2TheTrapThenTheBloodFeedTheVampire) {
    Open(2);
    PlayMissing("drag Blood bloodTrig\n", "Blood");  // not there yet
    EXPECT_FALSE(engine::GameObject::Find("Mouth"));
    Solve();
    EXPECT_TRUE(engine::GameObject::Find("Mouth"));
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe3ScrolledFarEnoughFindsTheCrypt) {
    Open(3);
    Play("drag 1000,900 700,900 0.4\n");
    h.Advance(1.5f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Solve();
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe3WinsFromTheMarkOn) {
    struct Case {
        float x;
        bool won;
    };
    for (Case c : {Case{-644.9f, false}, Case{-645.0f, true}, Case{-900.0f, true}}) {
        SCOPED_TRACE(c.x);
        Open(3);
        auto* content = h.Get("StreetPanorama").rectTransform();
        content->SetAnchoredPosition({c.x, 0});
        h.Steps(3);
        EXPECT_EQ(AttemptOutcome() == Outcome::Won, c.won);
    }
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe4TheWordInTheBlankSendsTheCrowdIntoTheShop) {
    Open(4);
    Ref<GameObject> slot = &h.Get("freeSnapped");
    Ref<GameObject> word = &h.Get("FreeWord");
    Ref<GameObject> front = &h.Get("PeopleFront");
    Ref<GameObject> shop = &h.Get("PizzaShop");
    Solve();
    EXPECT_TRUE(slot->GetComponent<engine::Text>()->enabled());
    EXPECT_FALSE(word->GetComponent<engine::Text>()->enabled());
    h.Advance(2.0f);  // the crowd has walked in; the tick is still to come
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_LT(front->transform()->GetSiblingIndex(), shop->transform()->GetSiblingIndex());
    EXPECT_FLOAT_EQ(front->transform()->localScale().x, -1.0f);
    EXPECT_NEAR(front->transform()->position().x, h.Get("PeopleFrontTarget").transform()->position().x, 0.5f);
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe4OnlyTheSlotOfThatNameTakesTheWord) {
    Open(4);
    content::scene::Zone(h.Get("Canvas").transform(), "freeSnappedOld", {0, 700}, {200, 120});
    Play("drag FreeWord freeSnappedOld\n");
    h.Advance(1.5f);
    EXPECT_TRUE(h.Get("FreeWord").GetComponent<engine::Text>()->enabled());
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Solve();
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe5TheBarrelOnItsSpotBlowsTheWallUp) {
    Open(5);
    Solve();
    ASSERT_TRUE(h.RunUntil([] { return Shown("Explosion"); }, 2.0f));
    EXPECT_FALSE(Shown("Arrow"));
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe5ShotsPastNoBarrelOnItsSpotReturnAndRepeat) {
    // Barrel in its corner; barrel in the arrow's path but off its spot.
    for (const char* before : {"", "drag barrel 500,680\n"}) {
        SCOPED_TRACE(before);
        Open(5);
        Ref<GameObject> arrow = &h.Get("Arrow");
        float start = AnchoredX(arrow);
        Play(std::string(before) + "tap Joe\n");
        h.Advance(1.3f);
        EXPECT_FALSE(Shown("Explosion"));
        EXPECT_FLOAT_EQ(AnchoredX(arrow), start);
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    }
    Solve();
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe5APressWhileTheArrowFliesIsIgnored) {
    Open(5);
    Ref<GameObject> arrow = &h.Get("Arrow");
    float start = AnchoredX(arrow);
    Play("tap Joe\n");
    ASSERT_TRUE(h.RunUntil([&] { return AnchoredX(arrow) > start + 150; }, 1.0f));
    float flying = AnchoredX(arrow);
    Play("tap Joe\n");
    EXPECT_GT(AnchoredX(arrow), flying);
}

TEST_F(JoeLevelTest, Joe6ThreeRightShotsWinAndTheLastStopsTheCursor) {
    Open(6);
    Ref<GameObject> cursor = &h.Get("Cursor");
    Ref<GameObject> shoot = &h.Get("Shoot");
    Solve();  // ends while the third arrow flies
    float x = AnchoredX(cursor);
    h.Steps(10);
    EXPECT_FLOAT_EQ(AnchoredX(cursor), x);
    EXPECT_FALSE(shoot->GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe6AMissCostsNothing) {
    Open(6);
    Ref<GameObject> arrow = &h.Get("ArrowWrong");
    Ref<GameObject> shoot = &h.Get("Shoot");
    float start = AnchoredX(arrow);
    Play("tap Shoot\n");  // the cursor starts far from the green zone
    EXPECT_FALSE(shoot->GetComponent<engine::Button>()->interactable());
    ASSERT_TRUE(h.RunUntil([&] { return shoot->GetComponent<engine::Button>()->interactable(); }, 3.0f));
    EXPECT_FLOAT_EQ(AnchoredX(arrow), start);
    EXPECT_TRUE(Shown("Zombie1"));
    EXPECT_TRUE(Shown("GreenBar1"));
    Solve();
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe6TheAimAtTheClickDecidesNotAtTheLanding) {
    Open(6);
    Play("waitfor JoeAimWrong\nwaitfor JoeAimRight\ntap Shoot\n");
    h.Get("Cursor").rectTransform()->SetAnchoredPosition({250, 0});
    h.Step();
    ASSERT_TRUE(Shown("JoeAimWrong"));
    ASSERT_TRUE(h.RunUntil([] { return !Shown("Zombie1"); }, 2.0f));
    EXPECT_TRUE(Shown("GreenBar2"));
    EXPECT_FALSE(Shown("GreenBar1"));
}

}  // namespace
