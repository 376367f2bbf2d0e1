#pragma once
// What the two hint pop-ups share: the level's hint key, the prices in the hint sales, and the
// English-only hint event.
#include <string>

#include "base/Format.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Strings.h"

namespace game::hintkit {

// The current level's scene name followed by "hint1" or "hint2".
inline std::string HintKey(const char* which) {
    GameManager* gm = GameManager::instance();
    return gm ? gm->currentLevelLocal() + which : std::string(which);
}

inline void PlayClick() {
    if (AudioManager* am = AudioManager::instance()) am->PlaySound(AudioManager::SoundType::buttonClick);
}

// Sent in English only: "Hint1_Joe_007".
inline void SendHintEvent(const char* prefix) {
    GameManager* gm = GameManager::instance();
    if (!gm || Strings::curLang() != Strings::Language::EN) return;
    GameManager::LogFirebaseEvent(base::Format("{0}{1}_{2:D3}", prefix, std::string(StoryName(gm->currentStory)),
                                               gm->currentLevel()));
}

// The first running sale of 50, 20 and 10 % decides.
inline int SalePrice(int full, int half, int less20, int less10) {
    if (GameManager::IsTemp50Sale()) return half;
    if (GameManager::IsTemp20Sale()) return less20;
    if (GameManager::IsTemp10Sale()) return less10;
    return full;
}

}  // namespace game::hintkit
