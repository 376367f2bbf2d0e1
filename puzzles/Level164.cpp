/*
 * Feeds a character by distance: the hamburger near the mouth opens it, and the broccoli wins if
 * it gets in while the mouth is open. Start stores the home positions and makes released food fly
 * back. Update first sets the face from the hamburger's distance, then tests both foods, so the
 * current sprite is the state that the broccoli test depends on.
 */
#include "puzzles/Level164.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {

DraggableItem* FoodDrag(const Ref<RectTransform>& r) { return r ? r->GetComponent<DraggableItem>() : nullptr; }
// Anchored positions compare properly only between siblings, and both references must be set;
// Update checks them first.
float MouthGap(const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
    return Vector2::Distance(a->anchoredPosition(), b->anchoredPosition());
}

}  // namespace

void Level164::Start() {
    if (hamburger) hamPos = puzzles::WorldXY(hamburger.get());
    if (brokoli) broPos = puzzles::WorldXY(brokoli.get());
    if (DraggableItem* ham = FoodDrag(hamburger)) {
        // Grabbing it in mid-flight stops the flight, whose end would have set hamActive, so the
        // flag is set here instead.
        ham->DragStartedEvent.AddListener([this] {
            Tweens::Kill(hamburger.get());
            hamActive = true;
        });
        // Flying back it is no food.
        ham->DragEndedEvent.AddListener([this] {
            hamActive = false;
            Tweens::Move(hamburger.get(), {hamPos.x, hamPos.y, 0.0f}, 1.0f).SetId(hamburger.get()).OnComplete([this] {
                hamActive = true;
            });
        });
    }
    if (DraggableItem* bro = FoodDrag(brokoli)) {
        bro->DragStartedEvent.AddListener([this] { Tweens::Kill(brokoli.get()); });
        bro->DragEndedEvent.AddListener([this] {
            Tweens::Move(brokoli.get(), {broPos.x, broPos.y, 0.0f}, 1.0f).SetId(brokoli.get());
        });
    }
}

void Level164::Update() {
    if (over || !mouthPos || !hamburger || !brokoli || !timmy) return;
    if (MouthGap(hamburger, mouthPos) >= distanceToOpenMouth) {
        timmy->SetSprite(timmyThinking);
    } else if (timmy->sprite() != timmyHappy) {
        // Reached only when the sprite is not yet the happy one, so the sound plays once per
        // opening.
        puzzles::PlayClip(yeySound);
        timmy->SetSprite(timmyHappy);
    }
    // Strictly nearer than 25. The release below has to clear hamActive through the DragEndedEvent
    // listener, or the next frame would mark the same bite again.
    if (hamActive && MouthGap(hamburger, mouthPos) < distanceToEat) {
        puzzles::WrongMark(puzzles::Under(*this));
        if (DraggableItem* ham = FoodDrag(hamburger)) ham->OnPointerUp(nullptr);
    }
    if (MouthGap(brokoli, mouthPos) < distanceToEat && timmy->sprite() == timmyHappy) {
        over = true;
        timmy->SetSprite(timmyAngry);
        puzzles::PlayClip(angrySound);
        if (DraggableItem* bro = FoodDrag(brokoli)) bro->Disable();
        // After Disable, so that a flight home started by the end of the drag is stopped too and
        // can't pull against the move into the mouth.
        Tweens::Kill(brokoli.get());
        Tweens::Move(brokoli.get(), mouthPos->position(), 1.0f);
        Tweens::Scale(brokoli.get(), 0.0f, 1.0f);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.5f);
        // Released before it is disabled, so it flies home and doesn't hang where the finger left
        // it.
        if (DraggableItem* ham = FoodDrag(hamburger)) {
            ham->OnPointerUp(nullptr);
            ham->Disable();
        }
    }
}

}  // namespace game
