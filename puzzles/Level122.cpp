/*
 * Runs a touch puzzle in which each piece listens for the one that beats it: a paper for scissors,
 * a rock for paper, the scissors for a rock. A beaten piece hides itself. The win is checked only
 * when a paper is cut, so the rocks must be gone before the last paper. Scissors that meet a rock
 * lead to a fail, whose callback runs Reset with the positions stored in Start.
 */
#include "puzzles/Level122.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Strings.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {
bool Named(const Collider2D& other, std::string_view name) {
    return other.gameObject()->name().find(name) != std::string::npos;
}
// A missing piece counts as gone, so an unset rock or paper does not hold up the win.
bool Shown(const Ref<TriggerEmitter>& e) { return e && e->gameObject()->activeSelf(); }
Vector3 StartOf(const Ref<TriggerEmitter>& e) { return e ? e->transform()->position() : Vector3{}; }
}  // namespace

void Level122::Start() {
    const auto lang = Strings::curLang();
    if (lang == Strings::Language::CNS || lang == Strings::Language::CNT) {
        for (Ref<TriggerEmitter>* paper : {&paper1, &paper2}) {
            if (!*paper) continue;
            if (auto* picture = (*paper)->GetComponent<Image>()) {
                // Only the picture changes; the object keeps its name, which the rocks' name check
                // relies on.
                picture->SetSprite(clothSprite);
                picture->SetNativeSize();
            }
        }
    }
    _as = GetComponent<AudioSource>();
    paper1StartPos = StartOf(paper1);
    paper2StartPos = StartOf(paper2);
    rock1StartPos = StartOf(rock1);
    rock2StartPos = StartOf(rock2);
    scissorsStartPos = StartOf(scissors);
    for (Ref<TriggerEmitter>* paper : {&paper1, &paper2}) {
        if (!*paper) continue;
        (*paper)->OnTriggerEnter2d.AddListener([this, paper](Collider2D& other) {
            if (!Named(other, "scissors")) return;
            (*paper)->gameObject()->SetActive(false);
            Sound(paperAudio);
            // The paper just cut is already hidden here, so cutting the last one can win at once.
            // With rock2 still shown the check fails.
            if (!Shown(paper1) && !Shown(paper2) && !Shown(rock1) && !Shown(rock2) && Shown(scissors))
                puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
        });
    }
    for (Ref<TriggerEmitter>* rock : {&rock1, &rock2}) {
        if (!*rock) continue;
        (*rock)->OnTriggerEnter2d.AddListener([this, rock](Collider2D& other) {
            if (!Named(other, "paper")) return;
            Sound(rockAudio);
            (*rock)->gameObject()->SetActive(false);
        });
    }
    if (scissors) {
        scissors->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (!Named(other, "rock")) return;
            Sound(scissorsAudio);
            // Hiding the scissors now also bars a win during the half second, because the win
            // check needs them shown.
            scissors->gameObject()->SetActive(false);
            ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
                puzzles::FailByEffect(*this, puzzles::Under(*this), [this] { Reset(); });
            });
        });
    }
}

void Level122::Sound(const AudioClip& clip) {
    if (!_as) return;
    // One source serves all three sounds, so a new clip replaces the one set before.
    _as->clip = clip;
    _as->Play();
}

void Level122::Reset() {
    auto put = [](const Ref<TriggerEmitter>& e, Vector3 start) {
        if (!e) return;
        if (auto* drag = e->GetComponent<DraggableItem>()) puzzles::PutBack(*drag, start);
    };
    put(paper1, paper1StartPos);
    put(paper2, paper2StartPos);
    put(rock1, rock1StartPos);
    put(rock2, rock2StartPos);
    put(scissors, scissorsStartPos);
}

}  // namespace game
