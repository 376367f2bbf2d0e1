#pragma once
// The game's remote configuration: one fetch-and-activate per run, every known key copied into a
// static field, then isInited and OnInited. Until then (and for good when the start fails) each
// field holds its built-in default. After a successful fetch a key the server does not send keeps
// its built-in default too: the defaults are registered with the service before the fetch, and a
// key that reads as absent leaves its field alone.
//
// Besides plain values it derives the story order from "story_config", and it reads the two
// level-complete network keys live when asked. Main thread; the service's answers are queued
// onto the main thread through ThreadDispatcher.
#include <functional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Task.h"

namespace game {

class FirebaseRemoteConfigController {
public:
    // Starts once per run; nothing while a start runs or after one has finished. Every outcome
    // ends with isInited set and OnInited raised; a start that has heard nothing back after
    // kStartTimeoutSeconds of real time ends as failed.
    static void Init();
    static bool isInited();
    static base::Event<> OnInited;
    // Completed when initialised, else completes (true) at the next OnInited.
    static base::Task<bool> WaitUntilReady();
    static constexpr double kStartTimeoutSeconds = 30.0;

    // The current language's name ("EN") for the notification-text keys; the localisation store
    // sets it. Empty: "EN".
    static std::function<std::string()> currentLanguageName;

    // ---- fields (built-in defaults in the source)
    static bool IsUserPropertySet;
    static bool odeeo_show_android;
    static int first_odeeo_level_android;
    static int odeeo_cap_android;
    static float odeeo_duration_android;
    static int rate_level_index_android;
    static int rate_level_index_android2;
    static int rate_level_index_android3;
    static int show_cross_promo_after_level_android;
    static int show_cross_promo_every_x_levels_android;
    static int first_interstitial_level_android;
    static int interstitial_cap_android;
    static bool welcomePageDisplayStatus_android;
    static int openAdState_android;
    static bool isUseOnResume_android;
    static int openAdShowingInterval_android;
    static bool appOpenAdEnabled_android;
    static bool appOpenAdOnStartEnabled_android;
    static bool appOpenAdOnResumeEnabled_android;
    static int appOpenAdOnStartShowIntervalInHours_android;
    static int appOpenAdOnResumeShowIntervalInSeconds_android;
    static int appOpenAdSafeExitIntervalInSeconds_android;
    static std::string zovuzaRivozStoreLink_android;
    static bool nefta_active_android;
    static std::string adBlockDeviceListJson_android;
    static std::string adBlockRamListJson_android;
    static std::string rewarded_multiplier_values_json;
    static std::string other_games_config;
    static int first_banner_level_android;
    // A JSON text array of story names.
    static std::string new_story_order;
    static int noti_send_every_x_days;
    static std::string noti_send_after_these_levels;
    static std::string notification_text1;
    static std::string notification_text2;
    static std::string notification_text3;
    static std::string instagram_link;
    static std::string facebook_link;
    static std::string twitter_link;
    static std::string youtube_link;
    static std::string tiktok_link;
    static std::string facebook_intent;
    static int social_media_button_reward_amount;
    static int share_button_reward_amount;
    static bool clevertap_enabled;
    static std::string clevertap_allowed_countries;

    static constexpr const char* kDefaultInstagramLink = "https://www.instagram.com/drovikgames/";

    // ---- getters
    static bool GetOdeeoShow() { return odeeo_show_android; }
    static int GetFirstOdeeoLevel() { return first_odeeo_level_android; }
    static int GetOdeeoCap() { return odeeo_cap_android; }
    static float GetOdeeoDuration() { return odeeo_duration_android; }
    static int GetRateAfterLevel() { return rate_level_index_android; }
    static int GetSecondRateAfterLevel() { return rate_level_index_android2; }
    static int GetThirdRateAfterLevel() { return rate_level_index_android3; }
    static int GetCrossPromoAfterLevel() { return show_cross_promo_after_level_android; }
    static int GetCrossPromoEveryXLevels() { return show_cross_promo_every_x_levels_android; }
    static int GetFirstInterstitialShow() { return first_interstitial_level_android; }
    static int GetInterstatialCap() { return interstitial_cap_android; }
    static bool GetWelcomePageDisplayStatus() { return welcomePageDisplayStatus_android; }
    static int GetAppOpenAdsState() { return openAdState_android; }
    static bool GetIsUseOnResume() { return isUseOnResume_android; }
    static int GetOpenAdShowingInterval() { return openAdShowingInterval_android; }
    static bool GetAppOpenAdEnabled() { return appOpenAdEnabled_android; }
    static bool GetAppOpenAdOnStartEnabled() { return appOpenAdOnStartEnabled_android; }
    static bool GetAppOpenAdOnResumeEnabled() { return appOpenAdOnResumeEnabled_android; }
    static int GetAppOpenAdOnStartShowIntervalInHours() { return appOpenAdOnStartShowIntervalInHours_android; }
    static int GetAppOpenAdOnResumeShowIntervalInSeconds() { return appOpenAdOnResumeShowIntervalInSeconds_android; }
    static int GetAppOpenAdSafeExitIntervalInSeconds() { return appOpenAdSafeExitIntervalInSeconds_android; }
    static const std::string& GetZovuzaRivozStoreLink() { return zovuzaRivozStoreLink_android; }
    static bool GetUseNefta() { return nefta_active_android; }
    static const std::string& GetAdBlockDeviceListJson() { return adBlockDeviceListJson_android; }
    static const std::string& GetAdBlockRamListJson() { return adBlockRamListJson_android; }
    // The multipliers as a JSON array of integers; 20, 25, 30, 40 when the text is no such array.
    static std::vector<int> GetRewardedMultiplierValues();
    static const std::string& GetOtherGamesConfig() { return other_games_config; }
    static int GetFirstBannerLevel() { return first_banner_level_android; }
    static const std::string& GetStoryOrder() { return new_story_order; }
    static int GetSendNotificationEveryXDays() { return noti_send_every_x_days; }
    static const std::string& GetNotificationPermissionAskingLevels() { return noti_send_after_these_levels; }
    // The built-in link when the value is empty.
    static std::string GetInstagramLink();
    static const std::string& GetFacebookLink() { return facebook_link; }
    static const std::string& GetTwitterLink() { return twitter_link; }
    static const std::string& GetYoutubeLink() { return youtube_link; }
    static const std::string& GetTiktokLink() { return tiktok_link; }
    static const std::string& GetFacebookIntent() { return facebook_intent; }
    static int GetSocialMediaButtonRewardAmount() { return social_media_button_reward_amount; }
    static int GetShareButtonRewardAmount() { return share_button_reward_amount; }
    static bool GetCleverTapEnabled() { return clevertap_enabled; }
    // Split at commas, trimmed, upper-cased, empty pieces dropped.
    static std::vector<std::string> GetCleverTapAllowedCountries();
    // Read from the service at the moment of the call; "test" when reading fails.
    static std::string GetLevelCompletedEventNetworks();
    static std::string GetLevelCompletedEventNetworksForServer();
};

}  // namespace game
