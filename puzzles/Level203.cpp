/*
 * Lets a dragged item be placed only once it has grown enough. Update switches the drop collider
 * by the item's scale, and the contact handler then stops the drag, puts the item in place and
 * starts the win, with the smile one second in.
 */
#include "puzzles/Level203.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level203::Start() {
    if (!item) return;
    item->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        // Placed once: a second contact would move the item again and start a second win.
        if (puzzles::Won()) return;
        if (auto* source = GetComponent<AudioSource>()) source->Stop();
        if (kid)
            if (auto* voice = kid->GetComponent<AudioSource>()) voice->Play();
        if (auto* drag = item->GetComponent<DraggableItem>()) drag->Disable();
        item->transform()->SetPosition(other.transform()->position());
        puzzles::Commit();
        ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
            if (kid) kid->SetSprite(kidHappy);
            puzzles::PlayClip(smileSound);
        });
        puzzles::WinByEffectCommitted(*this, puzzles::Under(*this), 2.0f);
    });
}

// From a scale of 1, two growths of 0.25 reach 1.5 and open the target; at 1.25 it is still off.
void Level203::Update() {
    if (item && target) target->SetEnabled(item->transform()->localScale().x >= 1.5f);
}

}  // namespace game
