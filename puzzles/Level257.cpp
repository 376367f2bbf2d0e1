/*
 * Start wires the tissue's drag to one sound, guarded by isPlayed, and its first trigger contact
 * to the wipe, the happy picture and the win.
 */
#include "puzzles/Level257.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level257::Start() {
    if (!tissue) return;
    if (auto* drag = tissue->GetComponent<DraggableItem>())
        drag->DragStartedEvent.AddListener([this] {
            if (isPlayed) return;
            isPlayed = true;
            puzzles::PlayClip(mendilSound);
        });
    tissue->OnTriggerEnter2d.AddListener([this](Collider2D&) {
        // The emitter goes quiet: only the first touch wipes.
        tissue->SetEnabled(false);
        puzzles::PlayClip(cleanSound);
        // Starts 0.4 seconds after the wipe sound, well before the win effect at 1.5.
        ExtensionMethods::Play(smileSound, 0.4f);
        if (woman) woman->SetSprite(womanHappy);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.5f);
    });
}

}  // namespace game
