/*
 * Picks the one loose letter that belongs to the current language and lets it win when it reaches
 * the gap. The language is read once, in Start.
 */
#include "puzzles/Level114.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "game/core/Strings.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level114::Start() {
    puzzles::LabelKeys(buttons);
    for (const Ref<Button>& b : buttons)
        if (b) b->onClick.AddListener([] { puzzles::Click(); });
    switch (Strings::curLang()) {
        case Strings::Language::EN: Wire(g_en, gPlaced_en); break;
        case Strings::Language::TR: Wire(g_tr, gPlaced_tr); break;
        case Strings::Language::DE: Wire(g_de, gPlaced_de); break;
        // Other languages get no wired letter, so no letter wins in them.
        default: break;
    }
}

void Level114::Wire(const Ref<TriggerEmitter>& letter, const Ref<GameObject>& placed) {
    if (!letter) return;
    letter->OnTriggerEnter2d.AddListener([this, letter, placed](Collider2D& other) {
        // The scene tags the gap "Player"; touching a collider without that tag does nothing.
        if (!other.CompareTag("Player")) return;
        puzzles::Snap();
        if (letter) letter->gameObject()->SetActive(false);
        if (placed) placed->SetActive(true);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 0.5f);
    });
}

}  // namespace game
