/*
 * Counts the colliders in front of each fan and, at every enter or exit, starts or stops the
 * blades to match. The level is won when both counts are 0 at once; from then on over makes Check
 * return early, so the fans keep turning.
 */
#include "puzzles/Level272.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace level272 {

// A blocked fan stops; a free one that stands still starts turning, a turn every half second.
void Run(int touches, const char* tag, Transform* blades) {
    if (touches != 0) {
        Tweens::Kill(tag);
        return;
    }
    // Check runs this for both fans at each change, so without the tweening test a turning fan
    // would be given another endless rotation.
    if (!blades || Tweens::IsTweening(tag)) return;
    Tweens::Rotate(blades, {0, 0, 360.0f}, 0.5f, RotateMode::WorldAxisAdd)
        .SetEase(Ease::Linear)
        .SetLoops(-1)
        .SetId(tag);
}

}  // namespace level272

void Level272::Start() {
    auto follow = [this](TriggerEmitter* fan, int& touches) {
        if (!fan) return;
        // touches refers to a member of the level, not to a local, so it outlives the call to
        // follow.
        fan->OnTriggerEnter2d.AddListener([this, &touches](Collider2D&) {
            ++touches;
            Check();
        });
        fan->OnTriggerExit2d.AddListener([this, &touches](Collider2D&) {
            --touches;
            Check();
        });
    };
    follow(fan1.get(), fan1Touches);
    follow(fan2.get(), fan2Touches);
}

void Level272::Check() {
    if (over) return;
    level272::Run(fan1Touches, "fan1", fan1Turning.get());
    level272::Run(fan2Touches, "fan2", fan2Turning.get());
    if (fan1Touches != 0 || fan2Touches != 0) return;
    over = true;
    if (auto* source = GetComponent<AudioSource>()) source->Stop();
    puzzles::PlayClip(ses);
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
        ExtensionMethods::ReplaceWith(faceSad.get(), faceHappy.get());
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
    });
}

}  // namespace game
