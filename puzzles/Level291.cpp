/*
 * Runs a timed warning that ends in a win or in fire. The hero's entry opens the dragon's mouth
 * and starts a 2 s wait, after which Breath looks at the lake. With the lake on the dragon the
 * level is won; otherwise the fire grows for 0.5 s and only then is isHeroSafe read. The hero thus
 * has about 2.5 s to leave, but the lake must be in place after 2 s.
 */
#include "puzzles/Level291.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level291::Start() {
    if (dragon)
        Tweens::AnchorPosY(dragon.get(), 35.0f, 0.5f)
            .SetRelative()
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo)
            .SetId("dragon");
    if (hero) {
        heroStartPos = hero->gameObject()->rectTransform()->anchoredPosition();
        heroDrag_ = hero->GetComponent<DraggableItem>();
        puzzles::WireHeroInReach(*this, *hero, isHeroSafe, [this] {
            // Stays true from the warning until the fire is over, so coming back in meanwhile
            // starts no second breath. The winning branch never clears it, which keeps the dragon
            // quiet afterwards.
            if (isDragonFiring) return;
            isDragonFiring = true;
            puzzles::PlayClip(dragonOpenMuhtSound);
            ShowDragon(1);
            ExtensionMethods::WaitAndDo(this, 2.0f, [this] { Breath(); });
        });
    }
    if (lake) {
        lake->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (other.CompareTag("Enemy")) isLakeOnDragon = true;
        });
        lake->OnTriggerExit2d.AddListener([this](Collider2D& other) {
            if (other.CompareTag("Enemy")) isLakeOnDragon = false;
        });
        if (auto* drag = lake->GetComponent<DraggableItem>())
            drag->DragStartedEvent.AddListener([this] { lake->transform()->SetAsLastSibling(); });
    }
}

void Level291::ShowDragon(std::size_t sprite) {
    if (dragonImg && sprite < dragonSprites.size()) dragonImg->SetSprite(dragonSprites[sprite]);
}

void Level291::Breath() {
    if (isLakeOnDragon && lake) {
        puzzles::StopClip(dragonOpenMuhtSound);
        if (auto* drag = lake->GetComponent<DraggableItem>()) drag->SetEnabled(false);
        // The bobbing loops without end, so it is stopped by its id before the mouth's position is
        // read as the lake's target.
        Tweens::Kill("dragon");
        if (dragonMouth) Tweens::Move(lake->transform(), dragonMouth->position(), 1.0f);
        Tweens::Scale(lake->transform(), 0.0f, 1.0f).OnComplete([this] {
            puzzles::PlayClip(smokeSound);
            ShowDragon(0);
            for (const auto& smoke : smokes)
                if (smoke) smoke->SetActive(true);
            puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
        });
        return;
    }
    puzzles::PlayClip(fireSound);
    if (!fire) return;
    Tweens::Scale(fire.get(), 1.25f, 0.5f).SetEase(Ease::OutBack).OnComplete([this] {
        // Read after the growth, not at its start: a hero who leaves during that half second is
        // still saved.
        if (isHeroSafe) {
            Tweens::Scale(fire.get(), 0.0f, 0.3f).SetEase(Ease::Linear).OnComplete([this] {
                isDragonFiring = false;
                ShowDragon(0);
            });
            return;
        }
        // Ends a drag still in progress, so that a held finger does not go on moving the hero.
        if (heroDrag_) puzzles::EndDrag(*heroDrag_);
        puzzles::FailByEffect(*this, puzzles::Under(*this), [this] {
            if (hero) hero->gameObject()->rectTransform()->SetAnchoredPosition(heroStartPos);
            if (heroDrag_) heroDrag_->SetEnabled(true);
            // The hero has just been put back at his start, so the next attempt begins with him
            // safe.
            isHeroSafe = true;
            fire->SetLocalScale({0, 0, 0});
            isDragonFiring = false;
            ShowDragon(0);
        });
    });
}

}  // namespace game
