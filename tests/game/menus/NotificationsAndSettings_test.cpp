// The daily reminders and the notification permission, and the settings screen: its switches
// and their keys, the language pop-up, the share bonus and the support mail.
#include <gtest/gtest.h>

#include "base/Format.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/core/AudioManager.h"
#include "game/core/PopUpState.h"
#include "game/menus/GiftPanel.h"
#include "game/menus/SelectLanguagePanel.h"
#include "game/menus/SettingsPanel.h"
#include "game/notifications/MyNotificationController.h"
#include "game/notifications/NotificationManager.h"
#include "game/services/FirebaseRemoteConfigController.h"
#include "platform/Services.h"
#include "platform/standins/StandInDeviceServices.h"
#include "platform/standins/StandInLocalNotifications.h"
#include "platform/standins/StandInPushMessaging.h"
#include "tests/game/menus/MenuFixture.h"

using namespace engine;
using game::Story;
using Lang = game::Strings::Language;
using game::MyNotificationController;

namespace {

class RemindersTest : public menutest::MenuTest {
protected:
    // The base SetUp has to come first: it boots the harness that StubStory then registers its
    // scenes in.
    void SetUp() override {
        MenuTest::SetUp();
        StubStory(Story::Joe);
    }
    // The service is looked up again on each call, so the result is still right after a restart.
    // The cast is to a reference, so another implementation behind the interface throws
    // std::bad_cast instead of yielding a null pointer.
    static platform::StandInLocalNotifications& Device() {
        return dynamic_cast<platform::StandInLocalNotifications&>(platform::Services::Get<platform::LocalNotifications>());
    }
    static size_t Planned() { return Device().scheduled().size(); }
};

// An entry counts when the whole of it, spaces trimmed, is an integer. "2.5" and "9a" are
// therefore dropped entirely and not cut to 2 and 9, while signs and duplicates are kept: "-3,+4"
// gives -3 and 4, "5,5" gives 5 twice.
TEST_F(RemindersTest, TheLevelListParsesLikeTheRemoteValueMeansIt) {
    struct Case {
        const char* text;
        std::vector<int> list;
    };
    const Case cases[] = {
        {"1,10,20", {1, 10, 20}}, {"1, 10 ,20", {1, 10, 20}}, {"1,,20", {1, 20}}, {"1,x,20", {1, 20}},
        {"", {}},                 {"-3,+4", {-3, 4}},         {"5,5", {5, 5}},    {"2.5,7", {7}},
        {" 8 ", {8}},             {"9a,10", {10}},
    };
    MyNotificationController* c = engine::FindObjectOfType<MyNotificationController>();
    ASSERT_NE(c, nullptr) << "the start-up objects hold the controller";
    for (const Case& k : cases) EXPECT_EQ(c->ParseIntList(k.text), k.list) << k.text;
    // Parsing returns a list and leaves the levels in force alone: the last text parsed to just
    // 10, yet the levels still read 1, 10, 20.
    EXPECT_EQ(MyNotificationController::levelsToAskNotificationPermission(), (std::vector<int>{1, 10, 20}));
}

// A plan is a full replacement. The start plans thirty and the two calls here plan thirty each, so
// adding without cancelling would leave ninety.
TEST_F(RemindersTest, EveryPlanHoldsThirtyDailyRemindersFromNow) {
    ASSERT_EQ(Planned(), 30u) << "the start planned them";
    MyNotificationController::SetAllNotifications();
    MyNotificationController::SetAllNotifications();
    auto planned = Device().scheduled();
    ASSERT_EQ(planned.size(), 30u) << "each plan replaces the last";
    // Read after the plan was made, so the distances below can come out slightly short of whole
    // days. The tolerance of 0.01 day is about 14 minutes.
    base::DateTime now = base::DateTime::Now();
    for (size_t i = 0; i < planned.size(); ++i) {
        const auto& n = planned[i];
        EXPECT_EQ(n.channelId, "NotificationChannel.Tournament");
        EXPECT_NE(n.notification.title.find("Keep Climbing!"), std::string::npos);
        EXPECT_EQ(n.notification.smallIcon, "icon_small");
        EXPECT_EQ(n.notification.largeIcon, "icon_large");
        // Without a repeat interval a reminder fires once, so the plan runs out after thirty days
        // unless it is made again.
        EXPECT_FALSE(n.notification.repeatInterval.has_value());
        EXPECT_FALSE(n.notification.text.empty());
        // The list is expected in day order: index 0 fires one day from now, index 29 thirty days
        // from now.
        double days = (n.notification.fireTime - now).TotalDays();
        EXPECT_NEAR(days, static_cast<double>(i + 1), 0.01) << "day " << i + 1;
    }
    // Each reminder speaks of its own day; later days share the texts of their stretch.
    struct Case {
        int day;
        int textsOf;
    };
    // The second number is the day whose texts are used. Day 9 lies in the stretch that began at
    // 7, so it may show notificationDay_7_1, _2 or _3. Day 29 still uses the texts of 20, and day
    // 30 has its own.
    for (Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{6, 6}, Case{7, 7}, Case{9, 7}, Case{10, 10}, Case{14, 10},
                   Case{15, 15}, Case{20, 20}, Case{29, 20}, Case{30, 30}}) {
        // Days count from 1 and the vector from 0. This lookup relies on the day order checked in
        // the loop above.
        const std::string& text = planned[static_cast<size_t>(c.day - 1)].notification.text;
        bool found = false;
        // Any of the three variants is accepted, so the test does not depend on which one the plan
        // picked.
        for (int variant = 1; variant <= 3; ++variant)
            if (text == game::Strings::Get("notificationDay_" + std::to_string(c.textsOf) + "_" + std::to_string(variant)))
                found = true;
        EXPECT_TRUE(found) << "day " << c.day << ": " << text;
    }
}

