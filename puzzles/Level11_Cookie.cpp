/*
 * Decides the level by the tag the cookie touches: "Player" disables the drag and wins, "Enemy"
 * sends the cookie back to the position Start recorded. LateUpdate corrects the position late in
 * the frame, so a drag cannot carry it past the sides or the lower edge.
 */
#include "puzzles/Level11_Cookie.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level11_Cookie::Start() {
    rt = gameObject()->rectTransform();
    startPos = transform()->position();
}

void Level11_Cookie::OnTriggerEnter2D(Collider2D& other) {
    auto* drag = GetComponent<DraggableItem>();
    if (other.CompareTag("Player")) {
        if (drag) drag->SetEnabled(false);
        if (lv11) puzzles::WinByOwnEffect(*this, correctIcon, puzzles::At(lv11.get(), lv11->position()));
    } else if (other.CompareTag("Enemy")) {
        puzzles::PlayClip(telSound);
        transform()->SetPosition({startPos.x, startPos.y, 0.0f});
        // Ends the drag in progress, or the pointer could carry the cookie away from its start
        // again.
        if (drag) drag->OnPointerUp(nullptr);
    }
}

void Level11_Cookie::LateUpdate() {
    if (!rt) return;
    const Vector2 p = rt->anchoredPosition();
    rt->SetAnchoredPosition({Mathf::Clamp(p.x, -400.0f, 400.0f), std::max(p.y, -40.0f)});
}

}  // namespace game
