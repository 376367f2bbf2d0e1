/*
 * Pressing glass1Btn starts a rub, and Update adds up time only in frames where the pointer really
 * moves. The picture changes halfway and again at the end, which also wins. Letting go earlier
 * clears the progress.
 */
#include "puzzles/Level181.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level181::Show(int stage) {
    if (kid && stage < static_cast<int>(kidStages.size())) kid->SetSprite(kidStages[stage]);
}

void Level181::Start() {
    lastMousePos = Input::mousePosition();
    if (!glass1Btn) return;
    glass1Btn->onPress.AddListener([this] {
        glass1Pressing = true;
        if (auto* source = GetComponent<AudioSource>()) source->Play();
    });
    // Letting go loses the whole rub.
    glass1Btn->onRelease.AddListener([this] {
        // After the win a release must not bring back the first picture.
        if (over) return;
        glass1Pressing = false;
        glass1Stage = 0;
        glass1Timer = 0.0f;
        Show(0);
        if (auto* source = GetComponent<AudioSource>()) source->Stop();
    });
}

void Level181::Update() {
    if (over) return;
    const Vector3 p = Input::mousePosition();
    if (glass1Pressing && (p - lastMousePos).magnitude() > mousePosThreshold) {
        glass1Timer += Time::deltaTime();
        // With timerMax at 2, the first change comes after one second of movement and the second
        // after two.
        if (glass1Stage == 0 && glass1Timer > timerMax * 0.5f) {
            glass1Stage = 1;
            Show(1);
        } else if (glass1Stage == 1 && glass1Timer > timerMax) {
            glass1Stage = 2;
            Show(2);
            over = true;
            if (auto* source = GetComponent<AudioSource>()) source->Stop();
            puzzles::PlayClip(laughSound);
            puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
        }
    }
    // Kept up to date without a press too, so a new rub doesn't begin with a large false movement.
    lastMousePos = p;
}

}  // namespace game