// Two keys stop the plan by different rules: game_completed by merely existing, notifications_on
// by holding 0.
TEST_F(RemindersTest, NoRemindersOnceTheGameIsCompletedOrSwitchedOff) {
    for (int value : {1, 0, 2, -1}) {
        // The key's presence is what counts, whatever it holds.
        PlayerPrefs::SetInt("game_completed", value);
        MyNotificationController::SetAllNotifications();
        EXPECT_EQ(Planned(), 0u) << value;
    }
    // Writing 0 would not bring the reminders back, as the loop has just shown, so the key has to
    // be removed.
    PlayerPrefs::DeleteKey("game_completed");
    MyNotificationController::SetAllNotifications();
    EXPECT_EQ(Planned(), 30u);
    // The player's switch holds at every start too.
    PlayerPrefs::SetInt("notifications_on", 0);
    // Saved before the restart, because the second boot has to find the switch in the stored
    // preferences.
    PlayerPrefs::Save();
    h.Restart();
    h.Boot();
    h.Step();
    EXPECT_EQ(Planned(), 0u) << "switched off: the start cancels the plan and makes none";
}

// Follows the question through a refusal and then a grant. A refusal leaves it open for the next
// listed level, and a grant closes it and plans the reminders.
TEST_F(RemindersTest, ThePermissionIsAskedAtTheListedLevelsUntilGranted) {
    for (int level : {1, 10, 20}) EXPECT_TRUE(MyNotificationController::CheckForNotificationPermission(level)) << level;
    for (int level : {0, 2, 9, 11, 19, 21}) EXPECT_FALSE(MyNotificationController::CheckForNotificationPermission(level)) << level;
    // The start has already planned thirty reminders. They are cleared here so that the zero after
    // the refusal shows that the refusal planned nothing.
    game::NotificationManager::CancelAllNotifications();
    Device().promptScript().Always(platform::NotificationPermission::Denied);
    MyNotificationController::RequestPermissionAndSetAllNotifications();
    // The answer is given time to arrive before the state is read.
    h.Advance(1.0f);
    EXPECT_FALSE(MyNotificationController::IsPermissionRequested()) << "a refusal asks again next time";
    EXPECT_TRUE(MyNotificationController::CheckForNotificationPermission(10));
    EXPECT_EQ(Planned(), 0u) << "a refusal plans nothing";
    // The device goes back to the state of never having been asked, so that the second request
    // prompts again instead of meeting the earlier refusal.
    Device().SetPermission(platform::NotificationPermission::NotRequested);
    Device().promptScript().Always(platform::NotificationPermission::Allowed);
    MyNotificationController::RequestPermissionAndSetAllNotifications();
    h.Advance(1.0f);
    EXPECT_TRUE(MyNotificationController::IsPermissionRequested());
    EXPECT_EQ(Planned(), 30u) << "the grant plans the reminders again";
}

