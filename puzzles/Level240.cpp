/*
 * Measures the distance from balloon to baby each frame and, once it is short enough, calms the
 * baby and wins. The balloon need not be released first.
 */
#include "puzzles/Level240.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level240::Update() {
    if (success || !balloon || !baby) return;
    const Vector2 d = puzzles::WorldXY(balloon->transform()) - puzzles::WorldXY(baby->transform());
    // An offset of (60, 80) is exactly 100 and does not count yet.
    if (d.magnitude() >= 100.0f) return;
    if (auto* crying = GetComponent<AudioSource>()) crying->Stop();
    puzzles::Snap();
    ExtensionMethods::Play(smileSound, 0.2f);
    // Stops later frames from repeating the win.
    success = true;
    baby->SetSprite(babyHappySprite);
    if (cryFX) cryFX->SetActive(false);
    // Dragging ends before the balloon is moved to its final place, so the pointer cannot pull it
    // away.
    balloon->Disable();
    if (balloonPos) balloon->transform()->SetPosition(balloonPos->position());
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
}

}  // namespace game
