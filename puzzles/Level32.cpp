/*
 * Polls the device orientation in every Update and starts the win when it first reads face down;
 * until then a tap on the button only leaves a wrong mark.
 */
#include "puzzles/Level32.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level32::Start() {
    if (a) a->onClick.AddListener([this] {
        if (!over) puzzles::WrongMark(puzzles::At(*this, a->transform()));
    });
}

void Level32::Update() {
    if (over || puzzles::Orientation() != DeviceOrientation::FaceDown) return;
    // Set before anything else, so the sound and the win start once although the phone stays face
    // down for many frames.
    over = true;
    if (auto* source = GetComponent<AudioSource>()) source->Play();
    if (a)
        if (auto* picture = a->GetComponent<Image>()) picture->SetSprite(b);
    puzzles::WinByEffect(*this, puzzles::At(*this, transform()), kWinDelay);
}

}  // namespace game