// The request hangs on three things at once: the level just passed is a listed one, three seconds
// have gone by on the screen, and permission has not been granted yet.
TEST_F(RemindersTest, TheSuccessScreenAsksAtTheListedLevelAndStartsPush) {
    After(Story::Joe, 10, "NextLevel");
    // Together with the step taken in After this stays just short of three seconds. The next
    // advance brings the total to about 3.9 s and crosses the mark.
    h.Advance(2.9f);
    EXPECT_EQ(Device().journal().Count("RequestPermission"), 0u) << "asked after 3 s";
    h.Advance(1.0f);
    EXPECT_EQ(Device().journal().Count("RequestPermission"), 1u);
    EXPECT_TRUE(MyNotificationController::IsPermissionRequested());
    EXPECT_EQ(PlayerPrefs::GetInt("notification_permission_requested", 0), 1);
    EXPECT_FALSE(MyNotificationController::CheckForNotificationPermission(10)) << "granted: never again";
    EXPECT_EQ(Planned(), 30u);
    game::FirebaseRemoteConfigController::Init();
    // The topic may arrive some frames later, so the check polls for up to three seconds instead
    // of looking once.
    EXPECT_TRUE(h.RunUntil([&] { return h.push().topics().count("main") > 0; }, 3.0f)) << "push messaging started";

    // Level 20 is on the list as well, so it is the earlier grant that keeps the count of requests
    // at one.
    After(Story::Joe, 20, "NextLevel");
    h.Advance(4.0f);
    EXPECT_EQ(Device().journal().Count("RequestPermission"), 1u);
}

// Level 9 sits right beside the listed 10. The wait of 4 s is longer than the delay of 3 s, so
// zero requests means not asked, not merely not asked yet.
TEST_F(RemindersTest, OtherLevelsOfTheSuccessScreenAskNothing) {
    After(Story::Joe, 9, "NextLevel");
    h.Advance(4.0f);
    EXPECT_EQ(Device().journal().Count("RequestPermission"), 0u);
    EXPECT_FALSE(MyNotificationController::IsPermissionRequested());
}

// Opens the settings scene and reads its switches by their pictures. Deriving from the reminders
// fixture shares its helpers without running its tests a second time.
class SettingsTest : public RemindersTest {
protected:
    // Loads the scene afresh, so a second call in a test shows what the screen rebuilds from
    // stored state.
    void Open() {
        h.LoadScene("Settings");
        h.Step();
    }
    const Sprite& PictureOf(const std::string& name) { return h.Find(name)->GetComponent<Image>()->sprite(); }
    // Looked up on each call, so it finds the panel of the screen now open, also after a reload.
    game::SettingsPanel& Panel() { return The<game::SettingsPanel>(); }
};

// A tap has to change three things together: the audio manager's state, the stored key and the
// button's picture. It also logs an event named after the new state.
TEST_F(SettingsTest, SoundAndMusicSwitchesFlipTheirKeysAndPictures) {
    Open();
    game::AudioManager& audio = *game::AudioManager::instance();
    // The taps below flip the switch, so what they expect holds only when sound starts on.
    ASSERT_TRUE(audio.SoundOn());
    EXPECT_EQ(PictureOf("SoundButton"), Panel().onSoundSprite);
    h.input().Tap("SoundButton");
    EXPECT_FALSE(audio.SoundOn());
    // The default given here is the opposite of the expected value, so a key that was never
    // written fails the check.
    EXPECT_EQ(PlayerPrefs::GetInt("soundOn", 1), 0);
    EXPECT_EQ(PictureOf("SoundButton"), Panel().offSoundSprite);
    EXPECT_EQ(Count("c_settings_sound_off"), 1);
    h.input().Tap("SoundButton");
    EXPECT_TRUE(audio.SoundOn());
    EXPECT_EQ(Count("c_settings_sound_on"), 1);
    h.input().Tap("MusicButton");
    EXPECT_FALSE(audio.MusicOn());
    EXPECT_EQ(PlayerPrefs::GetInt("musicOn", 1), 0);
    EXPECT_EQ(PictureOf("MusicButton"), Panel().offMusicSprite);
    EXPECT_EQ(Count("c_settings_music_off"), 1);
    // Music was left off and sound was put back on. The rebuilt screen has to show that mix, which
    // fixed starting pictures could not.
    Open();
    EXPECT_EQ(PictureOf("MusicButton"), Panel().offMusicSprite) << "the screen shows the stored switch";
    EXPECT_EQ(PictureOf("SoundButton"), Panel().onSoundSprite);
}

