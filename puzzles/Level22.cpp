/*
 * Wins when both wired buttons are pressed together: the first such press latches gameOver, then
 * plays the sound, shows ekran and hands corr to the win.
 */
#include "puzzles/Level22.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/kit/ButtonExtended.h"

namespace game {

void Level22::Start() {
    held_.Wire(*this, {btn1, btn2}, [this] {
        if (gameOver) return;
        gameOver = true;
        if (auto* source = GetComponent<AudioSource>()) source->Play();
        if (ekran) ekran->SetActive(true);
        puzzles::WinByOwnEffect(*this, corr, puzzles::At(*this, transform()), 2.0f);
    });
}

}  // namespace game
