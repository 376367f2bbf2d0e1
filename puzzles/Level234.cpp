/*
 * Runs a bounce loop driven by trigger contacts: touching the trampoline starts a new jump, while
 * touching the floor or the mat ends the tween and settles the round. The tween id "seq" is what
 * ties these handlers together, since a new jump and a landing both cancel whatever runs under it.
 * A fall leads through a delay and the fail effect to Res, which restores the positions saved in
 * Start.
 */
#include "puzzles/Level234.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level234::Start() {
    // Saved before the first Jump, because the tween changes the girl's position and Res needs the
    // resting one.
    if (girl) girlStartPos = girl->transform()->position();
    if (tramTE) tramStartPos = tramTE->transform()->position();
    if (mattTE) mattStartPos = mattTE->transform()->position();
    Jump();
    if (tramTE) tramTE->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        if (!other.CompareTag("Player")) return;
        Jump();
        puzzles::PlayClip(ses);
    });
    if (floorTE) floorTE->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        if (!other.CompareTag("Player")) return;
        // The mat is locked for the length of the failure and becomes draggable again in Res.
        if (mattDI) mattDI->SetEnabled(false);
        Down(1);
        puzzles::PlayClip(failSound);
        ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
            puzzles::FailByEffect(*this, puzzles::Under(*this), [this] { Res(); });
        });
    });
    if (mattTE) mattTE->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        if (!other.CompareTag("Player")) return;
        Down(2);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 0.5f);
    });
}

// Up 200 from where she is, then down towards 300 below it.
void Level234::Jump() {
    // The trampoline is touched while the previous descent is still running, and two tweens on the
    // same y would fight. From y -200 the new sequence rises to 0 and then heads for -500.
    Tweens::Kill("seq");
    if (!girl) return;
    Transform* t = girl->transform();
    const float y = t->position().y;
    Sequence seq = Tweens::NewSequence();
    seq.Append(Tweens::MoveY(t, y + 200.0f, 1.0f).SetEase(Ease::OutCubic));
    seq.Append(Tweens::MoveY(t, y - 300.0f, 1.0f).SetEase(Ease::InCubic));
    seq.SetId("seq");
}

void Level234::Down(int sprite) {
    Tweens::Kill("seq");
    if (!girl) return;
    girl->transform()->SetRotation(Quaternion::Euler(0, 0, 90.0f));
    // Callers pass 1 for the floor and 2 for the mat. A list too short for the index leaves the
    // current picture in place.
    if (sprite < static_cast<int>(girlSprites.size())) girl->SetSprite(girlSprites[sprite]);
}

void Level234::Res() {
    if (girl) {
        if (!girlSprites.empty()) girl->SetSprite(girlSprites[0]);
        girl->transform()->SetRotation(Quaternion::identity());
        girl->transform()->SetPosition(girlStartPos);
    }
    if (tramTE) tramTE->transform()->SetPosition(tramStartPos);
    if (mattTE) mattTE->transform()->SetPosition(mattStartPos);
    if (mattDI) mattDI->SetEnabled(true);
}

}  // namespace game
