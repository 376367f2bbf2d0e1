/*
 * Counts picked apples across three stages and wins after the last one, while a wrong fruit sends
 * the player back to the first stage. The count isn't cleared between stages, so ApplePicked
 * compares it with running totals.
 */
#include "puzzles/Level263.h"

#include "engine/core/GameObject.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level263::Start() {
    for (const Ref<ButtonExtended>& apple : apples) {
        if (!apple) continue;
        ButtonExtended* a = apple.get();
        apple->onPress.AddListener([this, a] { ApplePicked(*a); });
    }
    for (const Ref<ButtonExtended>& fruit : otherFruits) {
        if (!fruit) continue;
        fruit->onPress.AddListener([this] {
            // Back to the first bowl at once; the cross only marks it.
            Reset();
            puzzles::WrongMark(puzzles::Under(*this));
        });
    }
}

bool Level263::StageShown(int stage) const {
    return stage < static_cast<int>(stages.size()) && stages[stage] && stages[stage]->activeSelf();
}

void Level263::ShowStage(int stage) {
    for (int i = 0; i < static_cast<int>(stages.size()); ++i)
        if (stages[i]) stages[i]->SetActive(i == stage);
}

void Level263::ApplePicked(ButtonExtended& apple) {
    puzzles::PlayClip(ses);
    apple.gameObject()->SetActive(false);
    ++count;
    // The totals are 3, then 3 + 5 = 8, then 8 + 10 = 18; changing one stage's apples shifts its
    // own total and the later ones.
    if (StageShown(0) && count == 3) {
        ShowStage(1);
    } else if (StageShown(1) && count == 8) {
        ShowStage(2);
    } else if (StageShown(2) && count == 18) {
        // A late tap on a fruit would otherwise reset a won level.
        for (const Ref<ButtonExtended>& fruit : otherFruits)
            if (fruit) fruit->interactable = false;
        puzzles::WinByEffect(*this, puzzles::Under(*this));
    }
}

void Level263::Reset() {
    count = 0;
    ShowStage(0);
    // Picked apples were switched off one by one, so showing their stage alone wouldn't bring them
    // back.
    for (const Ref<ButtonExtended>& apple : apples)
        if (apple) apple->gameObject()->SetActive(true);
    for (const Ref<ButtonExtended>& fruit : otherFruits)
        if (fruit) fruit->gameObject()->SetActive(true);
}

}  // namespace game
