/*
 * Feeds a shake detector each frame and, on the first shake, opens the bottle, sends off its cap
 * and wins.
 */
#include "puzzles/Level25.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AutoDestroySelf.h"

namespace game {

void Level25::Start() {
    shake_.lowPassKernelWidthInSeconds = 1.0f;
    shake_.shakeDetectionThreshold = 2.0f;
    shake_.Start();
}

void Level25::Update() {
    if (!shake_.Detect() || shaked) return;
    shaked = true;
    if (bottle) bottle->SetSprite(bottleOpen);
    if (auto* pop = GetComponent<AudioSource>()) pop->Play();
    // Speed based, so 400 is units a second and not a duration: half a second lifts the cap 200.
    if (kapak) Tweens::MoveY(kapak.get(), 5000.0f, 400.0f).SetSpeedBased().SetEase(Ease::Linear);
    puzzles::WinByOwnEffect(*this, corr, puzzles::At(*this, transform()), 2.0f);
}

}  // namespace game
