#include "puzzles/Level296.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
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
    hero->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        if (!other.CompareTag("Player")) return;
        isHeroSafe = false;
        if (isTrollHitting) return;
        isTrollHitting = true;
        ShowTroll(1);
        ExtensionMethods::WaitAndDo(this, 2.0f, [this] { Strike(); });
    });
    hero->OnTriggerExit2d.AddListener([this](Collider2D& other) {
        if (other.CompareTag("Player")) isHeroSafe = true;
    });
    if (heroDrag_) {
        heroDrag_->DragStartedEvent.AddListener([this] {
            if (auto* steps = hero->GetComponent<AudioSource>()) steps->Play();
        });
        heroDrag_->DragEndedEvent.AddListener([this] {
            if (auto* steps = hero->GetComponent<AudioSource>()) steps->Stop();
        });
    }
}

void Level296::ShowTroll(std::size_t sprite) {
    if (trollImg && sprite < trollSprites.size()) trollImg->SetSprite(trollSprites[sprite]);
}

void Level296::Strike() {
    ShowTroll(2);
    if (isHeroSafe) {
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
    if (heroDrag_) {
        heroDrag_->dragging = false;
        heroDrag_->OnPointerUp(nullptr);
    }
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
