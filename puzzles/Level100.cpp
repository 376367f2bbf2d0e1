/*
 * Counts the time the egg spends outside the zone tagged Player and opens it once that reaches
 * maxTime. Trigger events flip isOutside, and Update adds up the time.
 */
#include "puzzles/Level100.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level100::Start() {
    if (!chocolateEgg) return;
    chocolateEgg->OnTriggerExit2d.AddListener([this](Collider2D& other) {
        if (other.CompareTag("Player")) isOutside = true;
    });
    chocolateEgg->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        if (!other.CompareTag("Player")) return;
        isOutside = false;
        // Re-entry drops the time so far: 1 s out, back in, then 1.6 s out counts as 1.6.
        timer = 0.0f;
    });
}

void Level100::Update() {
    if (over || !isOutside || !chocolateEgg) return;
    timer += Time::deltaTime();
    if (timer < maxTime) return;
    over = true;
    GameObject* egg = chocolateEgg->gameObject();
    // Hides the picture, not the object, since the open egg is a child and would stay hidden with
    // it.
    if (auto* picture = egg->GetComponent<Image>()) picture->SetEnabled(false);
    if (auto* drag = egg->GetComponent<DraggableItem>()) drag->SetEnabled(false);
    if (egg->transform()->childCount() > 0) egg->transform()->GetChild(0)->gameObject()->SetActive(true);
    puzzles::WinByEffect(*this, puzzles::At(*this, egg->transform()), 1.5f);
}

}  // namespace game
