/*
 * Contact with an object tagged "Player" wins the level, ends dragging, removes that object and
 * gives the ball its green picture; any other tag is ignored.
 */
#include "puzzles/Level12_BlueBall.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level12_BlueBall::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    puzzles::WinByOwnEffect(*this, corr, puzzles::At(transform()->parent(), transform()->position()));
    if (auto* drag = GetComponent<DraggableItem>()) drag->SetEnabled(false);
    Object::Destroy(other.gameObject());
    if (auto* picture = GetComponent<Image>()) picture->SetSprite(green);
}

}  // namespace game