// Turning the switch off cancels the plan and leaves the push topic, and turning it on restores
// both. The device permission is granted beforehand, since the button shows on only when the
// switch and the device both agree.
TEST_F(SettingsTest, TheNotificationSwitchPlansCancelsAndSubscribes) {
    Device().SetPermission(platform::NotificationPermission::Allowed);
    int raised = 0;
    // The count ends at two after one Open and two taps, so opening the screen is not the only
    // thing that raises this event.
    game::SettingsPanel::OnSettingsOpened().AddListener([&] { ++raised; });
    Open();
    EXPECT_EQ(PictureOf("NotificationButton"), Panel().onNotifSprite);
    h.input().Tap("NotificationButton");
    EXPECT_EQ(PlayerPrefs::GetInt("notifications_on", 1), 0);
    EXPECT_FALSE(game::SettingsPanel::IsNotificationsOn());
    EXPECT_EQ(Planned(), 0u);
    EXPECT_FALSE(h.push().topics().count("main"));
    EXPECT_EQ(PictureOf("NotificationButton"), Panel().offNotifSprite);
    EXPECT_EQ(Count("c_settings_notification_off"), 1);
    h.input().Tap("NotificationButton");
    EXPECT_EQ(PlayerPrefs::GetInt("notifications_on", 0), 1);
    EXPECT_EQ(Planned(), 30u);
    EXPECT_TRUE(h.push().topics().count("main"));
    EXPECT_EQ(PictureOf("NotificationButton"), Panel().onNotifSprite);
    EXPECT_EQ(Count("c_settings_notification_on"), 1);
    EXPECT_EQ(raised, 2);
}

// With the switch on but the device refusing, a tap must not turn the switch off. A device that
// was denied is sent to the system settings, and one that was never asked gets the permission
// prompt.
TEST_F(SettingsTest, ABlockedDeviceCountsAsOffAndTheTapLeadsToThePermission) {
    Device().SetPermission(platform::NotificationPermission::Denied);
    Open();
    EXPECT_EQ(PictureOf("NotificationButton"), Panel().offNotifSprite) << "on, but the device blocks it";
    h.input().Tap("NotificationButton");
    // The default is 0, so reading 1 shows that the tap stored the switch as on.
    EXPECT_EQ(PlayerPrefs::GetInt("notifications_on", 0), 1);
    EXPECT_EQ(Device().journal().Count("OpenSettings"), 1u);
    EXPECT_EQ(Count("c_settings_notification_on"), 1);

    Device().SetPermission(platform::NotificationPermission::NotRequested);
    // The screen is opened again so that its picture and the tap start from the changed device
    // state.
    Open();
    h.input().Tap("NotificationButton");
    EXPECT_EQ(Device().journal().Count("RequestPermission"), 1u) << "never asked: it asks";
    // The grant comes back after the tap, and the picture must then change without the screen
    // being reopened.
    h.Advance(0.5f);
    EXPECT_EQ(PictureOf("NotificationButton"), Panel().onNotifSprite) << "refreshed on the grant";
}

