/*
 * Wins once the button has been rubbed long enough in a single stroke. Start hands the button to
 * the gesture, Update steps it each frame until its callback sets over, and a release clears the
 * time gathered.
 */
#include "puzzles/Level110.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"

namespace game {

void Level110::Start() {
    glass1.button = glass1Btn;
    rub_.mousePosThreshold = mousePosThreshold;
    rub_.Wire(*this, {&glass1});
    // One stroke: a release loses the rubbing so far.
    if (glass1Btn) glass1Btn->onRelease.AddListener([this] { glass1.timer = 0.0f; });
}

void Level110::Update() {
    if (over) return;
    rub_.Step([this](int) {
        if (bebe) bebe->SetSprite(bebeSmile);
        if (auto* voice = GetComponent<AudioSource>()) {
            // The source was looping the cry; with loop left on, the new clip would repeat without
            // end.
            voice->Stop();
            voice->loop = false;
            voice->clip = smileSound;
            voice->Play();
        }
        if (gozyasi) gozyasi->SetActive(false);
        if (gaz) gaz->SetActive(true);
        over = true;
        puzzles::WinByEffect(*this, puzzles::Under(*this));
    });
}

}  // namespace game
