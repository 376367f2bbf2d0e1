// The follow-us buttons of the start screen and the favourite-story panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/FeedbackCollector.h"
#include "game/menus/SocialMediaOfficer.h"
#include "game/services/FirebaseRemoteConfigController.h"
#include "tests/game/menus/MenuFixture.h"

using namespace engine;
using game::Story;
using RC = game::FirebaseRemoteConfigController;

namespace {

// Drives the follow buttons and the favourite-story panel in the loaded scenes and reads the
// outcome from coins, stored PlayerPrefs keys, counted events and the list of opened URLs. A
// follow takes two steps: a tap opens a link and leaves the network waiting, and a later pause and
// resume of the engine pays for it. The remote values are static and shared, so the fixture fills
// them before it loads the scene. The feedback tests build on the same fixture but go to the start
// screen, with the two stored flags that offer the panel.
class SocialTest : public menutest::MenuTest {
protected:
    // instagram_link is not set here; the tests that compare Instagram addresses set it
    // themselves. The reward of 50 is the amount the button label shows and the step by which
    // coins rise in the tests below.
    void SetUp() override {
        MenuTest::SetUp();
        StubStory(Story::Joe);
        RC::youtube_link = "https://video.example/@game";
        RC::tiktok_link = "https://clips.example/@game";
        RC::twitter_link = "https://birds.example/game";
        RC::facebook_link = "https://faces.example/game";
        RC::facebook_intent = "12345";
        RC::social_media_button_reward_amount = 50;
        Start();
    }
    void Start(const char* scene = "Settings") {
        h.LoadScene(scene);
        h.Step();
    }
    // The player leaves the game and comes back.
    void AwayAndBack() {
        // Each change of the pause state gets its own step, so leaving and returning are seen as
        // two events, and the caller reads the coins after a frame has run in the resumed game.
        h.engine().SetPaused(true);
        h.Step();
        h.engine().SetPaused(false);
        h.Step();
    }
    game::SocialMediaOfficer& Officer() { return The<game::SocialMediaOfficer>(); }
    // Gives an empty string while nothing has been opened, because back() on an empty list is
    // undefined.
    static std::string LastUrl() { return Application::openedUrls().empty() ? "" : Application::openedUrls().back(); }
    bool Bulb(const char* network) { return h.Find(std::string("FollowBulb") + network)->activeSelf(); }
};

TEST_F(SocialTest, EachNetworkPaysOnceOnTheFirstReturn) {
    struct Case {
        const char* button;
        const char* network;
        const char* event;
    };
    const Case cases[] = {
        {"FollowYoutube", "youtube", "c_settings_youtube"},
        {"FollowTiktok", "tiktok", "c_settings_tiktok"},
        {"FollowInstagram", "instagram", "c_settings_instagram"},
        {"FollowFacebook", "facebook", "c_settings_facebook"},
    };
    EXPECT_EQ(h.Find("FollowAmountYoutube")->GetComponent<Text>()->text(), "50");
    int paid = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.network);
        // Dropping the six letters of "Follow" turns "FollowYoutube" into "Youtube", the form the
        // bulb objects carry in their names; the stored keys use the lower-case form instead.
        std::string shown = std::string(c.button).substr(6);
        EXPECT_TRUE(Bulb(shown.c_str()));
        // Read again for each network, so each payment is measured from its own start and not from
        // the sum of the earlier ones.
        int before = Coins();
        h.input().Tap(c.button);
        EXPECT_EQ(Count(c.event), 1);
        AwayAndBack();
        EXPECT_EQ(Coins(), before + 50);
        EXPECT_EQ(PlayerPrefs::GetInt(std::string(c.network) + "Claimed", 0), 1);
        EXPECT_FALSE(Bulb(shown.c_str()));
        ++paid;
        // The event counts taps and rises to 2, while the stored claim keeps the coins where they
        // were.
        h.input().Tap(c.button);
        AwayAndBack();
        EXPECT_EQ(Coins(), before + 50) << "a second follow pays nothing";
        EXPECT_EQ(Count(c.event), 2);
    }
    EXPECT_EQ(paid, 4);
    // Loading the scene again shows that the bulbs stay off because of what was stored, not
    // because of the state the old scene objects held.
    Start();
    for (const char* shown : {"Youtube", "Tiktok", "Instagram", "Facebook"}) EXPECT_FALSE(Bulb(shown)) << shown;
}