// French is set before the screen opens so that the marked row is not the default language. The
// second half checks that the back key is not swallowed by a pop-up that is closed.
TEST_F(SettingsTest, TheLanguagePopUpListsEveryLanguageAndMarksTheCurrentOne) {
    game::Strings::SetCurLang(Lang::FR);
    Open();
    auto& picker = The<game::SelectLanguagePanel>();
    int rows = 0;
    for (const auto& [lang, button] : picker.buttons) {
        ASSERT_TRUE(button);
        EXPECT_EQ(button->gameObject()->name(), "Language_" + std::string(game::Strings::Name(lang)));
        // The mark is the button's own Image being enabled, so exactly the row of the current
        // language may have it on.
        EXPECT_EQ(button->GetComponent<Image>()->enabled(), lang == Lang::FR) << game::Strings::Name(lang);
        ++rows;
    }
    // Together with the name check on each row, the total shows that no language is left out.
    EXPECT_EQ(rows, game::Strings::LanguageCount);
    EXPECT_EQ(h.Find("LanguageValue")->GetComponent<Text>()->text(), game::Strings::Get("settings_english"));
    EXPECT_FALSE(game::SelectLanguagePanel::isOpened());

    auto& audio = h.engine().GetSystem<AudioSystem>();
    // The sounds are counted before the back key, because a needless second close would show up as
    // one more swish or click.
    int swishes = audio.PlayCount("swish");
    int clicks = audio.PlayCount("button_click");
    h.input().PressBack();
    h.Step();
    EXPECT_EQ(audio.PlayCount("swish"), swishes) << "a closed pop-up does not close again";
    EXPECT_EQ(audio.PlayCount("button_click"), clicks);
    EXPECT_FALSE(game::SelectLanguagePanel::isOpened());
    EXPECT_NE(h.ActiveSceneName(), "Settings") << "closed pop-up: the back key is the game's";
}

// The open language pop-up lies over the whole screen, the gift button included: a tap there
// opens nothing, and the screen's print leaves out what is under the pop-up.
TEST_F(SettingsTest, TheOpenLanguagePopUpCoversTheWholeScreen) {
    Open();
    auto shown = [&](const std::string& name) {
        for (const auto& b : h.input().VisibleButtons())
            if (b.object == name) return true;
        return false;
    };
    // The button must be visible first; otherwise its absence later could mean that it was never
    // there.
    ASSERT_TRUE(shown("GiftBoxButton"));
    h.input().Tap("LanguageButton");
    // Lets the pop-up finish opening before what it covers is checked.
    h.Advance(0.5f);
    ASSERT_TRUE(game::SelectLanguagePanel::isOpened());
    for (const char* under : {"GiftBoxButton", "CloseButton", "SupportButton"}) EXPECT_FALSE(shown(under)) << under;
    EXPECT_TRUE(h.input().IsTextShown("Deutsch")) << "the pop-up itself";
    // Both taps must be swallowed. If they got through, one would open the gift panel and the
    // other would leave the screen.
    h.input().Tap("GiftBoxButton");
    h.input().Tap("CloseButton");
    h.Advance(0.5f);
    EXPECT_FALSE(game::GiftPanel::isOpened());
    EXPECT_TRUE(game::SelectLanguagePanel::isOpened());
    EXPECT_EQ(h.ActiveSceneName(), "Settings");
}

// Walks through the three ways to go on from the open pop-up: picking the current language changes
// nothing, the back key closes the pop-up alone, and another language is stored and reloads the
// scene.
TEST_F(SettingsTest, PickingALanguageReloadsTheScreenInIt) {
    Open();
    h.input().Tap("LanguageButton");
    EXPECT_TRUE(game::SelectLanguagePanel::isOpened());
    EXPECT_TRUE(game::GameManager::hintOrAdPanelOn());
    EXPECT_EQ(Count("c_settings_language"), 1);
    h.Advance(0.5f);
    h.input().Tap("Language_EN");
    h.Advance(0.5f);
    EXPECT_TRUE(game::SelectLanguagePanel::isOpened()) << "the current language changes nothing";
    // The event belongs to opening the pop-up, so picking a row leaves the count at one.
    EXPECT_EQ(Count("c_settings_language"), 1);

    h.input().PressBack();
    h.Step();
    EXPECT_FALSE(game::SelectLanguagePanel::isOpened());
    EXPECT_EQ(h.ActiveSceneName(), "Settings") << "the back key closed the pop-up only";
    h.Advance(0.5f);

    h.input().Tap("LanguageButton");
    EXPECT_TRUE(game::SelectLanguagePanel::isOpened());
    h.Advance(0.5f);
    h.input().Tap("Language_DE");
    EXPECT_EQ(game::Strings::curLang(), Lang::DE);
    // The default of -1 matches no language, so a missing key cannot pass for German.
    EXPECT_EQ(PlayerPrefs::GetInt("lang", -1), static_cast<int>(Lang::DE));
    EXPECT_FALSE(game::SelectLanguagePanel::isOpened());
    // The scene has the same name before and after the reload, so the name alone proves nothing
    // and the label has to read Deutsch. The check for the label's existence comes before its text
    // is read, as it may be missing while the scene changes.
    ASSERT_TRUE(h.RunUntil([&] { return h.ActiveSceneName() == "Settings" && h.Find("LanguageValue") &&
                                        h.Find("LanguageValue")->GetComponent<Text>()->text() == "Deutsch"; },
                           3.0f));
}

