#pragma once
// The settings screen ("Settings"): sound, music and notification switches, the language
// picker, the one-time share bonus (also used by the success screen), the support mail, the
// privacy and terms pages and the way to the other-games screen.
#include <string>

#include "base/Event.h"
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

class SettingsPanel : public Behaviour {
public:
    static constexpr const char* ShareClaimedKey = "shareClaimed";
    static constexpr const char* NotificationsKey = "notifications_on";
    static constexpr const char* hyperURL = "https://puzzle-stories.example/get";
    static constexpr const char* kSite = "https://puzzle-stories.example";
    static constexpr const char* kSupportMail = "support@puzzle-stories.example";

    static bool IsNotificationsOn();
    static bool IsShareRewardClaimed();
    // Pays share_button_reward_amount coins the first time; false (and nothing paid) after.
    static bool TryClaimShareReward();
    // The system share sheet with the share text and link, marked as a safe exit first: the
    // return from it shows no app-open ad. Both share buttons (here and on the success screen).
    static void OpenShareSheet();
    // Raised after each use of the notification switch.
    static Event<>& OnSettingsOpened();
    // The support mail link; each part percent-encoded as data, so "&", "=" or "#" in a text
    // cannot cut it short.
    static std::string SupportMailLink();

    Ref<GameObject> otherGamesButton;
    Ref<Button> soundButton, musicButton, notificationButton;
    Ref<Text> shareRewardText;
    Ref<Text> languageValueTextField;
    Ref<GameObject> shareBonusIcon;
    Ref<Button> privacyPolicyButton, termsOfUseButton;
    Sprite onSoundSprite, offSoundSprite, onMusicSprite, offMusicSprite, onNotifSprite, offNotifSprite;
    bool shareClicked = false;

    void Share();
    void Close();
    void SendEmail();
    void OpenOtherGames();
    void SwitchSound();
    void SwitchMusic();
    void SwitchNotifications();

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void RefreshSoundPictures();
    void RefreshNotificationPicture();
};

}  // namespace game
