/*
 * Wires the three buttons: two put a wrong mark where they are, the third closes itself, commits
 * the win and later shows the explainer.
 */
#include "puzzles/Level5.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/ExtensionMethods.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level5::Start() {
    for (const Ref<Button>& wrong : {sun, cloud}) {
        if (!wrong) continue;
        // The reference is captured by value, since the list it comes from is gone when a click
        // arrives.
        wrong->onClick.AddListener([this, wrong] { puzzles::WrongMark(wrongPrefab, puzzles::At(*this, wrong->transform())); },
                                   {.owner = lifeToken()});
    }
    if (!ay) return;
    ay->onClick.AddListener(
        [this] {
            ay->SetInteractable(false);
            // The tick carries the win, given when it is destroyed; the explainer follows after
            // 0.5 s whether or not Commit succeeds.
            if (puzzles::Commit())
                if (AutoDestroySelf* tick = puzzles::Spawn(correctPrefab, puzzles::At(*this, ay->transform())))
                    tick->SetTime(3.0f)->WinOnDestroyed();
            ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
                if (explainer) explainer->SetActive(true);
            });
        },
        {.owner = lifeToken()});
}

}  // namespace game
