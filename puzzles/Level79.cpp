/*
 * Leads a quiz through three stages of three buttons each. Buttons 0 and 5 open the next stage and
 * button 6 wins; the other six show a brief cross and go back to the first stage.
 */
#include "puzzles/Level79.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/AutoDestroySelf.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level79::Start() {
    Stage(0);
    auto wire = [this](int i, std::function<void()> action) {
        // A missing button gets no listener, so the actions that read buttons[i] run only where it
        // exists.
        if (i < static_cast<int>(buttons.size()) && buttons[i])
            buttons[i]->onClick.AddListener(
                [action = std::move(action)] {
                    puzzles::Click();
                    action();
                },
                {.owner = lifeToken()});
    };
    for (int i : {1, 2, 3, 4, 7, 8})
        wire(i, [this, i] { Wrong(buttons[i]->transform()); });
    wire(0, [this] { Stage(1); });
    wire(5, [this] { Stage(2); });
    wire(6, [this] {
        // Locks the whole last stage, so that no wrong answer can restart the quiz after the win.
        for (int i : {6, 7, 8})
            if (i < static_cast<int>(buttons.size()) && buttons[i]) buttons[i]->SetInteractable(false);
        puzzles::WinByEffect(*this, puzzles::At(*this, buttons[6]->transform()));
    });
}

// Shows step `step` (0 to 2) and its question.
void Level79::Stage(int step) {
    for (int k = 0; k < static_cast<int>(stages.size()); ++k)
        if (stages[k]) stages[k]->SetActive(k == step);
    // Keys count from 1: step 0 asks for "custom1_" and the local level.
    puzzles::SetText(questionField, "custom" + std::to_string(step + 1) + "_" + puzzles::CurrentLevelLocal());
}

void Level79::Wrong(Transform* sender) {
    if (AutoDestroySelf* cross = puzzles::WrongEffect(puzzles::At(transform()->parent(), sender->position())))
        cross->SetTime(0.5f);
    Stage(0);
}

}  // namespace game
