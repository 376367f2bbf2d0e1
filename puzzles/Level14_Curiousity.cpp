/*
 * Runs on the dragged thing itself, meowing on a repeating timer and winning on the first contact
 * with an object tagged "Player". The over flag ends both: it silences the next meow and turns
 * away later contacts.
 */
#include "puzzles/Level14_Curiousity.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level14_Curiousity::Start() { miyavla(); }

// Meows every 5 s until the cat is reached.
void Level14_Curiousity::miyavla() {
    if (over) return;
    puzzles::PlayClip(miyav);
    ExtensionMethods::WaitAndDo(this, 5.0f, [this] { miyavla(); });
}

void Level14_Curiousity::OnTriggerEnter2D(Collider2D& other) {
    if (over || !other.CompareTag("Player")) return;
    over = true;
    puzzles::PlayClip(die);
    if (auto* drag = GetComponent<DraggableItem>()) drag->Disable();
    if (auto* cat = other.gameObject()->GetComponent<Image>()) {
        cat->SetSprite(deadCat);
        cat->SetNativeSize();
    }
    // Without a panel the effect gets no parent and the zero position.
    puzzles::WinByOwnEffect(*this, corr, puzzles::At(panel.get(), panel ? panel->position() : Vector3{}));
}

}  // namespace game
