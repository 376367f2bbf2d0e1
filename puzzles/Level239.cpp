/*
 * Links two trigger contacts into a chain: the balloon on the knife brings out the egg, and the
 * egg on the pan wins. Both listeners are added in Start and use the other object's tag to ignore
 * anything else.
 */
#include "puzzles/Level239.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level239::Start() {
    if (knife) knife->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        if (!other.CompareTag("Player")) return;
        puzzles::PlayClip(baloonExplodeSound);
        Ref<GameObject> balloon = other.gameObject();
        // Child 0 is taken to be the burst picture, so the order of the balloon's children
        // matters.
        if (balloon->transform()->childCount() > 0) balloon->transform()->GetChild(0)->gameObject()->SetActive(true);
        // The captured reference is tested again because the balloon may be gone after the delay.
        ExtensionMethods::WaitAndDo(this, 1.0f, [balloon] {
            if (balloon) Object::Destroy(balloon.get());
        });
        // Runs half a second before the balloon is removed, so the egg appears while the burst
        // still shows.
        ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
            if (chicken) chicken->SetSprite(chickenScaredSprite);
            if (egg) egg->SetActive(true);
            puzzles::PlayClip(eggExposedSpund);
        });
    });
    if (tava) tava->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        if (!other.CompareTag("Enemy")) return;
        puzzles::PlayClip(eggBreakSound);
        if (egg) egg->SetActive(false);
        if (eggShell) eggShell->SetActive(true);
        if (omelette) omelette->SetActive(true);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
    });
}

}  // namespace game
