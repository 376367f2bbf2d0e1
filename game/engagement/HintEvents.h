#pragma once
// The hint pop-ups' events, for the services that listen to them (engagement analytics,
// achievements), so that those need nothing of the menus. The pop-ups raise them:
// - OnHintUsed(level): every time the hint pop-up really opens (bought before, or the coins
//   suffice), before the coins are taken, with the current level of the current story;
// - OnNewHintPurchased(): when the first hint of the current level is bought, after its cost is
//   paid and currentLevelLocal() + "hint1" is stored;
// - OnNewHint2Purchased(): the same for the second hint ("hint2").
// Main thread. Listeners start fresh each engine run.
#include "base/Event.h"

namespace game {

struct HintEvents {
    static base::Event<int>& OnHintUsed();
    static base::Event<>& OnNewHintPurchased();
    static base::Event<>& OnNewHint2Purchased();
};

}  // namespace game
