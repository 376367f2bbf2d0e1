/*
 * Sets up the success screen and routes the player onward from it. Start() wires both next buttons
 * to one handler, fills in the reward labels, may schedule the notification request and finally
 * invokes the opened event. GoToNextLevel() raises gm->bonusCounter and takes the first matching
 * branch, so the order of its checks is their priority. The share bonus spans two calls: Share()
 * sets shareClicked, and OnApplicationPause() tries to claim the reward when the app resumes.
 */
#include "game/menus/NextLevelPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/StaticState.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/MyAdManager.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Strings.h"
#include "game/menus/MenuFlow.h"
#include "game/menus/SettingsPanel.h"
#include "game/menus/WheelPanel.h"
#include "game/notifications/MyNotificationController.h"
#include "game/officers/RateUsOfficer.h"
#include "game/services/FirebaseRemoteConfigController.h"

namespace game {

namespace {
Event<> g_opened;
engine::StaticState resetOpened{[] { g_opened.RemoveAllListeners(); }};
const char* kPlus = "<size=50%>+</size>";
}  // namespace

Event<>& NextLevelPanel::OnSuccessScreenOpened() { return g_opened; }

void NextLevelPanel::Start() {
    StartCoroutine(ButtonsAppearAfterClapps());
    GameManager* gm = GameManager::instance();
    if (crossPromo) crossPromo->SetActive(gm && gm->CanShowCrossPromo());
    auto onNext = [this] {
        // Disabled before moving on, so a second tap on it cannot raise bonusCounter again and use
        // up a turn.
        if (nextButton) nextButton->SetInteractable(false);
        GoToNextLevel();
        if (AudioManager* am = AudioManager::instance()) am->PlaySound(AudioManager::SoundType::buttonClick);
    };
    if (nextButton) nextButton->onClick.AddListener(onNext);
    // Both fields may name the same button; adding the handler twice would run GoToNextLevel()
    // twice per tap.
    if (originalNextButton && originalNextButton != nextButton) originalNextButton->onClick.AddListener(onNext);
    if (coinAdRewardField) coinAdRewardField->SetText(kPlus + std::to_string(GameManager::coinAdReward()));
    if (!SettingsPanel::IsShareRewardClaimed()) {
        if (shareRewardText)
            shareRewardText->SetText(kPlus + std::to_string(FirebaseRemoteConfigController::share_button_reward_amount));
        if (shareBonusIcon) shareBonusIcon->SetActive(true);
    } else if (shareBonusIcon) {
        shareBonusIcon->SetActive(false);
    }
    if (gm && MyNotificationController::CheckForNotificationPermission(gm->lastUnlockedLevel() - 1))
        StartCoroutine(AskNotificationPermission());
    if (g_opened.HasListeners()) g_opened.Invoke();
}

Routine NextLevelPanel::AskNotificationPermission() {
    co_await WaitForSeconds{3.0f};
    MyNotificationController::RequestPermissionAndSetAllNotifications();
    if (GameManager* gm = GameManager::instance()) gm->InitFCM();
}

void NextLevelPanel::GoToNextLevel() {
    GameManager* gm = GameManager::instance();
    if (!gm) return;
    // Counts even when rate-us takes this turn, so a bonus or wheel due now is passed over rather
    // than postponed.
    int b = ++gm->bonusCounter;
    if (gm->rateUsOfficer && gm->rateUsOfficer->ShouldShowRateUs()) {
        gm->OpenRateLevel();
        return;
    }
    bool adReady = MyAdManager::IsRewardedAdReady();
    // Of every six counts the third is for the bonus screen and the sixth for the wheel: 3, 9, 15
    // and 6, 12, 18. Without a ready rewarded ad the turn falls through to the normal path.
    if (b >= 0 && b % 6 == 3 && adReady) {
        gm->OpenBonusScene();
        return;
    }
    // The test for b >= 0 matters here, since -6 % 6 is 0 in C++.
    if (b >= 0 && b % 6 == 0 && adReady) {
        const auto& wheelLanguages = WheelPanel::supportedLanguages();
        if (std::find(wheelLanguages.begin(), wheelLanguages.end(), Strings::curLang()) != wheelLanguages.end())
            gm->OpenWheelScene();
        else
            gm->OpenBonusScene();
        return;
    }
    if (MenuFlow::CurrentLevelIsStoryEnd()) {
        // Only the last story in the order leads to the coming-soon screen; after another story
        // the player returns to level 0.
        const auto& order = gm->storyOrder();
        if (!order.empty() && order.back() == gm->currentStory) gm->OpenComingSoonScene();
        else gm->OpenLevel(0, "StoryCompletedNextLevelPanel");
        return;
    }
    gm->OpenLevel(gm->currentLevel() + 1, "NextLevelPanel2");
}

void NextLevelPanel::HomeButton() {
    if (GameManager* gm = GameManager::instance()) gm->OpenLevel(0, "HomeButton");
}

void NextLevelPanel::Share() {
    GameManager::LogFirebaseEvent("c_share_end_level");
    shareClicked = true;
    SettingsPanel::OpenShareSheet();
}

void NextLevelPanel::OpenLink(const std::string& link) { Application::OpenURL(link); }

Routine NextLevelPanel::ButtonsAppearAfterClapps() {
    co_await WaitForSeconds{clappingDelayDuration};
    ButtonAppearAnim();
}

void NextLevelPanel::ButtonAppearAnim() {
    if (!clapDelayContainer) return;
    Transform* t = clapDelayContainer->transform();
    buttonAppearSequence = Tweens::NewSequence();
    buttonAppearSequence.Append(Tweens::Scale(t, 1.1f, 0.2f)).Append(Tweens::Scale(t, 1.0f, 0.05f));
}

void NextLevelPanel::OnApplicationPause(bool paused) {
    // Runs on pausing and on resuming alike, which makes a next button disabled by an earlier tap
    // usable again.
    if (nextButton) nextButton->SetInteractable(true);
    if (paused || !shareClicked) return;
    // Cleared before claiming, so later resumes do not try again for the same tap.
    shareClicked = false;
    if (SettingsPanel::TryClaimShareReward() && shareBonusIcon) shareBonusIcon->SetActive(false);
}

}  // namespace game