TEST_F(SettingsTest, TheShareBonusIsPaidOnceOnTheReturn) {
    Open();
    EXPECT_TRUE(h.Find("ShareBonusIcon")->activeSelf());
    EXPECT_EQ(h.Find("ShareRewardText")->GetComponent<Text>()->text(), "<size=50%>+</size>25");
    int before = Coins();
    h.input().Tap("ShareButton");
    h.Advance(0.5f);
    EXPECT_EQ(Count("c_settings_share"), 1);
    EXPECT_EQ(Coins(), before + 25);
    EXPECT_FALSE(h.Find("ShareBonusIcon")->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("shareClaimed", 0), 1);
    h.input().Tap("ShareButton");
    h.Advance(0.5f);
    EXPECT_EQ(Coins(), before + 25);
    Open();
    EXPECT_FALSE(h.Find("ShareBonusIcon")->activeSelf());
}

TEST_F(SettingsTest, TheShareBonusWaitsForTheReturnNotTheDeparture) {
    auto& sheet = dynamic_cast<platform::StandInShareSheet&>(platform::Services::Get<platform::ShareSheet>());
    // The sheet no longer pauses the app, so the test can drive leaving and returning separately
    // and read the coins in between.
    sheet.SetPausesApp(false);
    Open();
    int before = Coins();
    h.input().Tap("ShareButton");
    h.Step();
    EXPECT_EQ(Coins(), before) << "still here";
    h.engine().SetPaused(true);
    h.Step();
    EXPECT_EQ(Coins(), before) << "leaving pays nothing";
    // The claim is not written on leaving either; a key stored that early would mark the bonus as
    // paid before the coins arrive.
    EXPECT_FALSE(PlayerPrefs::HasKey("shareClaimed"));
    h.engine().SetPaused(false);
    h.Step();
    EXPECT_EQ(Coins(), before + 25);
    EXPECT_FALSE(h.Find("ShareBonusIcon")->activeSelf());
}

// The product name and device model hold characters with a meaning in a link. Left raw, an
// ampersand would end the subject early and a hash would cut off the rest, so each part has to be
// percent-encoded before it is joined.
TEST_F(SettingsTest, TheSupportMailKeepsEveryPartAsData) {
    h.engine().app().info.productName = "Tom & Jerry=Fun #1";
    h.engine().app().device.deviceModel = "Pixel&Co=9#a";
    std::string link = game::SettingsPanel::SupportMailLink();
    std::string head = std::string("mailto:") + game::SettingsPanel::kSupportMail + "?subject=";
    // A reverse search limited to position 0 can match only at the start, which makes this a
    // starts-with check.
    ASSERT_EQ(link.rfind(head, 0), 0u) << link;
    std::string rest = link.substr(head.size());
    auto body = rest.find("&body=");
    ASSERT_NE(body, std::string::npos);
    std::string subject = rest.substr(0, body);
    // Six is the length of "&body=", so the text begins right after the separator.
    std::string text = rest.substr(body + 6);
    for (char c : {'&', '=', '#', ' ', '\n', '?', '/'}) {
        EXPECT_EQ(subject.find(c), std::string::npos) << c;
        EXPECT_EQ(text.find(c), std::string::npos) << c;
    }
    // The product name is put in capitals and then encoded: "Tom & Jerry=Fun #1" becomes
    // TOM%20%26%20JERRY%3DFUN%20%231.
    EXPECT_EQ(subject, "FEEDBACK%2FSUGGESTION%20for%20TOM%20%26%20JERRY%3DFUN%20%231");
    EXPECT_NE(text.find("Pixel%26Co%3D9%23a"), std::string::npos);
    // Line breaks travel as %0A, which keeps the device details on separate lines in the mail.
    EXPECT_NE(text.find("%0ASystem%20Language%3A%20English%0ACurrent%20Language%3A%20EN"), std::string::npos) << text;
    Open();
    h.input().Tap("SupportButton");
    ASSERT_FALSE(Application::openedUrls().empty());
    EXPECT_EQ(Application::openedUrls().back(), link);
    EXPECT_EQ(Count("c_settings_help_support"), 1);
}

