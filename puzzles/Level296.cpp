/*
 * Answers the hero's entry into the troll's reach with a strike two seconds later. Start wires the
 * reach check, whose callback raises the club and schedules Strike. Strike reads isHeroSafe when
 * the club lands, not on entry. A first miss cracks the bridge and readies the troll again, a
 * second one wins, and a hit fails with a callback that restores the starting state.
 */
#include "puzzles/Level296.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level296::Start() {
    if (!hero) return;
    heroStartPos = hero->gameObject()->rectTransform()->anchoredPosition();
    heroDrag_ = hero->GetComponent<DraggableItem>();
    puzzles::WireHeroInReach(*this, *hero, isHeroSafe, [this] {
        // Without this, entering again during the wait would schedule a second Strike and count
        // one blow twice.
        if (isTrollHitting) return;
        isTrollHitting = true;
        ShowTroll(1);
        ExtensionMethods::WaitAndDo(this, 2.0f, [this] { Strike(); });
    });
}

void Level296::ShowTroll(std::size_t sprite) {
    if (trollImg && sprite < trollSprites.size()) trollImg->SetSprite(trollSprites[sprite]);
}

void Level296::Strike() {
    ShowTroll(2);
    if (isHeroSafe) {
        // The first miss makes count 1 and goes on to the crack below. On the winning path
        // isTrollHitting stays true, so no new strike can start.
        if (++count == 2) {
            if (heroDrag_) heroDrag_->Disable();
            if (crack) crack->SetActive(false);
            puzzles::PlayClip(hit2Sound);
            ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
                ExtensionMethods::ReplaceWith(trollImg ? trollImg->gameObject() : nullptr, fallingTroll.get());
                if (bridge) bridge->SetActive(false);
                puzzles::WinByEffect(*this, puzzles::Under(*this), 2.5f);
            });
            return;
        }
        puzzles::PlayClip(hit1Sound);
        ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
            isTrollHitting = false;
            if (crack) crack->SetActive(true);
            ShowTroll(0);
        });
        return;
    }
    if (heroDrag_) puzzles::EndDrag(*heroDrag_);
    puzzles::FailByEffect(*this, puzzles::Under(*this), [this] {
        hero->gameObject()->rectTransform()->SetAnchoredPosition(heroStartPos);
        if (heroDrag_) heroDrag_->SetEnabled(true);
        isHeroSafe = true;
        ShowTroll(0);
        isTrollHitting = false;
        count = 0;
        if (crack) crack->SetActive(false);
    });
}

}  // namespace game
