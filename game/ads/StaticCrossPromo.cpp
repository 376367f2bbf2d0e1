/*
 * Draws one of three games at start and shows its sprite; a tap opens its link and then logs its
 * event. The one drawn value is the key into all three tables, so picture, link and event belong
 * together.
 */
#include "game/ads/StaticCrossPromo.h"

#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/GameManager.h"

namespace game {

void StaticCrossPromo::Awake() {
    downloadButton = GetComponent<Button>();
    crossPromoImage = GetComponent<Image>();
}

void StaticCrossPromo::Start() {
    // Three other games, equally likely; this game itself is never promoted.
    static constexpr ImmersiveCrossPromoGames others[] = {ImmersiveCrossPromoGames::ZorbelTest4,
                                                          ImmersiveCrossPromoGames::ZorbelTest, ImmersiveCrossPromoGames::_5791};
    // The upper bound is excluded, so the index is 0, 1 or 2; it must match the array's length.
    crossPromoGame_ = others[Random::Range(0, 3)];
    if (crossPromoImage) crossPromoImage->SetSprite(Sprite::Named(spritePaths[crossPromoGame_]));
    if (downloadButton) downloadButton->onClick.AddListener(this, &StaticCrossPromo::ButtonDownload);
}

void StaticCrossPromo::ButtonDownload() {
    // Opened before the logging, so an exception there cannot keep the link from opening.
    Application::OpenURL(_smartUrls[crossPromoGame_]);
    if (!isLogFirebaseEvent) return;
    try {
        GameManager::LogFirebaseEvent(fireBaseEvents[crossPromoGame_]);
    } catch (const std::exception& e) {
        base::Log::Info(std::string("Firebase log event exception: ") + e.what());
    }
}

}  // namespace game
