/*
 * Drives the settings screen: sound, music and notification switches, sharing with a one-time coin
 * reward, support mail and links to web pages. Start fills in the texts and pictures and binds the
 * buttons. Each switch changes the stored state first and then redraws its picture from that
 * state, so picture and state cannot drift apart. Sharing spans two calls: Share sets a flag and
 * opens the sheet, and OnApplicationPause claims the reward when the application resumes.
 */
#include "game/menus/SettingsPanel.h"

#include <cctype>

#include "base/Format.h"
#include "engine/core/Application.h"
#include "engine/core/StaticState.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/core/AudioManager.h"
#include "game/core/CoinOfficer.h"
#include "game/core/CoreServices.h"
#include "game/core/GameManager.h"
#include "game/core/Strings.h"
#include "game/notifications/MyNotificationController.h"
#include "game/notifications/NotificationManager.h"
#include "game/services/FirebaseRemoteConfigController.h"
#include "net/Uri.h"
#include "platform/Services.h"
#include "platform/ShareSheet.h"

namespace game {

namespace {
Event<> g_settingsOpened;
engine::StaticState resetSettingsPanel{[] { g_settingsOpened.RemoveAllListeners(); }};

void Click() {
    if (AudioManager* am = AudioManager::instance()) am->PlaySound(AudioManager::SoundType::buttonClick);
}

// Skips a missing button or image, so callers can pass optional references unchecked.
void Picture(const Ref<Button>& button, const Sprite& sprite) {
    if (!button) return;
    if (auto* image = button->gameObject()->GetComponent<Image>()) image->SetSprite(sprite);
}

std::string Upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes beyond ASCII can have. The text is handled byte by byte, so multi-byte letters are not
    // converted as letters.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The names are picked by the enum's number, so their order must match SystemLanguage.
const char* SystemLanguageName(SystemLanguage l) {
    static const char* names[] = {
        "Afrikaans", "Arabic",     "Basque",     "Belarusian", "Bulgarian",     "Catalan",   "Chinese",
        "Czech",     "Danish",     "Dutch",      "English",    "Estonian",      "Faroese",   "Finnish",
        "French",    "German",     "Greek",      "Hebrew",     "Hungarian",     "Icelandic", "Indonesian",
        "Italian",   "Japanese",   "Korean",     "Latvian",    "Lithuanian",    "Norwegian", "Polish",
        "Portuguese", "Romanian",  "Russian",    "SerboCroatian", "Slovak",     "Slovenian", "Spanish",
        "Swedish",   "Thai",       "Turkish",    "Ukrainian",  "Vietnamese",    "ChineseSimplified",
        "ChineseTraditional", "Hindi", "Malay",  "Unknown"};
    auto i = static_cast<size_t>(l);
    // A number past the table, or a negative one that the cast made huge, gives "Unknown".
    return i < sizeof(names) / sizeof(names[0]) ? names[i] : "Unknown";
}
}  // namespace

bool SettingsPanel::IsNotificationsOn() { return CoreServices::NotificationsOn(); }
// The key's presence is the mark and its value is never read: even a stored 0 would count as
// claimed.
bool SettingsPanel::IsShareRewardClaimed() { return PlayerPrefs::HasKey(ShareClaimedKey); }
Event<>& SettingsPanel::OnSettingsOpened() { return g_settingsOpened; }

// Returns true only for the call that sets the mark, which tells the caller to take the bonus icon
// away.
bool SettingsPanel::TryClaimShareReward() {
    if (IsShareRewardClaimed()) return false;
    GameManager* gm = GameManager::instance();
    if (gm && gm->coinOfficer)
        gm->coinOfficer->CoinAdditionAndSubstraction(FirebaseRemoteConfigController::share_button_reward_amount);
    PlayerPrefs::SetInt(ShareClaimedKey, 1);
    return true;
}

void SettingsPanel::Start() {
    // The button appears only if the label's text is found.
    if (otherGamesButton) otherGamesButton->SetActive(Strings::TryGet("settings_try_our_other_games") != nullptr);
    if (!IsShareRewardClaimed()) {
        if (shareRewardText)
            shareRewardText->SetText("<size=50%>+</size>" +
                                     std::to_string(FirebaseRemoteConfigController::share_button_reward_amount));
        if (shareBonusIcon) shareBonusIcon->SetActive(true);
    } else if (shareBonusIcon) {
        shareBonusIcon->SetActive(false);
    }
    RefreshSoundPictures();
    RefreshNotificationPicture();
    Ref<SettingsPanel> self = this;
    // Wraps a member function as a click listener. Missing buttons are skipped, and the check on
    // self makes a late tap harmless once the panel is gone.
    auto bind = [self](const Ref<Button>& b, void (SettingsPanel::*action)()) {
        if (b)
            b->onClick.AddListener([self, action] {
                if (self) (self.get()->*action)();
            });
    };
    bind(soundButton, &SettingsPanel::SwitchSound);
    bind(musicButton, &SettingsPanel::SwitchMusic);
    bind(notificationButton, &SettingsPanel::SwitchNotifications);
    if (languageValueTextField)
        if (const std::string* name = Strings::TryGet("settings_english"))
            Strings::SetText(languageValueTextField.get(), *name, true);
    // Builds a listener for one page. It keeps the bare pointers, so path and event must outlive
    // the button; string literals do.
    auto page = [](const char* path, const char* event) {
        return [path, event] {
            AppOpenAdManager::SetSafeExit(0);
            Application::OpenURL(std::string(kSite) + path);
            GameManager::LogFirebaseEvent(event);
        };
    };
    if (privacyPolicyButton) privacyPolicyButton->onClick.AddListener(page("/privacy.html", "c_settings_privacy_policy"));
    if (termsOfUseButton) termsOfUseButton->onClick.AddListener(page("/terms.html", "c_settings_terms_of_use"));
}

void SettingsPanel::RefreshSoundPictures() {
    AudioManager* am = AudioManager::instance();
    // Without an AudioManager both pictures show the off state.
    Picture(soundButton, am && am->SoundOn() ? onSoundSprite : offSoundSprite);
    Picture(musicButton, am && am->MusicOn() ? onMusicSprite : offMusicSprite);
}

void SettingsPanel::RefreshNotificationPicture() {
    // Two conditions must hold: the player's own setting and the device's permission. Either one
    // missing shows the off picture.
    bool on = IsNotificationsOn() && NotificationManager::AreNotificationsEnabledOnDevice();
    Picture(notificationButton, on ? onNotifSprite : offNotifSprite);
}

void SettingsPanel::OnApplicationFocus(bool focused) {
    // The permission can change in the system settings while the game is in the background, so the
    // picture is read afresh on return.
    if (focused) RefreshNotificationPicture();
}

void SettingsPanel::SwitchSound() {
    Click();
    AudioManager* am = AudioManager::instance();
    if (!am) return;
    // Read before the switch, so it holds the old state; the event below therefore logs "off" when
    // this is true.
    bool on = am->SoundOn();
    am->SetSoundOn(!on);
    RefreshSoundPictures();
    GameManager::LogFirebaseEvent(on ? "c_settings_sound_off" : "c_settings_sound_on");
}

void SettingsPanel::SwitchMusic() {
    Click();
    AudioManager* am = AudioManager::instance();
    if (!am) return;
    bool on = am->MusicOn();
    am->SetMusicOn(!on);
    RefreshSoundPictures();
    GameManager::LogFirebaseEvent(on ? "c_settings_music_off" : "c_settings_music_on");
}

void SettingsPanel::SwitchNotifications() {
    Click();
    // Switches off only if notifications really are on. If the setting is on but the device blocks
    // them, the tap goes to the other branch and deals with the permission instead.
    if (IsNotificationsOn() && NotificationManager::AreNotificationsEnabledOnDevice()) {
        PlayerPrefs::SetInt(NotificationsKey, 0);
        NotificationManager::CancelAllNotifications();
        GameManager::FCMUnSubscribe();
        RefreshNotificationPicture();
        GameManager::LogFirebaseEvent("c_settings_notification_off");
    } else {
        PlayerPrefs::SetInt(NotificationsKey, 1);
        MyNotificationController::SetAllNotifications();
        GameManager::FCMSubscribe();
        GameManager::LogFirebaseEvent("c_settings_notification_on");
        Ref<SettingsPanel> self = this;
        switch (NotificationManager::GetPermissionState()) {
            // A denied permission is sent to the system settings; the picture catches up through
            // OnApplicationFocus when the player returns.
            case NotificationManager::PermissionState::Denied: NotificationManager::OpenNotificationSettings(); break;
            case NotificationManager::PermissionState::CanRequest:
                // The answer comes later, so the callback redraws the picture then, while the
                // refresh after the switch shows the state as it is now.
                NotificationManager::RequestPermission([self] {
                    if (self) self->RefreshNotificationPicture();
                });
                break;
            case NotificationManager::PermissionState::Granted: break;
        }
        RefreshNotificationPicture();
    }
    // Raised after either branch, once the new setting is stored.
    if (g_settingsOpened.HasListeners()) g_settingsOpened.Invoke();
}

void SettingsPanel::OpenShareSheet() {
    AppOpenAdManager::SetSafeExit(0);
    const std::string* text = Strings::TryGet("settings_share_text");
    platform::ShareRequest request;
    // The address replaces {0} in the translated text; without a translation the shared text is
    // the address alone.
    request.text = base::Format(text ? *text : std::string("{0}"), std::string(hyperURL));
    request.title = Application::productName();
    platform::Services::Get<platform::ShareSheet>().Share(request, nullptr);
}

void SettingsPanel::Share() {
    GameManager::LogFirebaseEvent("c_settings_share");
    // Set before the sheet opens, so that the pause it causes already finds the flag.
    shareClicked = true;
    OpenShareSheet();
}

void SettingsPanel::OnApplicationPause(bool paused) {
    // The pause itself is ignored and the flag kept; the following resume gets past this line and
    // claims. A resume without an earlier Share does nothing.
    if (paused || !shareClicked) return;
    // Cleared before the claim, so one share leads to one attempt.
    shareClicked = false;
    if (TryClaimShareReward() && shareBonusIcon) shareBonusIcon->SetActive(false);
}

void SettingsPanel::Close() {
    Click();
    // Leaves for the player's current level, naming this panel as the origin.
    if (GameManager* gm = GameManager::instance()) gm->OpenLevel(gm->currentLevel(), "SettingsPanel");
}

std::string SettingsPanel::SupportMailLink() {
    std::string subject = "FEEDBACK/SUGGESTION for " + Upper(Application::productName());
    const std::string* head = Strings::TryGet("settings_email_text");
    // The translated head must use the same places: {0} device model, {1} operating system, {2}
    // game version. The fallback just lists the three.
    std::string body = base::Format(head ? *head : std::string("{0} {1} {2}"), SystemInfo::deviceModel(),
                                    SystemInfo::operatingSystem(), Application::version());
    body += "\nSystem Language: ";
    body += SystemLanguageName(Application::systemLanguage());
    body += "\nCurrent Language: ";
    body += std::string(Strings::Name(Strings::curLang()));
    // Each part is data: an "&", "=" or "#" in a text must not end it.
    return std::string("mailto:") + kSupportMail + "?subject=" + net::Uri::EscapeDataString(subject) +
           "&body=" + net::Uri::EscapeDataString(body);
}

void SettingsPanel::SendEmail() {
    // Called before leaving the application, as with the web pages and the share sheet.
    AppOpenAdManager::SetSafeExit(0);
    GameManager::LogFirebaseEvent("c_settings_help_support");
    Click();
    Application::OpenURL(SupportMailLink());
}

void SettingsPanel::OpenOtherGames() {
    Click();
    GameManager::LoadSceneAsync("OtherGames");
    GameManager::LogFirebaseEvent("c_try_our_other_games");
}

}  // namespace game
