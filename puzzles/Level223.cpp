#include "puzzles/Level223.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level223::Start() {
    if (!man) return;
    man->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        // Awake once: the clock rung at him again must not wake him and win a second time.
        if (!other.CompareTag("Player") || puzzles::Won()) return;
        if (manImage) manImage->SetSprite(manAwakeSprite);
        if (dream) dream->SetActive(false);
        if (sleep) sleep->SetActive(false);
        puzzles::PlayClip(blinkSound);
        ExtensionMethods::WaitAndDo(this, 0.3f, [this] { puzzles::PlayClip(wakeSound); });
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.3f);
    });
}

}  // namespace game
