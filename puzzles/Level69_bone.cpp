/*
 * Ends the level at the bone's first contact with the collider tagged "Enemy": the sad pictures
 * give way to the happy ones and the win follows a second later.
 */
#include "puzzles/Level69_bone.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level69_bone::OnTriggerEnter2D(Collider2D& other) {
    if (over || !other.CompareTag("Enemy")) return;
    over = true;
    // Only the image goes; the object stays active, so later contacts still arrive and are stopped
    // by over.
    if (auto* image = GetComponent<Image>()) image->SetEnabled(false);
    for (auto [hide, show] : {std::pair{dog, dog2}, std::pair{kid, kidSmile}}) {
        if (hide) hide->SetActive(false);
        if (show) show->SetActive(true);
    }
    Transform* parent = transform()->parent();
    puzzles::WinByEffect(*this, puzzles::Under(parent ? parent->parent() : nullptr), 1.0f);
}

}  // namespace game
