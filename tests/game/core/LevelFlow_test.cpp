/*
 * Drives the game through a test harness, from opening a level to a win, fail, restart or skip and
 * the screen that follows, and checks stored progress, sent events and the loaded scene. Actions
 * go in through the stub level or the game manager; ticks, crosses and scene loads then show up as
 * the harness's time is moved on. Progress is kept in PlayerPrefs, so tests seed it by key to
 * stand for levels passed earlier. An attempt has one outcome, and much of what is checked here
 * rests on that. Tests that run a table of settings build a new harness for each row, so that no
 * progress carries over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "base/Clock.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/ads/MyAdManager.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/core/PopUpState.h"
#include "game/services/FirebaseRemoteConfigController.h"
#include "platform/standins/StandInAnalytics.h"
#include "platform/standins/StandInAttribution.h"
#include "platform/standins/StandInRemoteConfig.h"
#include "testkit/FakeAdManager.h"
#include "tests/game/core/StubLevel.h"

using namespace engine;
using game::GameManager;
using game::Story;
using gametest::StubLevel;
using testing::Contains;
using testing::Not;

namespace {

// Each test gets its own booted game with stub scenes Joe1 to Joe22. The scenes are registered
// before Boot, and gtest builds a new fixture for each test, so progress starts empty unless the
// test seeds it.
class LevelFlowTest : public testing::Test {
protected:
    void SetUp() override {
        for (int i = 1; i <= 22; ++i) gametest::RegisterStubLevel(h, "Joe" + std::to_string(i));
        h.Boot();
    }
    GameManager& gm() { return h.game(); }
    // Looks the level up on every call because a reload replaces the object; a reference kept
    // across a scene change would point at the old one. Throwing makes gtest report a missing
    // level as a failure instead of following a null pointer.
    StubLevel& level() {
        StubLevel* l = StubLevel::Find();
        if (!l) throw std::runtime_error("no level open");
        return *l;
    }
    // Counts ticks and crosses alike, since both carry AutoDestroySelf. A test tells them apart by
    // what it asked for: after a fail, a count of 1 means the cross is there and no tick joined
    // it.
    int Ticks() { return static_cast<int>(FindObjectsOfType<game::AutoDestroySelf>().size()); }
    testkit::GameHarness h;
};

TEST_F(LevelFlowTest, OpeningALevelStoresProgressSendsStartEventsAndLoadsItsScene) {
    std::vector<int> started;
    GameManager::OnLevelStarted().AddListener([&](int i) { started.push_back(i); });
    ASSERT_TRUE(h.OpenLevel(Story::Joe, 3));
    EXPECT_EQ(h.ActiveSceneName(), "Joe3");
    EXPECT_EQ(gm().GetCurrentLevel(Story::Joe), 3);
    EXPECT_EQ(gm().GetLastUnlockedLevel(Story::Joe), 3);
    EXPECT_EQ(gm().GetLastPlayedLevel(Story::Joe), 3);
    EXPECT_EQ(gm().lastPlayedStory(), Story::Joe);
    EXPECT_THAT(started, testing::ElementsAre(3));
    auto events = h.analytics().events();
    // Stops the test before events[0] and events[1] are read from a list that is too short.
    ASSERT_GE(events.size(), 2u);
    // The level is padded to three digits in the event name but to four in the parameter: level 3
    // gives 003 here and 0003 below.
    EXPECT_EQ(events[0].name, "c_level_start_Joe_003");
    EXPECT_EQ(events[1].name, "c_start_level");
    EXPECT_EQ(events[1].parameters,
              (platform::Parameters{{"story", std::string("Joe")}, {"level", std::string("0003")}}));
    EXPECT_THAT(h.social().events(), Contains(testing::Field(&platform::LoggedEvent::name, "Level_Started_EN_Joe_003")));
    // Going back to level 2 after level 3 must not lower the stored unlock, or replaying an old
    // level would lock the newer ones again.
    h.OpenLevel(Story::Joe, 2);
    EXPECT_EQ(gm().GetLastUnlockedLevel(Story::Joe), 3) << "the highest unlocked level only rises";
}

TEST_F(LevelFlowTest, OpeningIndexZeroOrBelowGoesBackToTheStartScreen) {
    for (int index : {0, -3}) {
        // Counted afresh in each round, so the comparison below covers just this one return to the
        // start screen.
        int before = static_cast<int>(h.analytics().events().size());
        // The manager's own OpenLevel takes an index without a story, so the story has to be
        // chosen first; the harness's OpenLevel takes both.
        gm().currentStory = Story::Joe;
        gm().OpenLevel(index, "HomeButton");
        ASSERT_TRUE(h.WaitForScene("StartScreen"));
        EXPECT_EQ(gm().GetCurrentLevel(Story::Joe), 0);
        EXPECT_EQ(static_cast<int>(h.analytics().events().size()), before) << "no level analytics";
    }
}

TEST_F(LevelFlowTest, TheEndMarkerOrAnIndexPastTheListRestartsTheStory) {
    // 22 is the end marker of Joe, one past its last playable level 21. The value is stored up
    // front so that the story already counts as played through.
    PlayerPrefs::SetInt("JoelastUnlockedLevel", 22);
    // 22 is the marker itself and 30 lies beyond the list. Both load Joe1 and make 1 the current
    // level, while the unlock stays at 22, so restarting a story costs no progress.
    for (int index : {22, 30}) {
        ASSERT_TRUE(h.OpenLevel(Story::Joe, index)) << index;
        EXPECT_EQ(h.ActiveSceneName(), "Joe1");
        EXPECT_EQ(gm().GetCurrentLevel(Story::Joe), 1);
    }
    EXPECT_EQ(gm().GetLastUnlockedLevel(Story::Joe), 22);
    // A value beyond the marker is cut to it: 40 is stored as 22, which is also the value at which
    // the story counts as completed.
    gm().SetLastUnlockedLevel(Story::Joe, 40);
    EXPECT_EQ(gm().GetLastUnlockedLevel(Story::Joe), 22) << "never past the end marker";
    EXPECT_TRUE(gm().IsStoryCompleted(Story::Joe));
}

TEST_F(LevelFlowTest, AWinShowsTheTickThenPassesAndLoadsTheSuccessScreen) {
    ASSERT_TRUE(h.OpenLevel(Story::Joe, 3));
    // The argument is the delay before the tick in seconds: nothing is on screen at 0.9, and one
    // tick is there at 1.1.
    level().WinNow(1.0f);
    h.Advance(0.9f);
    EXPECT_EQ(Ticks(), 0);
    h.Advance(0.2f);
    EXPECT_EQ(Ticks(), 1) << "the tick after the delay";
    // The tick alone does not move progress. The unlock is still 3 here and becomes 4 with the
    // pass that follows it.
    EXPECT_EQ(gm().GetLastUnlockedLevel(Story::Joe), 3);
    ASSERT_TRUE(h.WaitForScene("NextLevel", 4.0f));
    EXPECT_EQ(gm().GetLastUnlockedLevel(Story::Joe), 4);
    EXPECT_EQ(gm().GetLastPlayedLevel(Story::Joe), 4);
    EXPECT_EQ(gm().GetCurrentLevel(Story::Joe), 3) << "a pass leaves the current level";
    // Each story adds its last unlocked level minus one. Joe stands at 4 after the pass, so it
    // adds 3, and no other story has been played.
    EXPECT_EQ(gm().totalLevelPlayedCounter(), 3);
    auto names = h.AnalyticsEvents();
    EXPECT_THAT(names, testing::IsSupersetOf({"c_level_complete_Joe_003", "c_complete_level"}));
    EXPECT_THAT(h.social().events(), Contains(testing::Field(&platform::LoggedEvent::name, "Level_Completed_EN_Joe_003")));
}

TEST_F(LevelFlowTest, AnAttemptIsDecidedOnceSoASecondWinOrALaterFailDoNothing) {
    ASSERT_TRUE(h.OpenLevel(Story::Joe, 3));
    int completed = 0;
    GameManager::OnLevelCompleted().AddListener([&](int) { ++completed; });
    // The first call decides the attempt at once, although its tick is half a second away. That is
    // why the win with the shorter delay and the fail with none cannot overtake it.
    level().WinNow(0.5f);
    level().WinNow(0.1f);
    level().FailNow(0.0f);
    h.Advance(1.0f);
    EXPECT_EQ(Ticks(), 1) << "one tick, no cross";
    gm().LevelPassed(false);  // a level calling the pass directly as well
    EXPECT_FALSE(gm().SkipLevel()) << "a won attempt is not skipped (no coins taken)";
    ASSERT_TRUE(h.WaitForScene("NextLevel", 4.0f));
    // Runs on past the scene change, so that a second completion arriving late would still be
    // counted before the check.
    h.Advance(1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(gm().GetLastUnlockedLevel(Story::Joe), 4);
}

// Does nothing itself. It gives the sleeping object below a behaviour, so that being inactive is
// what keeps the wait from starting there, and not the lack of a component.
class Idle : public engine::Behaviour {};

TEST_F(LevelFlowTest, AWinWhoseTickCannotStartLeavesTheLevelWinnable) {
    ASSERT_TRUE(h.OpenLevel(Story::Joe, 3));
    GameObject* plain = GameObject::CreateUI("Picture");  // no behaviour to run the wait
    plain->transform()->SetParent(level().transform(), false);
    GameObject* asleep = GameObject::CreateUI("Asleep");
    asleep->AddComponent<Idle>();
    asleep->transform()->SetParent(level().transform(), false);
    asleep->SetActive(false);
    // Two ways in which the wait cannot start: an object without a behaviour, and one whose
    // behaviour is inactive. Neither may use up the attempt.
    for (GameObject* target : {plain, asleep}) {
        level().WinAt(target->transform(), 0.0f);
        h.Advance(0.5f);
        EXPECT_EQ(Ticks(), 0) << target->name();
    }
    // Had one of the failed starts decided the attempt, the win below would be ignored and the
    // player would be stuck in a level already solved.
    EXPECT_EQ(gm().attemptOutcome(), GameManager::AttemptOutcome::Open);
    level().WinNow(0.0f);
    ASSERT_TRUE(h.WaitForScene("NextLevel", 4.0f));
}

// A level with one field for each kind of reference: component, game object and transform.
// ReferenceFields pairs each field with the object name that SetReferences looks for.
class WiredLevel : public game::LevelBase {
public:
    Ref<SpriteRenderer> door, lamp;
    Ref<GameObject> key;
    Ref<Transform> hinge;

protected:
    std::vector<ReferenceField> ReferenceFields() override {
        return {Field("door", door), Field("lamp", lamp), Field("key", key), Field("hinge", hinge)};
    }
};

// The tree is Level with the children frame, door and hinge; the inactive frame holds another
// door, which holds key. The name door therefore occurs twice, once on each side of the active
// boundary.
TEST(LevelReferencesTest, FieldsTakeTheFirstDescendantOfTheirNameInactiveOnesIncluded) {
    testkit::GameHarness h;
    GameObject* root = GameObject::Create("Level");
    auto* level = root->AddComponent<WiredLevel>();
    GameObject* frame = GameObject::Create("frame");
    frame->transform()->SetParent(root->transform(), false);
    // The inactive branch comes first, so a search that passed over inactive objects would end at
    // the second door and the test would notice.
    frame->SetActive(false);
    GameObject* door = GameObject::Create("door");
    door->AddComponent<SpriteRenderer>();
    door->transform()->SetParent(frame->transform(), false);
    GameObject* otherDoor = GameObject::Create("door");  // later in the walk
    otherDoor->AddComponent<SpriteRenderer>();
    otherDoor->transform()->SetParent(root->transform(), false);
    // Sits three levels down, under an inactive ancestor and inside an object that itself matched
    // a field, so the search must go below a match too.
    GameObject* key = GameObject::Create("key");
    key->transform()->SetParent(door->transform(), false);
    GameObject* hinge = GameObject::Create("hinge");
    hinge->transform()->SetParent(root->transform(), false);
    // Called once the tree is complete, because the search can find just those objects that are
    // already attached.
    level->SetReferences();
    EXPECT_EQ(level->door.get(), door->GetComponent<SpriteRenderer>());
    EXPECT_FALSE(level->lamp) << "no object named lamp";
    EXPECT_EQ(level->key.get(), key);
    EXPECT_EQ(level->hinge.get(), hinge->transform());
}

TEST_F(LevelFlowTest, AFailShowsTheCrossThenReloadsAndTheLevelCanStillBeWon) {
    ASSERT_TRUE(h.OpenLevel(Story::Joe, 5));
    std::vector<int> failed;
    game::LevelBase::OnLevelFailed().AddListener([&](int i) { failed.push_back(i); });
    // Tells the old level from its replacement: the reference turns false once the first object is
    // destroyed, even though the new scene has the same name.
    Ref<StubLevel> first = &level();
    level().FailNow(1.0f);
    level().FailNow(0.0f);
    // The event comes with the call and does not wait for the cross, which is due a second later.
    // The second fail adds no event, as the attempt is already decided.
    EXPECT_THAT(failed, testing::ElementsAre(5)) << "raised at once, and once";
    level().WinNow(0.0f);
    h.Advance(1.1f);
    EXPECT_EQ(Ticks(), 1) << "the cross, and no tick after the fail";
    // Brings the time since the fail to 4.3 seconds, enough for the one-second delay, the cross
    // and the reload.
    h.Advance(3.2f);
    EXPECT_FALSE(first) << "the scene was reloaded";
    EXPECT_EQ(h.ActiveSceneName(), "Joe5");
    // level() now finds the new object. The reload opened a new attempt, so this win counts where
    // the one before it was ignored.
    level().WinNow(0.0f);
    ASSERT_TRUE(h.WaitForScene("NextLevel", 5.0f));
}

// The restart of a level that runs its own (game/core/Level.h): the cross at once, at the world
// position when one is given, no level-failed event, once per scene, and no tick after it; the
// scene reloads once the cross has gone, and the new attempt is won with the tick at once.
TEST_F(LevelFlowTest, ALevelsOwnRestartShowsTheCrossAtOnceThenReloads) {
    int failedEvents = 0;
    game::LevelBase::OnLevelFailed().AddListener([&](int) { ++failedEvents; });
    // The z of 7 is there to be dropped: the cross takes x and y from the position but lies at z
    // 0.
    const std::optional<Vector3> places[] = {std::nullopt, Vector3(1.5f, -2.0f, 7.0f)};
    for (const std::optional<Vector3>& at : places) {
        SCOPED_TRACE(at ? "at a world position" : "under the level");
        ASSERT_TRUE(h.OpenLevel(Story::Joe, 5));
        Ref<StubLevel> first = &level();
        // Both forms are handed the level's own resetted field. The lambda is called twice below
        // to show that a repeat within one scene adds no second cross.
        auto restart = [&] {
            if (at) game::level::Restart(level(), level().resetted, *at);
            else game::level::Restart(level(), level().resetted);
        };
        restart();
        restart();
        game::level::Win(level().transform(), 0.0f);
        // Searched without moving time on, which shows that the cross is there at once. The count
        // of one also shows that neither the second restart nor the win added anything.
        auto crosses = FindObjectsOfType<game::AutoDestroySelf>();
        ASSERT_EQ(crosses.size(), 1u);
        if (at) {
            Vector3 p = crosses[0]->transform()->position();
            EXPECT_FLOAT_EQ(p.x, at->x);
            EXPECT_FLOAT_EQ(p.y, at->y);
            EXPECT_FLOAT_EQ(p.z, 0.0f) << "in the screen's plane";
        }
        EXPECT_EQ(gm().attemptOutcome(), GameManager::AttemptOutcome::Failed);
        h.Advance(1.0f);
        EXPECT_EQ(Ticks(), 1) << "the cross, and no tick after it";
        // The name alone would match at once, since Joe5 is the active scene before and after the
        // reload. The dead reference shows that the old scene has really gone.
        ASSERT_TRUE(h.RunUntil([&] { return !first && h.ActiveSceneName() == "Joe5"; }, 5.0f)) << "no reload";
        h.Step();
        game::level::WinNow(level().transform());
        EXPECT_EQ(Ticks(), 1) << "the tick at once";
        ASSERT_TRUE(h.WaitForScene("NextLevel", 5.0f));
    }
    // Checked after the loop, so it covers both forms of the restart.
    EXPECT_EQ(failedEvents, 0);
}

TEST_F(LevelFlowTest, ASkipAfterAFailPassesTheLevelWithoutTheReload) {
    ASSERT_TRUE(h.OpenLevel(Story::Joe, 5));
    level().FailNow(0.0f);
    h.Step();
    // Set by hand, as this test calls the skip directly and opens no pop-up.
    game::PopUpState::skipInProgress = true;
    // A failed attempt may still be skipped, in contrast to a won one, where SkipLevel returns
    // false.
    EXPECT_TRUE(gm().SkipLevel());
    ASSERT_TRUE(h.WaitForScene("NextLevel", 5.0f));
    EXPECT_TRUE(gm().IsLevelSkipped(5));
    EXPECT_THAT(h.social().events(), Not(Contains(testing::Field(&platform::LoggedEvent::name, "Level_Completed_EN_Joe_005"))));
    // Long enough for the cross of the failed attempt to finish, which would otherwise bring the
    // reload of Joe5 on top of the success screen.
    h.Advance(4.0f);
    EXPECT_EQ(h.ActiveSceneName(), "NextLevel") << "the cross's end does not reload the level";
    ASSERT_TRUE(h.OpenLevel(Story::Joe, 5));
    gm().LevelPassed(false);
    EXPECT_FALSE(gm().IsLevelSkipped(5)) << "a proper pass clears the skip";
}

TEST_F(LevelFlowTest, TheFirstCompletionEventGoesOncePerIndexWhateverTheStory) {
    // No network listed and none stored: the empty list names this install.
    auto sends = [&] {
        int n = 0;
        for (const auto& e : h.attribution().events()) n += !e.partnerParameters.empty();
        return n;
    };
    // The sends column is a running total. Joe 2 sends the first event, a repeat adds none, Tom 2
    // adds none because the index was already used, and Joe 3 brings the total to 2.
    const struct {
        Story story;
        int index;
        int sends;
    } passes[] = {{Story::Joe, 2, 1}, {Story::Joe, 2, 1}, {Story::Tom, 2, 1}, {Story::Joe, 3, 2}};
    for (const auto& p : passes) {
        gm().currentStory = p.story;
        gm().SetCurrentLevel(p.index);
        gm().LevelPassed(false);
        // Opens a new attempt in place of loading a scene. Without it the next LevelPassed would
        // meet an attempt already decided and do nothing.
        gm().BeginAttempt();
        EXPECT_EQ(sends(), p.sends) << game::StoryName(p.story) << " " << p.index;
    }
    // Every pass adds its index, even when no event goes out, so the list can hold the same number
    // several times.
    EXPECT_EQ(PlayerPrefs::GetString("completedLevels"), ",2,2,2,3");
}

TEST_F(LevelFlowTest, TheRemoteStoryOrderIsTrimmedAndRebuildsThePerLanguageView) {
    using RC = game::FirebaseRemoteConfigController;
    // A copy taken before any remote value is applied, so it still holds the built-in order after
    // the manager's own list has changed.
    const std::vector<Story> builtIn = gm().storyOrder();
    struct Case {
        const char* remote;
        std::vector<Story> expected;
    };
    // An empty text, an empty list, a text that is not JSON and a list without a known story all
    // give the built-in order. In the last row the blanks around Tom are trimmed, the unknown name
    // is dropped and "tom" adds no second entry.
    const Case cases[] = {{"", builtIn},
                          {"[]", builtIn},
                          {"stories please", builtIn},
                          {R"(["Nope"])", builtIn},
                          {R"(["Joe", " Tom ", "Nope", "tom"])", {Story::Joe, Story::Tom}}};
    for (const auto& c : cases) {
        RC::new_story_order = c.remote;
        gm().ApplyStoryOrderFromRC();
        EXPECT_EQ(gm().storyOrder(), c.expected) << c.remote;
    }
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Error, "[GameManager] ApplyStoryOrderFromRC: "));
}

TEST_F(LevelFlowTest, TheLastLevelOfAStoryLeadsToTheFinalScreenAndCompletesTheStory) {
    // Level 21 is the last playable one, as 22 is the end marker. Passing it moves the story onto
    // the marker and leads to FinalLevel in place of NextLevel.
    ASSERT_TRUE(h.OpenLevel(Story::Joe, 21));
    gm().LevelPassed(false);
    ASSERT_TRUE(h.WaitForScene("FinalLevel", 3.0f));
    EXPECT_EQ(gm().newCompletedStory, std::optional<Story>(Story::Joe));
    EXPECT_EQ(gm().GetLastPlayedLevel(Story::Joe), 22);
    EXPECT_TRUE(gm().IsStoryCompleted(Story::Joe));
}

// An ad manager whose interstitial is ready but does not finish by itself. ShowInterstitial keeps
// the callback in pending, so the test decides when and how the ad ends, and an empty pending
// means that no interstitial was asked for.
class ReadyAds : public testkit::FakeAdManager {
public:
    bool ready = true;
    std::function<void(bool)> pending;
    bool IsInterstitialAdReady() const override { return ready; }
    void ShowInterstitial(std::function<void(bool)> done) override { pending = std::move(done); }
    bool IsRewardedAdReady() const override { return false; }
    void ShowRewardedAd(std::function<void(RewardedAdResult)> done) override { done(RewardedAdResult::NotLoaded); }
    bool IsBannerViewVisible() const override { return true; }
    void ShowBanner() override {}
    void HideBanner() override {}
};

TEST_F(LevelFlowTest, FromTheFifthLevelTheSuccessScreenWaitsForAReadyInterstitial) {
    // With the 3 that Joe adds after its pass, the counter stands at 10.
    PlayerPrefs::SetInt("FitnesslastUnlockedLevel", 8);  // 7 levels passed elsewhere
    ReadyAds ads;
    game::MyAdManager::Bind(&ads);
    ASSERT_TRUE(h.OpenLevel(Story::Joe, 3));
    gm().LevelPassed(false);
    h.Advance(1.0f);
    ASSERT_TRUE(ads.pending) << "the interstitial was asked for once the load reached 0.9";
    // The scene is held back while the callback is outstanding; running it below lets the scene
    // in.
    EXPECT_FALSE(h.IsSceneLoaded("NextLevel"));
    ads.pending(true);
    ASSERT_TRUE(h.WaitForScene("NextLevel", 1.0f));
    game::MyAdManager::Unbind(&ads);
}

// An interstitial that could not show lets the success screen in all the same.
TEST_F(LevelFlowTest, AnInterstitialThatDoesNotShowStillLetsTheSuccessScreenIn) {
    PlayerPrefs::SetInt("FitnesslastUnlockedLevel", 8);
    ReadyAds ads;
    game::MyAdManager::Bind(&ads);
    ASSERT_TRUE(h.OpenLevel(Story::Joe, 3));
    gm().LevelPassed(false);
    h.Advance(1.0f);
    ASSERT_TRUE(ads.pending);
    // Reports that the ad was not shown. The player must not be left waiting on it, so the result
    // decides nothing about the scene.
    ads.pending(false);
    EXPECT_TRUE(h.WaitForScene("NextLevel", 1.0f));
    game::MyAdManager::Unbind(&ads);
}

// The hold starts at the remote level itself: a counter below it goes on at once, ad or not.
TEST(LevelFlowInterstitialTest, TheHoldStartsWhenTheCounterReachesTheRemoteLevel) {
    struct Row {
        int threshold;
        int counter;  // after the pass
        bool held;
    };
    // The pairs sit on either side of the limit: for 5, a counter of 4 goes straight on while 5
    // and 6 are held, and for 8 the change comes between 7 and 8.
    const Row rows[] = {{5, 4, false}, {5, 5, true}, {5, 6, true}, {8, 7, false}, {8, 8, true}, {1, 1, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE("threshold " + std::to_string(row.threshold) + ", counter " + std::to_string(row.counter));
        testkit::GameHarness h;
        gametest::RegisterStubLevel(h, "Joe1");
        h.Boot();
        game::FirebaseRemoteConfigController::first_interstitial_level_android = row.threshold;
        // Joe's level 1 passed makes one; the rest were passed in another story.
        PlayerPrefs::SetInt("FitnesslastUnlockedLevel", row.counter);
        ReadyAds ads;
        game::MyAdManager::Bind(&ads);
        ASSERT_TRUE(h.OpenLevel(Story::Joe, 1));
        h.game().LevelPassed(false);
        h.Advance(1.0f);
        EXPECT_EQ(h.game().totalLevelPlayedCounter(), row.counter);
        // The ad is ready in every row, so an empty callback means that the counter kept it from
        // being asked for. The next check is the other side of it: the success screen is in
        // exactly when nothing is held.
        EXPECT_EQ(static_cast<bool>(ads.pending), row.held);
        EXPECT_EQ(h.ActiveSceneName() == "NextLevel", !row.held);
        game::MyAdManager::Unbind(&ads);
    }
}

TEST_F(LevelFlowTest, AFailingLevelCompletedSubscriberIsLoggedAndTheOthersStillRun) {
    bool second = false;
    // Registered first, so that the second listener can run only if the exception was caught
    // between the two. The given name is what the log uses to say which listener failed.
    GameManager::OnLevelCompleted().AddListener([](int) { throw std::runtime_error("subscriber broke"); },
                                                {.name = "Broken.OnLevel"});
    GameManager::OnLevelCompleted().AddListener([&](int) { second = true; });
    ASSERT_TRUE(h.OpenLevel(Story::Joe, 2));
    gm().LevelPassed(false);
    // No time has passed since LevelPassed, so the listeners run inside that call.
    EXPECT_TRUE(second);
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Error, "OnLevelCompleted subscriber crashed: Broken.OnLevel"));
    EXPECT_TRUE(h.WaitForScene("NextLevel", 3.0f)) << "the pass goes on";
}

TEST(LevelFlowAttributionTest, FirstCompletionAttributionGoesOnlyToListedNetworks) {
    struct Case {
        std::string networks, mine;
        bool sent;
    };
    // Names are compared without regard to case or surrounding blanks, so " Organic " matches
    // "organic". An empty list matches an install without a network name and no other, and a
    // filled list does not match an empty name.
    const Case cases[] = {{" Organic , facebook", "organic", true},
                          {"google", "organic", false},
                          {"", "", true},
                          {"", "organic", false},
                          {"google", "", false}};
    for (const auto& c : cases) {
        testkit::GameHarness local;
        gametest::RegisterStubLevel(local, "Joe2");
        // The list is served, fetched and taken over before Boot; waiting for isInited makes sure
        // that the game starts with the remote value.
        local.remoteConfig().SetServerValues({{"level_complete_event_networks", c.networks}});
        local.remoteConfig().fetchScript().Always(platform::FetchOutcome::Success());
        game::FirebaseRemoteConfigController::Init();
        ASSERT_TRUE(local.RunUntil([] { return game::FirebaseRemoteConfigController::isInited(); }, 2.0f));
        local.Boot();
        PlayerPrefs::SetString("AdjustNetworkName", c.mine);
        ASSERT_TRUE(local.OpenLevel(Story::Joe, 2));
        local.game().LevelPassed(false);
        bool sent = false;
        for (const auto& e : local.attribution().events())
            if (!e.partnerParameters.empty() && e.partnerParameters[0].first == "level_complete") sent = true;
        EXPECT_EQ(sent, c.sent) << "networks '" << c.networks << "'";
    }
}

}  // namespace

namespace {

TEST(LevelFlowMilestoneTest, AttributionMilestonesWaitSixSecondsPerLevelForNewInstalls) {
    struct Case {
        int newUser;
        int secondsSinceFirstStart;
        bool sent;
    };
    // Level 20 needs 20 x 6 = 120 seconds for a new user: 100 is too early, and exactly 120 is
    // enough. With new_user at -1 the wait does not apply, so 5 seconds will do.
    const Case cases[] = {{1, 100, false}, {1, 120, true}, {-1, 5, true}};
    for (const auto& c : cases) {
        // Time that stands still makes the age of the install exactly the number in the row, which
        // the case on the limit of 120 depends on.
        auto clock = std::make_shared<base::FixedClock>();
        base::SetClock(clock);
        testkit::GameHarness h;
        gametest::RegisterStubLevel(h, "Joe2");
        PlayerPrefs::SetInt("new_user", c.newUser);
        PlayerPrefs::SetInt("firstStart", static_cast<int>(clock->UtcNow().ToUnixTimeSeconds()) - c.secondsSinceFirstStart);
        PlayerPrefs::SetInt("FitnesslastUnlockedLevel", 19);  // 18 passed there; Joe 2 passed makes 20
        h.Boot();
        ASSERT_TRUE(h.OpenLevel(Story::Joe, 2));
        h.game().LevelPassed(false);
        bool sent = false;
        for (const auto& e : h.attribution().events())
            if (e.token == h.game().adjustConversationLevels.at(20)) sent = true;
        EXPECT_EQ(sent, c.sent) << "new_user " << c.newUser << ", " << c.secondsSinceFirstStart << " s";
        // The mark is stored together with the event. A milestone held back for time leaves no
        // mark behind.
        EXPECT_EQ(PlayerPrefs::HasKey("adjust_reach_level_20"), c.sent);
        base::ResetClock();
    }
}

}  // namespace
