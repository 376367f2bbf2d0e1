/*
 * Runs the puzzle in two steps: the hammer's first touch dazes the wizard and brings out the star,
 * and the star let go above startMinPos wins. The branch takes no part in this; it returns to the
 * place noted in Start whenever it is released.
 */
#include "puzzles/Level262.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level262::Start() {
    if (dal) {
        dalPos = puzzles::WorldXY(dal->transform());
        dal->DragStartedEvent.AddListener([this] { Tweens::Kill(dal.get()); });
        dal->DragEndedEvent.AddListener([this] {
            Tweens::Kill(dal.get());
            // The branch serves as the tween's id, so the next grab can stop this move before it
            // pulls against the finger.
            Tweens::Move(dal->transform(), {dalPos.x, dalPos.y, 0.0f}, 1.0f).SetId(dal.get());
        });
    }
    if (hammer) {
        if (auto* drag = hammer->GetComponent<DraggableItem>())
            drag->DragStartedEvent.AddListener([this] { hammer->transform()->SetAsLastSibling(); });
        hammer->OnTriggerEnter2d.AddListener([this](Collider2D&) {
            puzzles::PlayClip(ses1);
            ExtensionMethods::Play(ses, 0.3f);
            // One hit is enough: with the emitter off, later touches don't repeat the sounds or
            // show the star again.
            hammer->SetEnabled(false);
            if (wiz) wiz->SetSprite(wizDizzySprite);
            if (dizzyFx) dizzyFx->gameObject()->SetActive(true);
            if (star) star->gameObject()->SetActive(true);
        });
    }
    if (star) {
        star->DragStartedEvent.AddListener([this] {
            if (auto* picture = star->GetComponent<Image>()) picture->SetColor({1, 1, 1, 1});
            if (dizzyFx) dizzyFx->SetSprite(dizzyFxEmptySprite);
        });
        star->DragEndedEvent.AddListener([this] { StarDropped(); });
    }
}

void Level262::StarDropped() {
    // A star let go too low just stays where it is and can be picked up again; one exactly on the
    // line counts as high enough.
    if (!startMinPos || star->transform()->position().y < startMinPos->position().y) return;
    if (auto* picture = star->GetComponent<Image>()) picture->SetEnabled(false);
    if (starSwiped) starSwiped->SetActive(true);
    if (horseSadEye) Tweens::ColorTo(horseSadEye.get(), {1, 1, 1, 0}, 0.5f).SetEase(Ease::Linear);
    if (horseHappyEye) Tweens::ColorTo(horseHappyEye.get(), {1, 1, 1, 1}, 0.5f).SetEase(Ease::Linear);
    if (princess) Tweens::ColorTo(princess.get(), {1, 1, 1, 1}, 0.5f).SetEase(Ease::Linear);
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.5f);
}

}  // namespace game
