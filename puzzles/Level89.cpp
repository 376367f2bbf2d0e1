/*
 * Swaps tapped apples for their other picture and, when the worm's trigger is entered, baits the
 * hook and sends the fish to it. The win waits for the fish to arrive.
 */
#include "puzzles/Level89.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level89::Start() {
    // The apples only change their look.
    for (const auto& [off, on] : {std::pair{apple1Off, apple1On}, std::pair{apple2Off, apple2On}, std::pair{apple3Off, apple3On}}) {
        if (!off) continue;
        // The listener outlives this loop, so it captures copies, not the loop's references.
        Ref<Button> button = off;
        Ref<GameObject> shown = on;
        button->onClick.AddListener([button, shown] {
            button->gameObject()->SetActive(false);
            if (shown) shown->SetActive(true);
        });
    }
    if (!kurt) return;
    kurt->OnTriggerEnter2d.AddListener([this](Collider2D&) {
        puzzles::PlayClip(snapSound);
        kurt->gameObject()->SetActive(false);
        if (oltaOff) oltaOff->SetActive(false);
        if (oltaOn) oltaOn->SetActive(true);
        if (!fish || !oltaOn) return;
        // The commit comes before the 2 s swim and its result is kept, so the win effect follows
        // only if this commit succeeded.
        const bool won = puzzles::Commit();
        Tweens::Move(fish.get(), oltaOn->transform()->position(), 2.0f).SetEase(Ease::InOutQuad).OnComplete([this, won] {
            if (guy) guy->SetSprite(guyHappy);
            if (won) puzzles::WinByEffectCommitted(*this, puzzles::At(*this, oltaOn->transform()));
        });
    });
}

}  // namespace game
