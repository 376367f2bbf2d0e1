/*
 * Checks each frame whether the crossing strip is close to its place, then snaps it there and ends
 * the level through Success. Start sets both cars looping under one tween id, which Success uses
 * to stop them together.
 */
#include "puzzles/Level238.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level238::Start() {
    if (car1) Tweens::MoveX(car1.get(), -500.0f, 1.3f).SetLoops(-1, LoopType::Restart).SetId("seq");
    if (car2) Tweens::MoveX(car2.get(), 1250.0f, 1.2f).SetLoops(-1, LoopType::Restart).SetId("seq");
}

void Level238::Update() {
    // Disabling the strip after the snap closes this gate, so the win runs once.
    if (!path || !path->enabled() || !pathPos) return;
    const Vector2 d = puzzles::WorldXY(path->transform()) - puzzles::WorldXY(pathPos.get());
    // A strip off by (18, 24) is exactly 30 away and still snaps.
    if (d.magnitude() > 30.0f) return;
    path->transform()->SetPosition(pathPos->position());
    path->Disable();
    puzzles::Snap();
    if (auto* traffic = GetComponent<AudioSource>()) traffic->Stop();
    Success();
}

void Level238::Success() {
    // The endless loops must end first, or they would move the cars off their stop positions
    // again.
    Tweens::Kill("seq");
    if (car1 && car1Pos) car1->SetPosition(car1Pos->position());
    if (car2 && car2Pos) car2->SetPosition(car2Pos->position());
    if (man && manNextPos) Tweens::Move(man.get(), manNextPos->position(), 3.0f);
    ExtensionMethods::WaitAndDo(this, 0.25f, [this] { puzzles::PlayClip(ses); });
    puzzles::WinByEffect(*this, puzzles::Under(*this), 3.5f);
}

}  // namespace game