// Every button that sends the player out of the game marks the trip as the game's own first, so
// that the return shows no app-open ad: sharing (on both screens that share), the mail, the
// pages, the follow buttons and the other games' links.
TEST_F(SettingsTest, EveryWayOutOfTheGameIsASafeExit) {
    // With no pause there is no return to the app, and a return would use up the mark before the
    // test reads it.
    platform::Services::Install<platform::StandInShareSheet>().SetPausesApp(false);
    const std::pair<const char*, const char*> rows[] = {
        {"Settings", "ShareButton"},     {"Settings", "SupportButton"},   {"Settings", "PrivacyButton"},
        {"Settings", "TermsButton"},     {"Settings", "FollowYoutube"},   {"Settings", "FollowTiktok"},
        {"Settings", "FollowInstagram"}, {"Settings", "FollowFacebook"},  {"NextLevel", "ShareButton"},
        {"FinalLevel", "ShareButton"},   {"OtherGames", "Slot_ZorbelTest5"},
    };
    for (auto [scene, button] : rows) {
        SCOPED_TRACE(std::string(scene) + " " + button);
        After(Story::Joe, 3, scene);
        // Cleared after the scene has loaded and right before the tap, so a mark left by an
        // earlier row cannot pass for this button's.
        game::AppOpenAdManager::ClearSafeExit();
        h.input().Tap(button);
        EXPECT_TRUE(game::AppOpenAdManager::IsSafeExit());
    }
}

// Both screens share the same message: the text table's share text around the link, the game's
// name as the title. However long the sheet stays open, only the return takes the safe exit.
TEST_F(SettingsTest, EveryShareButtonSharesTheTextWithTheLinkAndTheGamesName) {
    auto& sheet = platform::Services::Install<platform::StandInShareSheet>();
    sheet.SetPausesApp(false);
    h.engine().app().info.productName = "Puzzle Fun";
    const std::string text =
        base::Format(game::Strings::Get("settings_share_text"), std::string(game::SettingsPanel::hyperURL));
    // Both sides of the later comparison come from the same table text, so a text without a place
    // for the link would still match. This check rules that out.
    ASSERT_NE(text.find(game::SettingsPanel::hyperURL), std::string::npos);
    for (const char* scene : {"Settings", "NextLevel", "FinalLevel"}) {
        SCOPED_TRACE(scene);
        After(Story::Joe, 3, scene);
        game::AppOpenAdManager::ClearSafeExit();
        // The sheet keeps its requests across the three scenes, so one more than before is
        // expected, not a fixed total.
        const size_t shared = sheet.requests().size();
        h.input().Tap("ShareButton");
        ASSERT_EQ(sheet.requests().size(), shared + 1);
        EXPECT_EQ(sheet.requests().back().text, text);
        EXPECT_EQ(sheet.requests().back().title, "Puzzle Fun");
        // The app is neither paused nor resumed in these thirty seconds, so the mark must not run
        // out with time.
        h.Advance(30.0f);
        EXPECT_TRUE(game::AppOpenAdManager::IsSafeExit());
    }
}

// The pages open as links and leave the scene in place, while the other games are a scene of their
// own whose back key returns to the settings.
TEST_F(SettingsTest, PagesAndTheOtherGamesScreenOpenFromTheButtons) {
    Open();
    EXPECT_TRUE(h.Find("OtherGamesButton")->activeSelf());
    h.input().Tap("PrivacyButton");
    EXPECT_EQ(Application::openedUrls().back(), std::string(game::SettingsPanel::kSite) + "/privacy.html");
    h.input().Tap("TermsButton");
    EXPECT_EQ(Application::openedUrls().back(), std::string(game::SettingsPanel::kSite) + "/terms.html");
    EXPECT_EQ(Count("c_settings_privacy_policy"), 1);
    EXPECT_EQ(Count("c_settings_terms_of_use"), 1);
    h.input().Tap("OtherGamesButton");
    EXPECT_EQ(SceneAfter(1.0f), "OtherGames");
    EXPECT_EQ(Count("c_try_our_other_games"), 1);
    // The settings scene was replaced, not covered, so the back key has to load it again.
    h.input().PressBack();
    EXPECT_EQ(SceneAfter(1.0f), "Settings");
}

}  // namespace
