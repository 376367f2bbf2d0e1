/*
 * Wires the bar's buttons once at start and keeps the two hints in step. OnHint1() and OnHint2()
 * open their pop-ups and then read the pop-up's own bought flag; this class stores no progress
 * itself. Hint1Bought() is the one place that unlocks the second hint's button. Three endless
 * coroutines bounce the skip button and whichever hint is next to buy.
 */
#include "game/menus/LevelBottomPanel.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/menus/ShowHint2Panel.h"
#include "game/menus/ShowHintPanel.h"
#include "game/menus/SkipLevelPanel.h"
#include "game/menus/WatchAdPanel.h"

namespace game {

namespace {
void HideAll(const std::vector<Ref<GameObject>>& objects) {
    for (const auto& o : objects)
        if (o) o->SetActive(false);
}
bool Always() { return true; }
bool Hint1Waiting() { return !ShowHintPanel::alreadyOpened(); }
// Never true together with Hint1Waiting(): before the first purchase only hint 1 bounces, then
// only hint 2, and after both neither.
bool Hint2Waiting() { return ShowHintPanel::alreadyOpened() && !ShowHint2Panel::alreadyOpened(); }
}  // namespace

void LevelBottomPanel::Start() {
    Ref<LevelBottomPanel> self = this;
    if (hintButton)
        hintButton->onClick.AddListener([self] {
            if (self) self->OnHint1();
        });
    if (hint2Button)
        hint2Button->onClick.AddListener([self] {
            if (self) self->OnHint2();
        });
    if (adButton)
        adButton->onClick.AddListener([] { WatchAdPanel::ShowRewarded(WatchAdPanel::Source::c_rewarded_play_screen); });
    if (skipButton)
        skipButton->onClick.AddListener([] {
            if (SkipLevelPanel* skip = SkipLevelPanel::instance()) skip->Open();
        });

    StartCoroutine(BounceEvery(120.0f, skipButton, Always));
    StartCoroutine(BounceEvery(15.0f, hintButton, Hint1Waiting));
    StartCoroutine(BounceEvery(15.0f, hint2Button, Hint2Waiting));

    // With no hint 1 panel in the scene the second hint stays locked, whatever the flag says.
    if (ShowHintPanel::instance() && ShowHintPanel::alreadyOpened()) Hint1Bought();
    else if (hint2Button) hint2Button->SetInteractable(false);
    if (ShowHint2Panel::instance() && ShowHint2Panel::alreadyOpened()) HideAll(hint2PriceField);

    if (rewardedCostField) rewardedCostField->SetText(std::to_string(GameManager::coinAdReward()));
    if (hintCostField) hintCostField->SetText(std::to_string(ShowHintPanel::cost()));
    if (hint2CostField) hint2CostField->SetText(std::to_string(ShowHint2Panel::cost()));
    if (skipCostField) skipCostField->SetText(std::to_string(SkipLevelPanel::cost()));
}

void LevelBottomPanel::Hint1Bought() {
    HideAll(hint1PriceField);
    if (hint2Button) hint2Button->SetInteractable(true);
}

void LevelBottomPanel::OnHint1() {
    ShowHintPanel* hint = ShowHintPanel::instance();
    if (!hint) return;
    hint->Open();
    if (ShowHintPanel::alreadyOpened()) Hint1Bought();
}

void LevelBottomPanel::OnHint2() {
    ShowHint2Panel* hint = ShowHint2Panel::instance();
    if (!hint) return;
    hint->Open();
    if (ShowHint2Panel::alreadyOpened()) HideAll(hint2PriceField);
}

Routine LevelBottomPanel::BounceEvery(float seconds, Ref<Button> button, bool (*when)()) {
    while (true) {
        // The condition is asked after each wait, so a purchase changes the bouncing at the next
        // turn without restarting the coroutine.
        co_await WaitForSeconds{seconds};
        if (!button || !when()) continue;
        Transform* t = button->transform();
        Vector3 s = t->localScale();
        // Four yoyo loops of 0.25 s take a scale of 1.0 to 1.15, 1.0, 1.15 and back to 1.0 in 1 s;
        // an odd number would leave the button enlarged, and the next turn would take that as its
        // base.
        Tweens::Scale(t, s + Vector3{0.15f, 0.15f, 0.15f}, 0.25f).SetLoops(4, LoopType::Yoyo);
    }
}

}  // namespace game
