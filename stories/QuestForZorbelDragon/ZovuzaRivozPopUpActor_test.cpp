#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/storage/SettingsStore.h"
#include "engine/tween/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/services/FirebaseRemoteConfigController.h"
#include "stories/QuestForZorbelDragon/ZovuzaRivozEggIconActor.h"
#include "stories/QuestForZorbelDragon/ZovuzaRivozPopUpActor.h"
#include "testkit/GameHarness.h"

namespace {

using engine::GameObject;

// A start screen with the partner's end pop-up, closed: image off, panel at scale 0.
void BuildStartScreenWithPartner() {
    auto* actor = GameObject::CreateUI("ZovuzaRivozPopUpActor")->AddComponent<game::ZovuzaRivozPopUpActor>();
    GameObject* popUp = GameObject::CreateUI("EndPopUp", actor->transform());
    popUp->AddComponent<engine::Image>()->SetEnabled(false);
    GameObject::CreateUI("Panel", popUp->transform())->transform()->SetLocalScale(engine::Vector3::zero());
    actor->endPopUp = popUp;
}

bool EndPopUpOpen() {
    GameObject* popUp = GameObject::Find("EndPopUp");
    return popUp && popUp->GetComponent<engine::Image>()->enabled() &&
           popUp->transform()->GetChild(0)->localScale() == engine::Vector3::one();
}

// The core reaches the partner's pop-up through its own interface: after the partner story's end,
// back on the start screen, the end pop-up opens; after another story's end it stays closed.
TEST(ZovuzaRivozPopUpActorTest, TheEndPopUpOpensAfterThePartnerStoryOnly) {
    struct Case {
        game::Story lastPlayed;
        const char* calledFrom;
        bool opens;
    } cases[] = {{game::Story::QuestForZorbelDragon, "StoryCompletedNextLevelPanel", true},
                 {game::Story::QuestForZorbelDragon, "StoryCompletedWheel", true},
                 {game::Story::QuestForZorbelDragon, "StoryCompletedWheelBonus", true},
                 {game::Story::QuestForZorbelDragon, "HomeButton", false},
                 {game::Story::Joe, "StoryCompletedNextLevelPanel", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calledFrom);
        testkit::GameHarness h;
        h.scenes().Register("StartScreen", BuildStartScreenWithPartner);
        game::GameManager& gm = h.Boot();
        gm.SetLastPlayedStory(c.lastPlayed);
        gm.OpenLevel(0, c.calledFrom);
        ASSERT_TRUE(h.WaitForScene("StartScreen"));
        h.Advance(1.0f);  // the check waits 0.2 s, the panel grows in 0.3 s
        EXPECT_EQ(EndPopUpOpen(), c.opens);
    }
}

// The game's own start screen, with the partner's pop-ups and the egg on the story card.
class PartnerStartScreenTest : public testing::Test {
public:
    void SetUp() override { h.Boot(); }
    void TearDown() override { game::FirebaseRemoteConfigController::welcomePageDisplayStatus_android = welcome_; }

    void OpenStartScreen(const char* calledFrom = "Test") {
        h.game().OpenLevel(0, calledFrom);
        ASSERT_TRUE(h.WaitForScene("StartScreen"));
        h.Step();
    }
    static bool Open(const char* popUp) {
        GameObject* go = GameObject::Find(popUp);
        return go && go->GetComponent<engine::Image>()->enabled() &&
               go->transform()->GetChild(0)->localScale() == engine::Vector3::one();
    }
    static bool Closed(const char* popUp) {
        GameObject* go = GameObject::Find(popUp);
        return go && !go->GetComponent<engine::Image>()->enabled() &&
               go->transform()->GetChild(0)->localScale() == engine::Vector3::zero();
    }
    static game::ZovuzaRivozEggIconActor& Egg() { return *engine::FindObjectOfType<game::ZovuzaRivozEggIconActor>(); }
    static bool EggShown() { return GameObject::Find("ZovuzaRivozEgg") && GameObject::Find("ZovuzaRivozEggButton"); }
    static bool CardTakesTaps() {
        return GameObject::Find("StoryButtonQuestForZorbelDragon")->GetComponent<game::ButtonExtended>()->interactable;
    }
    void Tap(const char* name) {
        h.input().Tap(name);
        h.Advance(0.5f);
    }
    bool Has(const char* key) { return h.settings().HasKey(key); }
    // What a later run would read: the store's file, not its memory.
    bool Saved(const char* key) { return engine::SettingsStore(h.settings().File()).HasKey(key); }

