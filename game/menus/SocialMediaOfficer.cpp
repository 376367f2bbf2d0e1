/*
 * Opens social pages and pays for the visit when the player comes back. An Open method raises its
 * network's clicked flag and hands out the link; OnApplicationPause later finds the flag on
 * resume, clears it and calls Reward, which pays unless the network's claimed key is already
 * stored. Instagram and Facebook try the app's own link scheme first, with a coroutine that falls
 * back to the web page.
 */
#include "game/menus/SocialMediaOfficer.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/core/CoinOfficer.h"
#include "game/core/GameManager.h"
#include "game/services/FirebaseRemoteConfigController.h"
#include "net/Uri.h"

namespace game {

using RC = FirebaseRemoteConfigController;

void SocialMediaOfficer::SocialMediaButton::SetBulbAmount(int amount) const {
    if (bulbAmountText) bulbAmountText->SetText(std::to_string(amount));
}

void SocialMediaOfficer::SocialMediaButton::EnableOrDisableBulbIcon(bool state) const {
    if (bulbIcon) bulbIcon->SetActive(state);
}

// Buttons and socialMedias are matched by index, so both lists must keep the same order; a button
// beyond the names still gets its amount but keeps its bulb.
void SocialMediaOfficer::Start() {
    for (size_t i = 0; i < socialMediaButtons.size(); ++i) {
        socialMediaButtons[i].SetBulbAmount(RC::social_media_button_reward_amount);
        if (i < socialMedias.size() && PlayerPrefs::HasKey(ClaimedKey(socialMedias[i])))
            socialMediaButtons[i].EnableOrDisableBulbIcon(false);
    }
}

// The case numbers follow the default order of socialMedias: youtube 0, tiktok 1, instagram 2,
// facebook 3. Other indexes are remembered but open nothing.
void SocialMediaOfficer::SocialMediaButtonProcess(int _socialMediaIndex) {
    lastClickedSocialMediaIndex = _socialMediaIndex;
    switch (_socialMediaIndex) {
        case 0: OpenYoutube(); break;
        case 1: OpenTiktok(); break;
        case 2: OpenInstagram(); break;
        case 3: OpenFacebook(); break;
        default: break;
    }
}

void SocialMediaOfficer::Log(const char* suffix) const { GameManager::LogFirebaseEvent("c_" + sceneName + suffix); }

void SocialMediaOfficer::OpenYoutube() {
    AppOpenAdManager::SetSafeExit(0);
    youtubeClicked = true;
    Application::OpenURL(RC::youtube_link);
    Log("_youtube");
}

void SocialMediaOfficer::OpenTiktok() {
    AppOpenAdManager::SetSafeExit(0);
    tiktokClicked = true;
    Application::OpenURL(RC::tiktok_link);
    Log("_tiktok");
}

void SocialMediaOfficer::OpenTwitter() {
    AppOpenAdManager::SetSafeExit(0);
    leftApp = false;
    twitterClicked = true;
    Application::OpenURL(RC::twitter_link);
    Log("_twitter");
}

void SocialMediaOfficer::OpenInstagram() {
    AppOpenAdManager::SetSafeExit(0);
    // Cleared before the link goes out, so that only a pause caused after this point counts as
    // having left.
    leftApp = false;
    instaClicked = true;
    std::string page = RC::GetInstagramLink();
    std::string user = page;
    for (const char* prefix : {"https://www.instagram.com/", "https://instagram.com/"})
        if (user.rfind(prefix, 0) == 0) {
            user = user.substr(std::string(prefix).size());
            break;
        }
    Application::OpenURL("instagram://user?username=" + net::Uri::EscapeDataString(user));
    StartCoroutine(WebPageIfStillHere(page));
    Log("_instagram");
}

void SocialMediaOfficer::OpenFacebook() {
    AppOpenAdManager::SetSafeExit(0);
    leftApp = false;
    faceClicked = true;
    Application::OpenURL("fb://page/" + RC::facebook_intent);
    StartCoroutine(WebPageIfStillHere(RC::facebook_link));
    Log("_facebook");
}

// Takes the link by value because the coroutine outlives the caller's string.
Routine SocialMediaOfficer::WebPageIfStillHere(std::string link) {
    co_await WaitForSeconds{1.0f};
    // The network's app did not take the link over.
    if (!leftApp) Application::OpenURL(link);
}

// Runs on both leaving and returning. Either one sets leftApp, which stops a waiting web fallback;
// only the return goes on to the reward.
void SocialMediaOfficer::OnApplicationPause(bool paused) {
    leftApp = true;
    if (paused) return;
    struct Flag {
        bool* clicked;
        const char* network;
    };
    // Pointers let the loop clear the real member flag. One return settles one network, the first
    // raised in this order; other raised flags wait for the next return.
    for (Flag f : {Flag{&faceClicked, "facebook"}, Flag{&instaClicked, "instagram"}, Flag{&youtubeClicked, "youtube"},
                   Flag{&twitterClicked, "twitter"}, Flag{&tiktokClicked, "tiktok"}}) {
        if (!*f.clicked) continue;
        *f.clicked = false;
        Reward(f.network);
        return;
    }
}

void SocialMediaOfficer::Reward(const std::string& network) {
    std::string key = ClaimedKey(network);
    // The stored key is what keeps the payment to one per network, since the clicked flags are
    // raised again by every tap.
    if (PlayerPrefs::HasKey(key)) return;
    GameManager* gm = GameManager::instance();
    if (gm && gm->coinOfficer) gm->coinOfficer->CoinAdditionAndSubstraction(RC::social_media_button_reward_amount);
    PlayerPrefs::SetInt(key, 1);
    auto at = std::find(socialMedias.begin(), socialMedias.end(), network);
    if (at == socialMedias.end()) return;  // twitter has no button here
    auto i = static_cast<size_t>(at - socialMedias.begin());
    if (i < socialMediaButtons.size()) socialMediaButtons[i].EnableOrDisableBulbIcon(false);
}

}  // namespace game
