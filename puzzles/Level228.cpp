/*
 * Runs a race whose animation reports the end of both laps, and lets the player win by tampering
 * with the board. When the loose two sets off its trigger, isCheated is set and the board reads
 * lap 2. Lap1Completed then takes the race as finished and wins; without the flag the race runs on
 * to Lap2Completed, which fails and puts everything back for another start.
 */
#include "puzzles/Level228.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level228::Start() {
    AS = GetComponent<AudioSource>();
    if (two)
        if (auto* rt = two->GetComponent<RectTransform>()) twoPos = rt->anchoredPosition();
    if (startButton) startButton->onClick.AddListener([this] {
        startButton->SetInteractable(false);
        if (auto* anim = GetComponent<Animator>()) anim->Play("anim");
        if (AS) AS->Play();
    });
    if (two) two->OnTriggerEnter2d.AddListener([this](Collider2D&) {
        isCheated = true;
        if (auto* drag = two->GetComponent<DraggableItem>()) drag->dragging = false;
        puzzles::Snap();
        two->gameObject()->SetActive(false);
        ShowLap(2);
    });
    ShowLap(1);
}

void Level228::ShowLap(int lap) {
    if (!lapText) return;
    const std::string* word = Strings::TryGet("custom1_228");
    Strings::SetText(lapText.get(), std::to_string(lap) + "/2 " + (word ? *word : std::string()), true);
}

void Level228::Lap1Completed() {
    if (!isCheated) {
        ShowLap(2);
        return;
    }
    if (AS) AS->Stop();
    // Halts the animation at the end of lap 1, so the lap 2 event can't bring a failure on top of
    // the win.
    if (auto* anim = GetComponent<Animator>()) anim->SetEnabled(false);
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
}

// The flag isn't read here: a two dropped on the board during lap 2 comes too late.
void Level228::Lap2Completed() {
    if (AS) AS->Stop();
    puzzles::FailByEffect(*this, puzzles::Under(*this), [this] {
        if (two) {
            two->gameObject()->SetActive(true);
            if (auto* rt = two->GetComponent<RectTransform>()) rt->SetAnchoredPosition(twoPos);
        }
        // The two is back in the grass: the next race counts laps honestly again.
        isCheated = false;
        ShowLap(1);
        if (startButton) startButton->SetInteractable(true);
        if (auto* anim = GetComponent<Animator>()) anim->Play("idle");
    });
}

}  // namespace game
