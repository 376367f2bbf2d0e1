/*
 * The first contact with any collider plays the sound and sends the bull to this object's
 * position; the win follows when it arrives, or at once if no bull is set.
 */
#include "puzzles/Level45_red.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level45_red::OnTriggerEnter2D(Collider2D&) {
    if (over) return;
    over = true;
    if (auto* snort = GetComponent<AudioSource>()) snort->Play();
    // The position is read when the lambda runs, so after a charge the effect appears where this
    // object is by then.
    auto win = [this] { puzzles::WinByEffect(*this, puzzles::At(transform()->parent(), transform()->position())); };
    if (!bull) {
        win();
        return;
    }
    Tweens::Move(bull.get(), transform()->position(), kCharge).OnComplete(win);
}

}  // namespace game