    testkit::GameHarness h;
    bool welcome_ = game::FirebaseRemoteConfigController::welcomePageDisplayStatus_android;
};

// The welcome pop-up opens once per install, after the wait for remote configuration, and only
// where the remote switch and the scene allow it.
TEST(PartnerStartScreenTableTest, TheWelcomePopUpOpensOncePerInstallWhereAllowed) {
    using T = PartnerStartScreenTest;
    struct Restore {
        bool welcome = game::FirebaseRemoteConfigController::welcomePageDisplayStatus_android;
        ~Restore() { game::FirebaseRemoteConfigController::welcomePageDisplayStatus_android = welcome; }
    } restore;
    struct Case {
        const char* name;
        bool remoteSwitch;
        bool dontDisplay;
        bool seenBefore;
        bool opens;
        bool keyAfter;
    } cases[] = {{"first start", true, false, false, true, true},
                 {"seen before", true, false, true, false, true},
                 {"remote switch off", false, false, false, false, false},
                 {"not displayed by the scene", true, true, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::GameHarness fresh;
        fresh.Boot();
        game::FirebaseRemoteConfigController::welcomePageDisplayStatus_android = c.remoteSwitch;
        if (c.seenBefore) fresh.settings().SetInt("ZovuzaRivozWelcomePopUp", 1);
        fresh.game().OpenLevel(0, "Test");
        ASSERT_TRUE(fresh.WaitForScene("StartScreen"));
        auto* partner = engine::FindObjectOfType<game::ZovuzaRivozPopUpActor>();
        ASSERT_NE(partner, nullptr);
        partner->dontDisplay = c.dontDisplay;
        fresh.Advance(partner->firebaseListenDuration - 0.1f);
        EXPECT_TRUE(T::Closed("ZovuzaRivozWelcome")) << "not before remote configuration had its time";
        EXPECT_FALSE(fresh.settings().HasKey("ZovuzaRivozWelcomePopUp") && !c.seenBefore);
        fresh.Advance(0.5f);
        EXPECT_EQ(T::Open("ZovuzaRivozWelcome"), c.opens);
        EXPECT_EQ(T::Closed("ZovuzaRivozWelcome"), !c.opens);
        EXPECT_EQ(fresh.settings().HasKey("ZovuzaRivozWelcomePopUp"), c.keyAfter);
        if (!c.opens) continue;
        EXPECT_TRUE(engine::SettingsStore(fresh.settings().File()).HasKey("ZovuzaRivozWelcomePopUp"))
            << "saved before the player closes it";
        fresh.input().Tap("ZovuzaRivozWelcomeCloseButton");
        fresh.Advance(0.5f);
        EXPECT_TRUE(T::Closed("ZovuzaRivozWelcome"));
    }
}

// After the story's end the core offers the end pop-up; closing it without a claim shows the
// shaking egg, which takes the card's taps; a claim opens the store and the egg goes for good.
TEST_F(PartnerStartScreenTest, TheEndPopUpLeavesTheEggUntilTheClaim) {
    h.settings().SetInt("ZovuzaRivozWelcomePopUp", 1);
    h.game().SetLastPlayedStory(game::Story::QuestForZorbelDragon);
    OpenStartScreen("StoryCompletedNextLevelPanel");
    EXPECT_FALSE(EggShown());
    h.Advance(1.0f);
    ASSERT_TRUE(Open("ZovuzaRivozEnd"));
    Tap("ZovuzaRivozEndCloseButton");
    EXPECT_TRUE(Closed("ZovuzaRivozEnd"));
    EXPECT_TRUE(Has("ZovuzaRivozEndPopUp"));
    EXPECT_FALSE(Has("ZovuzaRivozClaimed"));
    EXPECT_EQ(h.ActiveSceneName(), "StartScreen") << "the core's pop-up never opens the story";
    ASSERT_TRUE(EggShown());
    EXPECT_TRUE(Egg().rotateSequence.IsPlaying());
    EXPECT_FALSE(CardTakesTaps());

    // The egg offers the pop-up again; a claim opens the store, hides the egg and the story opens.
    Tap("ZovuzaRivozEggButton");
    ASSERT_TRUE(Open("ZovuzaRivozEnd"));
    const size_t urls = engine::Application::openedUrls().size();
    Tap("ZovuzaRivozClaimButton");
    ASSERT_EQ(engine::Application::openedUrls().size(), urls + 1);
    EXPECT_EQ(engine::Application::openedUrls().back(), game::FirebaseRemoteConfigController::GetZovuzaRivozStoreLink());
    EXPECT_TRUE(Has("ZovuzaRivozClaimed"));
    EXPECT_TRUE(Saved("ZovuzaRivozClaimed"));
    EXPECT_TRUE(Saved("ZovuzaRivozEndPopUp"));
    EXPECT_TRUE(h.WaitForScene("QuestForZorbelDragon1"));

    // Never again after the claim.
    OpenStartScreen();
    EXPECT_FALSE(EggShown());
    EXPECT_TRUE(CardTakesTaps());
}

// The egg shown from the settings at start.
TEST(PartnerStartScreenTableTest, TheEggFollowsTheStoredKeys) {
    using T = PartnerStartScreenTest;
    struct Case {
        const char* name;
        bool endSeen;
        bool claimed;
        bool shown;
    } cases[] = {{"never offered", false, false, false},
                 {"offered, not claimed", true, false, true},
                 {"claimed", true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::GameHarness fresh;
        fresh.Boot();
        fresh.settings().SetInt("ZovuzaRivozWelcomePopUp", 1);
        if (c.endSeen) fresh.settings().SetInt("ZovuzaRivozEndPopUp", 1);
        if (c.claimed) fresh.settings().SetInt("ZovuzaRivozClaimed", 1);
        fresh.game().OpenLevel(0, "Test");
        ASSERT_TRUE(fresh.WaitForScene("StartScreen"));
        fresh.Step();
        EXPECT_EQ(T::EggShown(), c.shown);
        EXPECT_EQ(T::CardTakesTaps(), !c.shown);
    }
}

// A close re-evaluates the egg even with the feature off.
TEST_F(PartnerStartScreenTest, WithTheFeatureOffTheEggStillComesAfterAClose) {
    h.settings().SetInt("ZovuzaRivozWelcomePopUp", 1);
    h.settings().SetInt("ZovuzaRivozEndPopUp", 1);
    h.game().OpenLevel(0, "Test");
    ASSERT_TRUE(h.WaitForScene("StartScreen"));
    Egg().eggFeatureIsEnabled = false;
    h.Step();
    EXPECT_FALSE(EggShown()) << "keeps its scene state";
    engine::FindObjectOfType<game::ZovuzaRivozPopUpActor>()->OpenTheZovuzaRivozEndPopUp(false);
    h.Advance(0.5f);
    Tap("ZovuzaRivozEndCloseButton");
    EXPECT_TRUE(EggShown());
}

// Shown again, the egg restarts its shake: the sequence before ends, so one shake turns it.
TEST_F(PartnerStartScreenTest, RestartingTheShakeEndsTheShakeBefore) {
    h.settings().SetInt("ZovuzaRivozWelcomePopUp", 1);
    h.settings().SetInt("ZovuzaRivozEndPopUp", 1);
    OpenStartScreen();
    ASSERT_TRUE(EggShown());
    engine::Sequence first = Egg().rotateSequence;
    ASSERT_TRUE(first.IsPlaying());
    Egg().ShouldBeDisplayed();
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(Egg().rotateSequence.IsPlaying());
}

// The egg's shake: six quick turns (0.15 s each), then it rests 3 s before shaking again.
TEST_F(PartnerStartScreenTest, TheEggShakesThenRestsThreeSeconds) {
    h.settings().SetInt("ZovuzaRivozWelcomePopUp", 1);
    h.settings().SetInt("ZovuzaRivozEndPopUp", 1);
    OpenStartScreen();
    ASSERT_TRUE(EggShown());
    engine::Transform* egg = Egg().transform();
    // The lengths of the runs of frames in which the egg turned, and of those in which it rested.
    std::vector<float> turns, rests;
    float angle = egg->eulerAngles().z;
    bool turning = true;
    float run = 0.0f;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        h.Step();
        const float now = egg->eulerAngles().z;
        const bool moved = now != angle;
        angle = now;
        if (moved != turning) {
            (turning ? turns : rests).push_back(run);
            turning = moved;
            run = 0.0f;
        }
        run += testkit::kFrame;
    }
    ASSERT_GE(turns.size(), 3u);
    ASSERT_GE(rests.size(), 2u);
    EXPECT_NEAR(turns[1], 0.9f, 0.05f);
    EXPECT_NEAR(rests[0], 3.0f, 0.05f);
    EXPECT_NEAR(rests[1], 3.0f, 0.05f);
}

// The scene's switch keeps the end pop-up shut too, also when the egg offers it.
TEST_F(PartnerStartScreenTest, NotDisplayedByTheSceneTheEndPopUpStaysShut) {
    h.settings().SetInt("ZovuzaRivozWelcomePopUp", 1);
    h.settings().SetInt("ZovuzaRivozEndPopUp", 1);
    OpenStartScreen();
    ASSERT_TRUE(EggShown());
    engine::FindObjectOfType<game::ZovuzaRivozPopUpActor>()->dontDisplay = true;
    Tap("ZovuzaRivozEggButton");
    EXPECT_TRUE(Closed("ZovuzaRivozEnd"));
    EXPECT_EQ(h.ActiveSceneName(), "StartScreen");
}

// Once the egg hides (after a claim from the card's egg), the card opens its story by itself again.
TEST_F(PartnerStartScreenTest, TheCardTakesItsTapsAgainWhenTheEggHides) {
    h.settings().SetInt("ZovuzaRivozWelcomePopUp", 1);
    h.settings().SetInt("ZovuzaRivozEndPopUp", 1);
    OpenStartScreen();
    ASSERT_FALSE(CardTakesTaps());
    auto* partner = engine::FindObjectOfType<game::ZovuzaRivozPopUpActor>();
    partner->OpenTheZovuzaRivozEndPopUp(false);
    h.Advance(0.5f);
    Tap("ZovuzaRivozClaimButton");
    EXPECT_FALSE(EggShown());
    EXPECT_EQ(h.ActiveSceneName(), "StartScreen");
    EXPECT_TRUE(CardTakesTaps());
    h.input().Tap("StoryButtonQuestForZorbelDragon");
    EXPECT_TRUE(h.WaitForScene("QuestForZorbelDragon1"));
}

}  // namespace
