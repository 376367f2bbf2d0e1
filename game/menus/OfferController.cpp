/*
 * Works out how far the player is through the whole story order and shows an offer object when
 * that position reaches a stored threshold. Start takes the position once per scene, and Check
 * then compares it every three seconds with the value kept in PlayerPrefs. The first instance owns
 * the static reference; a later one removes itself.
 */
#include "game/menus/OfferController.h"

#include "engine/core/Find.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/core/LevelBase.h"
#include "game/core/Strings.h"

namespace game {

namespace {
Ref<OfferController> g_instance;
engine::StaticState resetOfferController{[] { g_instance = nullptr; }};
}  // namespace

OfferController* OfferController::instance() { return g_instance.get(); }

void OfferController::Awake() {
    if (g_instance && g_instance.get() != this) {
        Object::Destroy(this);
        return;
    }
    g_instance = this;
}

void OfferController::OnDestroy() {
    if (g_instance.get() == this) g_instance = nullptr;
}

int OfferController::GetCurrentlevelInTotal() {
    GameManager* gm = GameManager::instance();
    if (!gm) return 0;
    int total = 0;
    const auto& lists = Strings::levels();
    for (Story story : gm->storyOrder()) {
        if (story == gm->currentStory) break;
        if (auto it = lists.find(story); it != lists.end()) total += static_cast<int>(it->second.size());
    }
    return total + gm->currentLevel();
}

void OfferController::Start() {
    // A duplicate rejected in Awake must not start a second Check loop.
    if (g_instance.get() != this) return;
    if (engine::FindObjectOfType<LevelBase>()) currentLevelInTotal = GetCurrentlevelInTotal();
    if (rewardedOffer) StartCoroutine(Check());
}

Routine OfferController::Check() {
    while (true) {
        co_await WaitForSeconds{3.0f};
        int next = PlayerPrefs::GetInt("next_rewarded_offer_level", 4);
        if (currentLevelInTotal < next) continue;
        // The step counts from the old threshold, not from the player's position: 4 becomes 11 to
        // 16. It is stored before the offer shows.
        PlayerPrefs::SetInt("next_rewarded_offer_level", next + Random::Range(7, 13));
        if (rewardedOffer) rewardedOffer->SetActive(true);
    }
}

}  // namespace game
