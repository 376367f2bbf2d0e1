/*
 * Swaps two digits once they touch. Until then a released digit flies to the 5's starting place,
 * which sends the 5 home and the 3 towards it. The 5's trigger runs Swap, which sets over so that
 * later contacts and releases do nothing.
 */
#include "puzzles/Level254.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level254::Start() {
    if (!five || !three) return;
    fivePos = puzzles::WorldXY(five->transform());
    threePos = puzzles::WorldXY(three->transform());
    // Wherever it is let go, the 3 heads for the 5's place (and meets it there); the 5 goes home.
    for (DraggableItem* digit : {five.get(), three.get()}) {
        Ref<DraggableItem> d = digit;
        digit->DragStartedEvent.AddListener([d] {
            // The flight home carries the digit as its id, so a grab can stop it.
            if (d) Tweens::Kill(d.get());
        });
        digit->DragEndedEvent.AddListener([this, d] {
            if (over || !d) return;
            Tweens::Move(d->transform(), {fivePos.x, fivePos.y, 0.0f}, 1.0f).SetId(d.get());
        });
    }
    if (auto* emitter = five->GetComponent<TriggerEmitter>())
        emitter->OnTriggerEnter2d.AddListener([this](Collider2D&) { Swap(); });
}

void Level254::Swap() {
    if (over) return;
    over = true;
    for (DraggableItem* digit : {five.get(), three.get()}) {
        digit->dragging = false;
        digit->SetEnabled(false);
    }
    // A flight still under way would pull against the swap's own.
    Tweens::Kill(five.get());
    Tweens::Kill(three.get());
    Tweens::Move(five->transform(), {threePos.x, threePos.y, 0.0f}, 1.0f);
    // Both flights last 1 s, so the cheer and the win can wait on this one alone.
    Tweens::Move(three->transform(), {fivePos.x, fivePos.y, 0.0f}, 1.0f).OnComplete([this] {
        puzzles::PlayClip(happySound);
        if (kid) kid->SetSprite(kidHappySprite);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
    });
}

}  // namespace game
