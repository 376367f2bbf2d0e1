/*
 * Waits for one device orientation, then sends the cars off and wins 3 seconds later. The over
 * flag is set first, so later frames in that orientation start nothing again.
 */
#include "puzzles/Level278.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level278::Update() {
    if (over || puzzles::Orientation() != DeviceOrientation::LandscapeRight) return;
    over = true;
    if (auto* source = GetComponent<AudioSource>()) source->Stop();
    puzzles::PlayClip(ses);
    // The index sets the wait: with a delay of 0.1 the first car leaves at once, the fifth after
    // 0.4 seconds.
    for (int i = 0; i < static_cast<int>(cars.size()); ++i)
        if (cars[i])
            Tweens::AnchorPosX(cars[i].get(), 5000.0f, speed).SetSpeedBased().SetEase(Ease::Linear).SetDelay(delay * i);
    puzzles::WinByEffect(*this, puzzles::Under(*this), 3.0f);
}

}  // namespace game
