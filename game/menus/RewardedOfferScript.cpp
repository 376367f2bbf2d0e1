/*
 * Hooks a limited offer onto the button of its own object: a tap hides the offer, shows a rewarded
 * ad and, only on a full reward, plays the sound, pays the coins and logs the event.
 */
#include "game/menus/RewardedOfferScript.h"

#include "engine/ui/Button.h"
#include "game/ads/MyAdManager.h"
#include "game/core/AudioManager.h"
#include "game/core/CoinOfficer.h"
#include "game/core/GameManager.h"

namespace game {

void RewardedOfferScript::Start() {
    auto* button = GetComponent<Button>();
    if (!button) return;
    button->onClick.AddListener([this] {
        // The offer goes away whatever the ad does.
        if (Transform* parent = transform()->parent()) parent->gameObject()->SetActive(false);
        // The callback captures nothing, so it can still pay when the offer object is hidden or
        // gone by then.
        MyAdManager::ShowRewardedAd([](AbstractAdManager::RewardedAdResult result) {
            if (result != AbstractAdManager::RewardedAdResult::Rewarded) return;
            if (AudioManager* am = AudioManager::instance()) am->PlaySound(AudioManager::SoundType::getCouns);
            if (GameManager* gm = GameManager::instance(); gm && gm->coinOfficer)
                gm->coinOfficer->CoinAdditionAndSubstraction(2 * GameManager::coinAdReward());
            GameManager::LogFirebaseEvent("c_rewarded_limited_offer");
        });
    });
}

}  // namespace game