// Two taps without leaving make two networks wait. The first return pays one (+50), the second the
// other (+100), and a third finds nobody waiting and adds nothing.
TEST_F(SocialTest, ALinkNobodyLeftForPaysAtTheNextReturnInItsTurn) {
    int before = Coins();
    h.input().Tap("FollowYoutube");
    h.input().Tap("FollowTiktok");
    AwayAndBack();
    EXPECT_EQ(Coins(), before + 50);
    EXPECT_TRUE(PlayerPrefs::HasKey("youtubeClaimed")) << "YouTube first";
    EXPECT_FALSE(PlayerPrefs::HasKey("tiktokClaimed"));
    AwayAndBack();
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_TRUE(PlayerPrefs::HasKey("tiktokClaimed"));
    AwayAndBack();
    EXPECT_EQ(Coins(), before + 100);
    Officer().OpenTwitter();
    EXPECT_EQ(LastUrl(), RC::twitter_link);
    AwayAndBack();
    EXPECT_EQ(Coins(), before + 150);
    EXPECT_TRUE(PlayerPrefs::HasKey("twitterClaimed"));
    EXPECT_EQ(Count("c_settings_twitter"), 1);
}

// Every network followed without leaving, the last one first: each return handles one, always
// in the same order, whatever the order of the taps.
TEST_F(SocialTest, ReturnsHandleTheWaitingNetworksFacebookInstagramYoutubeTwitterTiktok) {
    // The taps run in exactly the reverse of the expected order, so handling them first come,
    // first served would give the opposite list.
    h.input().Tap("FollowTiktok");
    Officer().OpenTwitter();
    h.input().Tap("FollowYoutube");
    h.input().Tap("FollowInstagram");
    h.input().Tap("FollowFacebook");
    int before = Coins();
    std::vector<std::string> handled;
    for (int i = 0; i < 5; ++i) {
        AwayAndBack();
        // Appends a network on the first return after which its key exists. Two keys appearing at
        // once would still be listed in this fixed order; the coin check below catches that, since
        // it allows just 50 more per return.
        for (const char* network : {"facebook", "instagram", "youtube", "twitter", "tiktok"})
            if (PlayerPrefs::HasKey(std::string(network) + "Claimed") &&
                std::find(handled.begin(), handled.end(), network) == handled.end())
                handled.push_back(network);
        EXPECT_EQ(Coins(), before + 50 * (i + 1)) << "one network a return";
    }
    EXPECT_EQ(handled, (std::vector<std::string>{"facebook", "instagram", "youtube", "twitter", "tiktok"}));
}

TEST_F(SocialTest, WithoutTheAppTheWebPageOpensAfterASecond) {
    h.input().Tap("FollowFacebook");
    EXPECT_EQ(LastUrl(), "fb://page/12345");
    // 0.9 seconds is still short of the delay and 0.9 + 0.2 = 1.1 is past it, which pins the web
    // page to about one second after the tap.
    h.Advance(0.9f);
    EXPECT_EQ(LastUrl(), "fb://page/12345");
    h.Advance(0.2f);
    EXPECT_EQ(LastUrl(), RC::facebook_link);
    int before = Coins();
    AwayAndBack();
    EXPECT_EQ(Coins(), before + 50);

    // The app took the link: no web page.
    RC::instagram_link = "https://www.instagram.com/game.page";
    h.input().Tap("FollowInstagram");
    EXPECT_EQ(LastUrl(), "instagram://user?username=game.page");
    AwayAndBack();
    // Counted after the return, so the 1.5 seconds that follow would show up a web page that was
    // merely late.
    size_t opened = Application::openedUrls().size();
    h.Advance(1.5f);
    EXPECT_EQ(Application::openedUrls().size(), opened);
}

// Leaving counts from the moment the game goes to the background: a second that passes while
// the network's app is in front opens no web page behind it.
TEST_F(SocialTest, AnAppThatTookTheLinkKeepsTheWebPageAwayWhileThePlayerIsAway) {
    RC::instagram_link = "https://www.instagram.com/game.page";
    for (const char* button : {"FollowFacebook", "FollowInstagram"}) {
        SCOPED_TRACE(button);
        h.input().Tap(button);
        // Taken after the tap, so the app link is already in the count. The time then runs past
        // the delay twice, once away and once back, because a postponed page could also open on
        // the return.
        size_t opened = Application::openedUrls().size();
        h.engine().SetPaused(true);
        h.Advance(1.5f);
        EXPECT_EQ(Application::openedUrls().size(), opened);
        h.engine().SetPaused(false);
        h.Advance(1.5f);
        EXPECT_EQ(Application::openedUrls().size(), opened);
    }
}

