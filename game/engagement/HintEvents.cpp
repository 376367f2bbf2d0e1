/*
 * Holds the hint events as file-level objects and hands them out by reference, so those who raise
 * and those who listen share one instance.
 */
#include "game/engagement/HintEvents.h"

#include "engine/core/StaticState.h"

namespace game {

namespace {
base::Event<int> s_hintUsed;
base::Event<> s_hintPurchased;
base::Event<> s_hint2Purchased;
// The events are statics, so no destructor drops their listeners between engine runs.
const engine::StaticState kResetHintEvents{[] {
    s_hintUsed.RemoveAllListeners();
    s_hintPurchased.RemoveAllListeners();
    s_hint2Purchased.RemoveAllListeners();
}};
}  // namespace

base::Event<int>& HintEvents::OnHintUsed() { return s_hintUsed; }
base::Event<>& HintEvents::OnNewHintPurchased() { return s_hintPurchased; }
base::Event<>& HintEvents::OnNewHint2Purchased() { return s_hint2Purchased; }

}  // namespace game
