/*
 * Moves the dog from dry to done through state, with animation clips carrying it between inputs.
 * The bucket's contact starts the pour, whose last event calls State2End and opens the wait for a
 * shake. The shake starts the next clip, and its last event calls PlayState4, which wins.
 */
#include "puzzles/Level197.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level197::Start() {
    if (kova) kova->OnTriggerEnter2d.AddListener([this](Collider2D&) {
        // Only the first contact pours; asd stays set from then on.
        if (asd) return;
        asd = true;
        if (auto* drag = kova->GetComponent<DraggableItem>()) drag->OnPointerUp(nullptr);
        kova->SetEnabled(false);
        puzzles::PlayClip(kovaSound);
        if (auto* anim = GetComponent<Animator>()) anim->Play("state2");
        // Hidden during the pour; State2End brings it back with the empty picture.
        kova->gameObject()->SetActive(false);
    });
    if (auto* detector = GetComponent<ShakeDetector>()) detector->onShake.AddListener([this] {
        // Ignores shakes while the water is still pouring, when state is 1, and repeated ones once
        // the dog is shaking.
        if (state != 2) return;
        state = 3;
        puzzles::PlayClip(silkelenmeSound);
        if (auto* anim = GetComponent<Animator>()) anim->Play("state4");
    });
}

void Level197::State2End() {
    if (kova) {
        kova->gameObject()->SetActive(true);
        if (auto* img = kova->GetComponent<Image>()) img->SetSprite(kovaEmpty);
    }
    state = 2;
}

void Level197::PlayState4() {
    state = 4;
    if (auto* anim = GetComponent<Animator>()) anim->SetEnabled(false);
    if (dog3) dog3->SetActive(false);
    if (dog4) dog4->SetActive(true);
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
}

void Level197::PlayDamlaSound() { puzzles::PlayClip(damlaSound); }

}  // namespace game