TEST_F(SocialTest, AnEarlierAbsenceDoesNotHideTheWebPage) {
    RC::instagram_link = "https://www.instagram.com/game.page";
    struct Case {
        const char* button;
        std::string web;
    };
    const Case cases[] = {{"FollowFacebook", RC::facebook_link}, {"FollowInstagram", RC::GetInstagramLink()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // This absence ends before the tap. If it still counted as leaving, the web page would be
        // held back even though no app came to the front.
        AwayAndBack();
        h.input().Tap(c.button);
        // Rules out that the web page was opened straight away, so the match after 1.1 seconds
        // comes from the delay.
        EXPECT_NE(LastUrl(), c.web);
        h.Advance(1.1f);
        EXPECT_EQ(LastUrl(), c.web) << "the app did not take over this time";
    }
}

TEST_F(SocialTest, OtherIndexesOpenNothing) {
    size_t opened = Application::openedUrls().size();
    for (int i : {-1, 4, 9}) Officer().SocialMediaButtonProcess(i);
    EXPECT_EQ(Application::openedUrls().size(), opened);
    // A return after the calls shows that they left no YouTube follow waiting either.
    AwayAndBack();
    EXPECT_FALSE(PlayerPrefs::HasKey("youtubeClaimed"));
}

class FeedbackTest : public SocialTest {
protected:
    // Both flags are written before the scene loads, so the panel is decided on them. Every call
    // resets feedback_provided to 0, so a test must read that flag before it offers again.
    void Offer() {
        PlayerPrefs::SetInt("feedback_waiting", 1);
        PlayerPrefs::SetInt("feedback_provided", 0);
        Start("StartScreen");
        h.Advance(1.0f);
    }
    bool SubmitUsable() { return h.Find("FeedbackSubmitButton")->GetComponent<Button>()->interactable(); }
};

TEST_F(FeedbackTest, SubmitWaitsForACardAndSendsTheLastPicked) {
    Offer();
    ASSERT_TRUE(h.Find("FeedbackCollector")->activeSelf());
    EXPECT_FALSE(SubmitUsable());
    h.input().Tap("FeedbackSubmitButton");
    EXPECT_FALSE(PlayerPrefs::HasKey("feedback_provided") && PlayerPrefs::GetInt("feedback_provided", 0) == 1);
    h.input().Tap("FavouriteJoe");
    EXPECT_TRUE(SubmitUsable());
    // The picker's colour marks the choice: black on the picked card, and white again once another
    // card takes over.
    EXPECT_EQ(h.Find("FavouriteJoe")->transform()->Find("Picker")->gameObject()->GetComponent<Image>()->color(), Color::black());
    h.input().Tap("FavouriteSmithJoe2");
    EXPECT_EQ(h.Find("FavouriteJoe")->transform()->Find("Picker")->gameObject()->GetComponent<Image>()->color(), Color::white());
    h.input().Tap("FeedbackSubmitButton");
    EXPECT_EQ(Count("c_fav_SmithJoe2"), 1);
    EXPECT_EQ(Count("c_fav_Joe"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("feedback_provided", 0), 1);
    EXPECT_FALSE(SubmitUsable());
    // Picking and submitting once more must not count a second favourite, which would leave one
    // player with two votes.
    h.input().Tap("FavouriteJoe");
    h.input().Tap("FeedbackSubmitButton");
    EXPECT_EQ(Count("c_fav_Joe"), 0) << "after submit, cards do nothing";
    h.Advance(0.6f);
    EXPECT_FALSE(h.Find("FeedbackPanel")->activeSelf());
}

TEST_F(FeedbackTest, ClosingWithoutSubmitOffersItAgain) {
    Offer();
    h.input().Tap("FeedbackCloseButton");
    EXPECT_FALSE(h.Find("FeedbackCollector")->activeSelf());
    // Has to stand before the second Offer, which writes 0 itself and would make this check pass
    // whatever closing had stored.
    EXPECT_EQ(PlayerPrefs::GetInt("feedback_provided", 0), 0);
    Offer();
    EXPECT_TRUE(h.Find("FeedbackCollector")->activeSelf());
}

}  // namespace
